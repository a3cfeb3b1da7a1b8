/*
 * Finds packs in two ways: through the enemy-pack table, whose row names the room to look in, or
 * by scanning the room views for the id. Spawning, anchors and enemy transforms take the table's
 * way, while despawning takes the scan. The operations over many rooms loop over the controller's
 * view list, skip empty references and leave the first room alone, except for the full reset,
 * which includes it.
 */
#include "world/rooms/RoomPacks.h"

#include <algorithm>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

// Null means either that there is no asset controller or that the table has no such row; callers
// can't tell the two apart.
const EnemyPackData* TableRowOf(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.EnemyPackDictionary.Find(packId) : nullptr;
}

std::string NameOf(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    return std::string(engine::EnumName(packId));
}

// Shared by the drop and speed multipliers, so the first room's packs are never changed by them.
template <class Visit>
void ForEachPackOutsideFirstRoom(const std::vector<engine::Ref<RoomView>>& views, Visit visit) {
    for (const engine::Ref<RoomView>& view : views) {
        if (!view || view->GetRoomType() == RoomTypes::RoomType::Room0)
            continue;
        for (const auto& pack : view->EnemyPackViewList())
            visit(*pack);
    }
}

}  // namespace

// A non-null result also proves that the pack has a table row, which GetEnemyPackTransform relies
// on.
RoomView* RoomPacks::RoomViewOfPack(EnemyPackDataIDType packId) const {
    const EnemyPackData* row = TableRowOf(packId);
    if (!row) {
        Debug::LogError("Pack " + NameOf(packId) + " is not in the enemy-pack table");
        return nullptr;
    }
    RoomView* view = rooms_.GetRoomView(row->RoomType);
    if (!view)
        Debug::LogError("No room view of " + std::string(engine::EnumName(row->RoomType)) + " for pack " +
                        NameOf(packId));
    return view;
}

// Needs no table row and logs nothing, so a pack that is absent is an ordinary outcome here.
EnemyPackView* RoomPacks::FindPackView(EnemyPackDataIDType packId) const {
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        if (EnemyPackView* pack = view ? view->GetEnemyPackView(packId) : nullptr)
            return pack;
    }
    return nullptr;
}

EnemyPackView* RoomPacks::GetEnemyPack(EnemyPackDataIDType packId) const {
    const RoomView* view = RoomViewOfPack(packId);
    EnemyPackView* pack = view ? view->GetEnemyPackView(packId) : nullptr;
    // Logged only when the room view was found; otherwise RoomViewOfPack has already reported the
    // cause and a second message would mislead.
    if (view && !pack)
        Debug::LogError("The room view of pack " + NameOf(packId) + " does not hold it");
    return pack;
}

// Looks the row up itself instead of calling RoomViewOfPack, so a missing row or room view ends
// the call without a log entry.
void RoomPacks::SpawnEnemy(EnemyPackDataIDType packId) {
    const EnemyPackData* row = TableRowOf(packId);
    if (RoomView* view = row ? rooms_.GetRoomView(row->RoomType) : nullptr)
        view->SpawnEnemy(packId);
}

void RoomPacks::DespawnEnemyPack(EnemyPackDataIDType packId) {
    if (EnemyPackView* pack = FindPackView(packId))
        pack->DespawnAllEnemy();
}

engine::Transform* RoomPacks::GetEnemyPackTransform(EnemyPackDataIDType packId) const {
    const RoomView* view = RoomViewOfPack(packId);
    if (!view)
        return nullptr;
    // The row is dereferenced unchecked because RoomViewOfPack returned a view, which it does only
    // after finding this same row. Keep this line after that check.
    const EnemyPackData& row = *TableRowOf(packId);
    // The row's flag alone decides. If it asks for the destination point and the room has none,
    // the result is null; the spawn point is not tried instead.
    const auto pointType = row.UseDestinationPoint ? row.DestinationPoint : row.Spawnpoint;
    const AreaSpawnPointData* point = rooms_.GetSpawnPointData(row.RoomType, pointType);
    return point ? point->SpawnPointTransform() : nullptr;
}

std::vector<engine::Transform*> RoomPacks::GetEnemyPackTransform(
    const std::vector<EnemyPackDataIDType>& packIds) const {
    std::vector<engine::Transform*> transforms;
    for (EnemyPackDataIDType packId : packIds) {
        engine::Transform* transform = GetEnemyPackTransform(packId);
        // Packs may share a point, so anchors A, B, A give A, B. The result can therefore be
        // shorter than packIds, and its indices must not be matched against those of the ids.
        if (transform && std::find(transforms.begin(), transforms.end(), transform) == transforms.end())
            transforms.push_back(transform);
    }
    return transforms;
}

// A pack that can't be found gives an empty list, after GetEnemyPack has logged why.
std::vector<engine::Transform*> RoomPacks::GetEnemyTransform(EnemyPackDataIDType packId) const {
    const EnemyPackView* pack = GetEnemyPack(packId);
    return pack ? pack->GetAllActiveEnemyTransformList() : std::vector<engine::Transform*>{};
}

void RoomPacks::ReloadAllEnemyPack() {
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        if (view && view->GetRoomType() != RoomTypes::RoomType::Room0)
            view->ReloadAllEnemyPack();
    }
}

void RoomPacks::SetAllGateActive(bool active) {
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        if (view && view->GetRoomType() != RoomTypes::RoomType::Room0)
            view->SetAllGateActive(active);
    }
}

// The multiplier is filed under its buff, and the removal below names only that buff, so both
// calls must use the same one.
void RoomPacks::AddEnemiesItemDropMultiplier(BuffTypes::BuffType buff, float multiplier) {
    ForEachPackOutsideFirstRoom(rooms_._areaViewList,
                                [&](EnemyPackView& pack) { pack.AddDropMultiplier(buff, multiplier); });
}

void RoomPacks::RemoveEnemiesItemDropMultiplier(BuffTypes::BuffType buff) {
    ForEachPackOutsideFirstRoom(rooms_._areaViewList,
                                [&](EnemyPackView& pack) { pack.RemoveDropMultiplier(buff); });
}

// Reaches the enemies listed at the moment of the call; one that joins a pack's list later gets
// nothing from it. Entries of the list may be empty references.
void RoomPacks::UpdateEnemiesEventSpeedMultiplier(float multiplier) {
    ForEachPackOutsideFirstRoom(rooms_._areaViewList, [&](EnemyPackView& pack) {
        for (const engine::Ref<EnemyView>& enemy : pack.EnemyViewList()) {
            if (enemy)
                enemy->UpdateEnemyMovementSpeedMultiplier(multiplier);
        }
    });
}

// Pools are emptied back before the rooms reset: in the other order, anything a room's reset took
// from a pool would be swept up again at once. Without a pool controller the rooms are still
// reset.
void RoomPacks::ResetAllRoom() {
    if (PoolController* pools =
            RequireInstance<PoolController>("returning the pooled copies before a room reset")) {
        pools->ReturnAllPooledEntities();
        pools->ReturnAllPooledObjects();
    }
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        if (view)
            view->ResetRoom();
    }
}
