// The room controller's answers about packs, and the operations over every room.

#include <algorithm>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/Transform.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

// Null means either that the row is missing or that there is no AssetController; callers cannot
// tell the two apart.
const EnemyPackData* TableRowOf(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->HoplinGameDataAsset.EnemyPackDictionary.Find(packId) : nullptr;
}

std::string NameOf(HoplinGameDataKeys::EnemyPackDataIDType packId) {
    return std::string(engine::EnumName(packId));
}

}  // namespace

// Goes from pack to table row, from row to room, and from room to view. Each failed step logs its
// own error, so callers can return quietly on null.
RoomView* RoomController::RoomViewOfPack(EnemyPackDataIDType packId) const {
    const EnemyPackData* row = TableRowOf(packId);
    if (!row) {
        Debug::LogError("Pack " + NameOf(packId) + " is not in the enemy-pack table");
        return nullptr;
    }
    RoomView* view = GetRoomView(row->RoomType);
    if (!view)
        Debug::LogError("No room view of " + std::string(engine::EnumName(row->RoomType)) + " for pack " +
                        NameOf(packId));
    return view;
}

// Asks the room views in turn without consulting the table, so a pack is found even if its row is
// missing or names another room. A miss is not logged.
EnemyPackView* RoomController::FindPackView(EnemyPackDataIDType packId) const {
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (EnemyPackView* pack = view ? view->GetEnemyPackView(packId) : nullptr)
            return pack;
    }
    return nullptr;
}

// The strict counterpart of FindPackView: the pack must be in the view of the room its table row
// names, and a miss is logged.
EnemyPackView* RoomController::GetEnemyPack(EnemyPackDataIDType packId) const {
    const RoomView* view = RoomViewOfPack(packId);
    EnemyPackView* pack = view ? view->GetEnemyPackView(packId) : nullptr;
    // The view is tested too, because RoomViewOfPack has already logged the error when it is null.
    if (view && !pack)
        Debug::LogError("The room view of pack " + NameOf(packId) + " does not hold it");
    return pack;
}

// Reads the row directly instead of calling RoomViewOfPack, so an unknown pack or a room without a
// view is ignored without an error.
void RoomController::SpawnEnemy(EnemyPackDataIDType packId) {
    const EnemyPackData* row = TableRowOf(packId);
    if (RoomView* view = row ? GetRoomView(row->RoomType) : nullptr)
        view->SpawnEnemy(packId);
}

// Uses the quiet search, so despawning a pack that no view holds does nothing and logs nothing.
void RoomController::DespawnEnemyPack(EnemyPackDataIDType packId) {
    if (EnemyPackView* pack = FindPackView(packId))
        pack->DespawnAllEnemy();
}

engine::Transform* RoomController::GetEnemyPackTransform(EnemyPackDataIDType packId) const {
    const RoomView* view = RoomViewOfPack(packId);
    if (!view)
        return nullptr;
    // The dereference relies on the check above: RoomViewOfPack returns a view only after it has
    // found this same row.
    const EnemyPackData& row = *TableRowOf(packId);
    // The row's flag decides which of its two points stands for the pack; the point is then looked
    // up in the row's room.
    const RoomSpawnPointType pointType = row.UseDestinationPoint ? row.DestinationPoint : row.Spawnpoint;
    const AreaSpawnPointData* point = GetSpawnPointData(row.RoomType, pointType);
    return point ? point->SpawnPointTransform() : nullptr;
}

// Packs without a transform are skipped and a shared one is returned once: three ids of which two
// share an anchor give two entries. The result therefore cannot be matched to packIds by index.
std::vector<engine::Transform*> RoomController::GetEnemyPackTransform(
    const std::vector<EnemyPackDataIDType>& packIds) const {
    std::vector<engine::Transform*> transforms;
    for (EnemyPackDataIDType packId : packIds) {
        engine::Transform* transform = GetEnemyPackTransform(packId);
        if (transform && std::find(transforms.begin(), transforms.end(), transform) == transforms.end())
            transforms.push_back(transform);
    }
    return transforms;
}

// An unknown pack gives an empty list, and GetEnemyPack has by then logged the reason.
std::vector<engine::Transform*> RoomController::GetEnemyTransform(EnemyPackDataIDType packId) const {
    const EnemyPackView* pack = GetEnemyPack(packId);
    return pack ? pack->GetAllActiveEnemyTransformList() : std::vector<engine::Transform*>{};
}

// Room0 is left out here and in SetAllGateActive, while ResetAllRoom includes it.
void RoomController::ReloadAllEnemyPack() {
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view && view->GetRoomType() != RoomType::Room0)
            view->ReloadAllEnemyPack();
    }
}

void RoomController::SetAllGateActive(bool active) {
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view && view->GetRoomType() != RoomType::Room0)
            view->SetAllGateActive(active);
    }
}

// Pooled entities and objects are returned before the first view is reset, so ResetRoom runs with
// the pools already refilled; keep that order. Without a PoolController the rooms are still reset.
void RoomController::ResetAllRoom() {
    if (PoolController* pools = PoolController::Instance()) {
        pools->ReturnAllPooledEntities();
        pools->ReturnAllPooledObjects();
    }
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view)
            view->ResetRoom();
    }
}
