/*
 * Answers each search in two steps: pick the room views to look in, then walk their packs and
 * collect or compare the matches. The views come from the save's room records, or for the elite
 * searches from the controller's own view list. No result is kept between calls, so each search
 * reads the save and the packs' present state again. The pack pointers handed out give the caller
 * no ownership.
 */
#include "world/rooms/RoomPackQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomUnlocks.h"
#include "world/rooms/RoomView.h"

namespace {

using RoomType = RoomTypes::RoomType;

// Without a saved world the progression falls back to the first room, so the elite searches still
// run.
RoomType ProgressionRoom() {
    const WorldData* world = SaveGameController::SavedWorld();
    return world ? world->ProgressionRoom : RoomType::Room0;
}

// Neither views nor packs are checked for null here, so a caller must drop missing views while
// building its list.
template <class Visit>
void ForEachPack(const std::vector<RoomView*>& views, Visit visit) {
    for (RoomView* view : views) {
        for (const auto& pack : view->EnemyPackViewList())
            visit(*pack);
    }
}

// Linear search that keeps the first occurrence and the list's order.
template <class Item>
void AppendOnce(std::vector<Item>& items, Item item) {
    if (std::find(items.begin(), items.end(), item) == items.end())
        items.push_back(item);
}

// Ids are made distinct again here because ElitePacks compares addresses: two different pack views
// with the same id pass there as two packs.
std::vector<HoplinGameDataKeys::EnemyPackDataIDType> IdsOf(const std::vector<EnemyPackView*>& packs) {
    std::vector<HoplinGameDataKeys::EnemyPackDataIDType> ids;
    for (const EnemyPackView* pack : packs)
        AppendOnce(ids, pack->PackId);
    return ids;
}

}  // namespace

// An unlocked record whose room has no view in the scene is left out, which is what lets
// ForEachPack dereference every entry.
std::vector<RoomView*> RoomPackQueries::UnlockedRoomViews() const {
    std::vector<RoomView*> views;
    for (RoomType room : RoomUnlocks::UnlockedRooms()) {
        if (RoomView* view = rooms_.GetRoomView(room))
            views.push_back(view);
    }
    return views;
}

std::vector<engine::Transform*> RoomPackQueries::GetEnemyPackTransform(
    CurrencyTypes::CurrencyType currency) const {
    std::vector<engine::Transform*> transforms;
    // Anchors are not made distinct: two matching packs that stand at the same point add it twice.
    ForEachPack(UnlockedRoomViews(), [&](const EnemyPackView& pack) {
        if (pack.CurrentNumberOfEnemies() < 1 || !pack.DropsCurrency(currency))
            return;
        if (engine::Transform* anchor = rooms_.GetEnemyPackTransform(pack.PackId))
            transforms.push_back(anchor);
    });
    return transforms;
}

std::vector<RoomPackQueries::EnemyPackDataIDType> RoomPackQueries::GetEnemyPackViewList(
    CurrencyTypes::CurrencyType currency) const {
    std::vector<EnemyPackDataIDType> ids;
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return ids;
    const RoomType progression = world->ProgressionRoom;
    std::vector<RoomView*> views;
    for (const RoomSaveData& record : world->RoomDataList) {
        // Rooms are compared by their enum values, so the enum's order must follow the
        // progression. With a progression value of 3, a record of value 3 passes and one of value
        // 4 does not. Whether the record is unlocked plays no part.
        if (record.RoomType == RoomType::Room0 ||
            static_cast<int>(record.RoomType) > static_cast<int>(progression))
            continue;
        if (RoomView* view = rooms_.GetRoomView(record.RoomType))
            views.push_back(view);
    }
    ForEachPack(views, [&](const EnemyPackView& pack) {
        if (pack.DropsCurrency(currency))
            ids.push_back(pack.PackId);
    });
    return ids;
}

std::vector<EnemyPackView*> RoomPackQueries::ElitePacks(bool includeLowerRooms) const {
    const int progression = static_cast<int>(ProgressionRoom());
    std::vector<RoomView*> views;
    for (const engine::Ref<RoomView>& view : rooms_._areaViewList) {
        // The -1 only stands in for a missing view; the null test in the condition below is what
        // keeps such a view out. With a progression value of 3, only room 3 passes, or with
        // includeLowerRooms every room of a value up to 3, the first room among them.
        const int room = view ? static_cast<int>(view->GetRoomType()) : -1;
        if (view && (room == progression || (includeLowerRooms && room < progression)))
            views.push_back(view.Get());
    }
    std::vector<EnemyPackView*> packs;
    ForEachPack(views, [&](EnemyPackView& pack) {
        if (pack.Appearance == EnemyPackView::AppearanceType::Elite)
            AppendOnce(packs, &pack);
    });
    return packs;
}

std::vector<EnemyPackView*> RoomPackQueries::FindElitePackViewForCurrentProgression() const {
    return ElitePacks(false);
}

std::vector<EnemyPackView*> RoomPackQueries::FindElitePackViewForCurrentAndUnderProgression() const {
    return ElitePacks(true);
}

std::vector<RoomPackQueries::EnemyPackDataIDType> RoomPackQueries::FindElitePackIDForCurrentProgression()
    const {
    return IdsOf(ElitePacks(false));
}

std::vector<RoomPackQueries::EnemyPackDataIDType>
RoomPackQueries::FindElitePackIDForCurrentAndUnderProgression() const {
    return IdsOf(ElitePacks(true));
}

// Considers packs without live enemies too, and returns null only when the unlocked rooms hold no
// pack.
EnemyPackView* RoomPackQueries::GetHighestValueEnemyPack() const {
    EnemyPackView* best = nullptr;
    float bestValue = 0.0f;
    ForEachPack(UnlockedRoomViews(), [&](EnemyPackView& pack) {
        const float value = pack.GetPackCurrentValue();
        // The first pack is taken whatever its value, even zero or less. After that only a
        // strictly greater value replaces it: for 5, 8, 8 the second pack wins.
        if (!best || value > bestValue) {
            best = &pack;
            bestValue = value;
        }
    });
    return best;
}

// Walks the views directly instead of through ForEachPack, because a pack's spawn point has to be
// looked up in the room view that holds it.
EnemyPackView* RoomPackQueries::GetNearestPack(float x, float y) const {
    EnemyPackView* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (RoomView* view : UnlockedRoomViews()) {
        for (const auto& pack : view->EnemyPackViewList()) {
            const AreaSpawnPointData* point = view->GetAreaSpawnPointData(pack->SpawnpointType);
            const engine::Transform* anchor = point ? point->SpawnPointTransform() : nullptr;
            if (!anchor || pack->CurrentNumberOfEnemies() < 1)
                continue;
            const engine::Vector3 position = anchor->Position();
            // Only x and y count; depth is ignored. From (0, 0) a spawn point at (3, 4) is 5 away
            // and beats one at (6, 0).
            const float distance = std::hypot(position.x - x, position.y - y);
            if (!nearest || distance < nearestDistance) {
                nearest = pack.get();
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}
