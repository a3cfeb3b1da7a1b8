/*
 * Finds the world objects a mission points at by walking the lists held by the WorldController.
 * Both tag searches return an empty list when there is no world. The results are plain pointers to
 * objects the world still lists, and the transform helpers reduce such objects to the places they
 * stand.
 */
#include "economy/Missions/MissionWorldTargets.h"

#include "world/WorldController.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"

namespace MissionWorldTargets {

std::vector<RepairObjectView*> RepairObjectsTagged(std::string_view tag) {
    std::vector<RepairObjectView*> found;
    const WorldController* world = WorldController::Instance();
    if (!world) {
        return found;
    }
    for (RepairObjectView* object : world->RepairObjectList()) {
        // Null entries are dropped here, so callers may dereference every pointer they get back.
        if (object && object->RepairObjectTag() == tag) {
            found.push_back(object);
        }
    }
    return found;
}

std::vector<engine::Transform*> UnrepairedRepairObjectTransforms(std::string_view tag) {
    std::vector<engine::Transform*> found;
    for (RepairObjectView* object : RepairObjectsTagged(tag)) {
        if (!object->IsActivated() && !object->IsInRepairCooldown()) {
            // The transform comes back by reference, so its address stays good only while that
            // object lives.
            found.push_back(&object->RepairObjectTransform());
        }
    }
    return found;
}

std::vector<PullObjectView*> PullableBlocksTagged(std::string_view tag) {
    std::vector<PullObjectView*> found;
    const WorldController* world = WorldController::Instance();
    if (!world) {
        return found;
    }
    for (PullObjectView* block : world->PullObjectList()) {
        if (block && !block->IsLock() && block->PullObjectTag() == tag) {
            found.push_back(block);
        }
    }
    return found;
}

std::vector<engine::Transform*> BlockTransforms(const std::vector<PullObjectView*>& blocks) {
    std::vector<engine::Transform*> transforms;
    for (const PullObjectView* block : blocks) {
        // A null block or one without a body transform is skipped, so the result can be shorter
        // than the input and its indices need not match.
        if (engine::Transform* body = block ? block->BlockBodyTransform() : nullptr) {
            transforms.push_back(body);
        }
    }
    return transforms;
}

}  // namespace MissionWorldTargets
