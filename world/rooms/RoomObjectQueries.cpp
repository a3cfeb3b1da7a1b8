/*
 * Answers lookups over repairables, pull blocks and furnaces. CollectRoomObjects takes a snapshot
 * of the scene that the tag queries filter on each call, so objects created afterwards are missing
 * until it runs again. The satellite and furnace queries bypass that snapshot and read the room
 * controller's own references.
 */
#include "world/rooms/RoomObjectQueries.h"

#include <algorithm>

#include "economy/FurnaceView.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomController.h"

namespace {

template <class T>
std::vector<engine::Ref<T>> EveryInScene() {
    std::vector<T*> found;
    engine::World::Get().FindObjectsOfType(found, true);
    return {found.begin(), found.end()};
}

// Keeps the list's order and skips entries whose object is gone, so keep can take a reference. The
// result holds raw pointers, which a caller should not store beyond the objects' lifetime.
template <class T, class Keep>
std::vector<T*> Matching(const std::vector<engine::Ref<T>>& list, Keep keep) {
    std::vector<T*> result;
    for (const engine::Ref<T>& entry : list) {
        if (T* object = entry.Get(); object && keep(*object))
            result.push_back(object);
    }
    return result;
}

bool IsUnrepaired(const RepairObjectView& repairable) {
    return !repairable.IsActivated() && !repairable.IsInRepairCooldown();
}

// Falls back to the furnace's own position when it has no focus point. The square root is left out
// because only the order matters: from (1, 2) to a focus at (4, 6) gives 9 + 16 = 25. Height z is
// ignored.
float SquaredDistanceToFocus(const FurnaceView& furnace, float x, float y) {
    const engine::Transform* focus = furnace.FurnaceFocusTransform();
    const engine::Vector3 p = focus ? focus->Position() : furnace.transform().Position();
    return (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
}

}  // namespace

void RoomObjectQueries::CollectRoomObjects() {
    repairObjects_ = EveryInScene<RepairObjectView>();
    pullObjects_ = EveryInScene<PullObjectView>();
}

std::vector<RepairObjectView*> RoomObjectQueries::GetAllRepairObject(std::string_view tag) const {
    return Matching(repairObjects_, [tag](const RepairObjectView& repairable) {
        return repairable.RepairObjectTag() == tag;
    });
}

std::vector<RepairObjectView*> RoomObjectQueries::GetUnRepairRepairObject(std::string_view tag) const {
    return Matching(repairObjects_, [tag](const RepairObjectView& repairable) {
        return repairable.RepairObjectTag() == tag && IsUnrepaired(repairable);
    });
}

std::vector<engine::Transform*> RoomObjectQueries::GetUnRepairRepairObjectTransform(
    std::string_view tag) const {
    std::vector<engine::Transform*> roots;
    // Repairables without a root are left out, so this list can be shorter than the one it is
    // built from; a shared root appears once per repairable.
    for (const RepairObjectView* repairable : GetUnRepairRepairObject(tag)) {
        if (engine::Transform* root = repairable->RepairObjectRootTransform())
            roots.push_back(root);
    }
    return roots;
}

// Tests activation alone, so a satellite cooling down from a repair is still listed, unlike in the
// tag queries.
std::vector<engine::Transform*> RoomObjectQueries::GetUnRepairedSatellite() const {
    std::vector<engine::Transform*> roots;
    for (const engine::Ref<RepairObjectView>& satellite : rooms_._satelliteMissionRepairObjectList) {
        engine::Transform* root =
            satellite && !satellite->IsActivated() ? satellite->RepairObjectRootTransform() : nullptr;
        // Several repairables may share a root; the search keeps its first appearance only.
        if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    return roots;
}

std::vector<PullObjectView*> RoomObjectQueries::GetAllPullObjects(std::string_view tag) const {
    return Matching(pullObjects_,
                    [tag](const PullObjectView& block) { return block.PullObjectTag() == tag; });
}

std::vector<PullObjectView*> RoomObjectQueries::GetAllPullablePullObjects(std::string_view tag) const {
    return Matching(pullObjects_, [tag](const PullObjectView& block) {
        return block.PullObjectTag() == tag && !block.IsLock();
    });
}

FurnaceView* RoomObjectQueries::GetNearestFurnace(float x, float y) const {
    FurnaceView* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (FurnaceView* furnace : {rooms_.Furnace(), rooms_.MiniFurnace()}) {
        if (!furnace || !furnace->gameObject().ActiveInHierarchy() || !furnace->IsActive())
            continue;
        const float distance = SquaredDistanceToFocus(*furnace, x, y);
        // The main furnace is tried first and the comparison is strict, so at equal distances, say
        // 25 and 25, it stays chosen.
        if (!nearest || distance < nearestDistance) {
            nearest = furnace;
            nearestDistance = distance;
        }
    }
    return nearest;
}
