#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ObjectReference.h"

namespace engine {
class Transform;
}  // namespace engine

class FurnaceView;
class PullObjectView;
class RepairObjectView;
class RoomController;

// The other subsystems' questions about repairables, pull blocks and furnaces: over the
// scene-wide lists gathered at creation, in the engine's search order; tags compare exactly.
class RoomObjectQueries {
public:
    explicit RoomObjectQueries(const RoomController& rooms) : rooms_(rooms) {}

    // Every repairable and pull block in the scene.
    void CollectRoomObjects();

    const std::vector<engine::Ref<RepairObjectView>>& RepairObjectList() const { return repairObjects_; }
    const std::vector<engine::Ref<PullObjectView>>& PullObjectList() const { return pullObjects_; }
    std::vector<RepairObjectView*> GetAllRepairObject(std::string_view tag) const;
    // Those neither activated nor cooling down from a repair.
    std::vector<RepairObjectView*> GetUnRepairRepairObject(std::string_view tag) const;
    std::vector<engine::Transform*> GetUnRepairRepairObjectTransform(std::string_view tag) const;
    // The distinct roots of the satellite mission's repairables not activated yet.
    std::vector<engine::Transform*> GetUnRepairedSatellite() const;
    std::vector<PullObjectView*> GetAllPullObjects(std::string_view tag) const;
    std::vector<PullObjectView*> GetAllPullablePullObjects(std::string_view tag) const;
    // Of the two furnaces, the active one whose camera-focus point is nearest; the main furnace
    // on a tie; none when neither is active.
    FurnaceView* GetNearestFurnace(float x, float y) const;

private:
    const RoomController& rooms_;
    std::vector<engine::Ref<RepairObjectView>> repairObjects_;
    std::vector<engine::Ref<PullObjectView>> pullObjects_;
};
