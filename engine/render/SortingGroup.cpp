/*
 * Builds the sort key a group gives its members, which differ only in `inner` when their bands
 * match, and keeps one change counter for all groups.
 */
#include "engine/render/SortingGroup.h"

#include <algorithm>

#include "engine/render/SortingLayers.h"

HOPLIN_REGISTER_COMPONENT(engine::SortingGroup);

namespace engine {
namespace {
std::uint64_t generation = 0;
}

std::uint64_t SortingGroup::Generation() {
    return generation;
}

void SortingGroup::Invalidate() {
    ++generation;
}

SortKey SortingGroup::MemberKey(const SortKey& member) const {
    // Inside the group: member layer (up to 2^15), order (16 bits) and creation (32 bits).
    const std::int64_t layer = std::clamp<std::int64_t>(member.layer, 0, 0x7fff);
    // Adding 0x8000 keeps the packed order non-negative: -1 becomes 0x7fff and sorts below 0,
    // which becomes 0x8000.
    const std::int64_t order = std::clamp<std::int64_t>(member.order, -0x8000, 0x7fff) + 0x8000;
    const std::int64_t creation = member.tiebreak & 0xffffffff;
    return {member.band, SortingLayers::PositionOf(sortingLayerName_), sortingOrder_, InstanceId(),
            (layer << 48) | (order << 32) | creation};
}

}  // namespace engine
