#pragma once

// The physics layers the game's objects stand on, by number (0 is the engine's default layer).
// The content generators write the same numbers into scenes and prefabs from
// tools/world_constants.py; tools/world_constants_test.py reads both and fails when they differ,
// so change a number in both places and regenerate the content.
namespace PhysicsLayers {

inline constexpr int kEnemy = 8;
// Walls: what the navigation calls "unwalkable" and where a drop may not land.
inline constexpr int kWall = 9;
inline constexpr int kPlayer = 10;
// Gates, devices and pads: triggers that meet the character's layer.
inline constexpr int kTrigger = 11;
inline constexpr int kLandableSpot = 12;
inline constexpr int kFlyOver = 13;
inline constexpr int kCollectable = 14;

// The layer mask of one layer, as casts and overlap queries take it.
constexpr int MaskOf(int layer) {
    return 1 << layer;
}

}  // namespace PhysicsLayers
