// The room controller's questions about packs across rooms: by currency, by value, by distance,
// the elite packs of the progression, and the buffs' drop multipliers.

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

// Without a saved world the progression counts as Room0, so ElitePacks then looks for that room.
RoomTypes::RoomType ProgressionRoom() {
    const WorldData* world = SaveGameController::SavedWorld();
    return world ? world->ProgressionRoom : RoomTypes::RoomType::Room0;
}

// Views and packs are dereferenced unchecked, so callers must pass a list without nulls. The
// visitor must not add or remove packs, as the loop is walking the view's own list.
template <class Visit>
void ForEachPack(const std::vector<RoomView*>& views, Visit visit) {
    for (RoomView* view : views) {
        for (const auto& pack : view->EnemyPackViewList())
            visit(*pack);
    }
}

// Keeps the order of first appearance. The search is linear, so the cost grows with the square of
// the list length.
template <class Item>
void AppendOnce(std::vector<Item>& items, Item item) {
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

}  // namespace

// Unlocked rooms that have no view are skipped, which keeps the result free of nulls as
// ForEachPack requires.
std::vector<RoomView*> RoomController::UnlockedRoomViews() const {
    std::vector<RoomView*> views;
    for (RoomType room : UnlockedRooms()) {
        if (RoomView* view = GetRoomView(room))
            views.push_back(view);
    }
    return views;
}

// Takes packs in unlocked rooms that have at least one enemy now and drop the currency. The anchor
// comes from the overload that takes a pack id. Packs sharing an anchor each add it, unlike in the
// overload that takes a list of ids.
std::vector<engine::Transform*> RoomController::GetEnemyPackTransform(
    CurrencyTypes::CurrencyType currency) const {
    std::vector<engine::Transform*> transforms;
    ForEachPack(UnlockedRoomViews(), [&](const EnemyPackView& pack) {
        if (pack.CurrentNumberOfEnemies() < 1 || !pack.DropsCurrency(currency))
            return;
        if (engine::Transform* anchor = GetEnemyPackTransform(pack.PackId))
            transforms.push_back(anchor);
    });
    return transforms;
}

// Picks rooms by the saved progression instead of the unlocked list, and includes packs that have
// no enemies at the moment. Room0 is left out.
std::vector<RoomController::EnemyPackDataIDType> RoomController::GetEnemyPackViewList(
    CurrencyTypes::CurrencyType currency) const {
    std::vector<EnemyPackDataIDType> ids;
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return ids;
    const RoomType progression = world->ProgressionRoom;
    std::vector<RoomView*> views;
    // Only rooms with a save record are considered, and the enum's numeric order stands for room
    // order: with the progression at value 3, a record of value 3 passes and one of value 4 is
    // skipped.
    for (const RoomSaveData& record : world->RoomDataList) {
        if (record.RoomType == RoomType::Room0 ||
            static_cast<int>(record.RoomType) > static_cast<int>(progression))
            continue;
        if (RoomView* view = GetRoomView(record.RoomType))
            views.push_back(view);
    }
    ForEachPack(views, [&](const EnemyPackView& pack) {
        if (pack.DropsCurrency(currency))
            ids.push_back(pack.PackId);
    });
    return ids;
}

// The shared search behind the four elite queries, which differ in the room range and in returning
// views or ids. It asks neither whether a room is unlocked nor whether a pack has enemies. Unlike
// the currency query above, the lower rooms here include Room0.
std::vector<EnemyPackView*> RoomController::ElitePacks(bool includeLowerRooms) const {
    const int progression = static_cast<int>(ProgressionRoom());
    std::vector<RoomView*> views;
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        // The -1 only fills in for an empty entry. It could pass as a lower room, so the condition
        // below tests the view again before it is used.
        const int room = view ? static_cast<int>(view->GetRoomType()) : -1;
        if (view && (room == progression || (includeLowerRooms && room < progression)))
            views.push_back(view.Get());
    }
    std::vector<EnemyPackView*> packs;
    ForEachPack(views, [&](EnemyPackView& pack) {
        // The check for duplicates matters if a view stands in _areaViewList twice, as its packs
        // would then be visited twice.
        if (pack.Appearance == EnemyPackView::AppearanceType::Elite)
            AppendOnce(packs, &pack);
    });
    return packs;
}

std::vector<EnemyPackView*> RoomController::FindElitePackViewForCurrentProgression() const {
    return ElitePacks(false);
}

std::vector<EnemyPackView*> RoomController::FindElitePackViewForCurrentAndUnderProgression() const {
    return ElitePacks(true);
}

namespace {

// ElitePacks removes repeated views of a pack, not repeated ids, so ids are checked again here in
// case two pack views carry the same one.
std::vector<HoplinGameDataKeys::EnemyPackDataIDType> IdsOf(const std::vector<EnemyPackView*>& packs) {
    std::vector<HoplinGameDataKeys::EnemyPackDataIDType> ids;
    for (const EnemyPackView* pack : packs)
        AppendOnce(ids, pack->PackId);
    return ids;
}

}  // namespace

std::vector<RoomController::EnemyPackDataIDType> RoomController::FindElitePackIDForCurrentProgression()
    const {
    return IdsOf(ElitePacks(false));
}

std::vector<RoomController::EnemyPackDataIDType>
RoomController::FindElitePackIDForCurrentAndUnderProgression() const {
    return IdsOf(ElitePacks(true));
}

// Compares packs in unlocked rooms, including those without enemies, and returns null when there
// are none.
EnemyPackView* RoomController::GetHighestValueEnemyPack() const {
    EnemyPackView* best = nullptr;
    float bestValue = 0.0f;
    ForEachPack(UnlockedRoomViews(), [&](EnemyPackView& pack) {
        const float value = pack.GetPackCurrentValue();
        // The first pack is accepted even at value 0, and a later one must be strictly better:
        // values of 0, 5 and 5 select the second pack.
        if (!best || value > bestValue) {
            best = &pack;
            bestValue = value;
        }
    });
    return best;
}

// Measures to the pack's spawn point, not to where its enemies stand now. The point comes from the
// pack's own SpawnpointType, whereas GetEnemyPackTransform can choose a destination point from the
// table. Packs without an anchor or without enemies are passed over, so null is possible.
EnemyPackView* RoomController::GetNearestPack(float x, float y) const {
    EnemyPackView* nearest = nullptr;
    float nearestDistance = 0.0f;
    // The loops are written out because the spawn point has to be asked of the view, which
    // ForEachPack does not hand to its visitor.
    for (RoomView* view : UnlockedRoomViews()) {
        for (const auto& pack : view->EnemyPackViewList()) {
            const AreaSpawnPointData* point = view->GetAreaSpawnPointData(pack->SpawnpointType);
            const engine::Transform* anchor = point ? point->SpawnPointTransform() : nullptr;
            if (!anchor || pack->CurrentNumberOfEnemies() < 1)
                continue;
            const engine::Vector3 position = anchor->Position();
            const float distance = std::hypot(position.x - x, position.y - y);
            if (!nearest || distance < nearestDistance) {
                nearest = pack.get();
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

namespace {

// Goes over locked and unlocked rooms alike, so the buff and event changes below also reach packs
// in rooms the player has yet to open. Empty entries are skipped.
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

// The multiplier is handed over together with its buff, and the removal below names only the buff,
// so both calls must use the same one.
void RoomController::AddEnemiesItemDropMultiplier(BuffTypes::BuffType buff, float multiplier) {
    ForEachPackOutsideFirstRoom(_areaViewList,
                                [&](EnemyPackView& pack) { pack.AddDropMultiplier(buff, multiplier); });
}

void RoomController::RemoveEnemiesItemDropMultiplier(BuffTypes::BuffType buff) {
    ForEachPackOutsideFirstRoom(_areaViewList, [&](EnemyPackView& pack) { pack.RemoveDropMultiplier(buff); });
}

// Reaches the enemies that are in the pack lists now; one that joins a list later is not touched
// by this call.
void RoomController::UpdateEnemiesEventSpeedMultiplier(float multiplier) {
    ForEachPackOutsideFirstRoom(_areaViewList, [&](EnemyPackView& pack) {
        for (const engine::Ref<EnemyView>& enemy : pack.EnemyViewList()) {
            if (enemy)
                enemy->UpdateEnemyMovementSpeedMultiplier(multiplier);
        }
    });
}
