#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Transform;
}
class PullObjectView;
class RepairObjectView;

// The room objects a mission points the player at, found among the world's registered objects.
namespace MissionWorldTargets {

// The tag of the pullable blocks a power-portal mission moves.
inline constexpr std::string_view kBlockTag = "Block";

std::vector<RepairObjectView*> RepairObjectsTagged(std::string_view tag);
// The tagged repair objects that can be repaired now: neither running nor cooling down.
std::vector<engine::Transform*> UnrepairedRepairObjectTransforms(std::string_view tag);
// The tagged blocks not yet locked on a switch.
std::vector<PullObjectView*> PullableBlocksTagged(std::string_view tag);
std::vector<engine::Transform*> BlockTransforms(const std::vector<PullObjectView*>& blocks);

}  // namespace MissionWorldTargets
