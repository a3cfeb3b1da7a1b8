#pragma once

namespace engine {
class Transform;
}

// What the entities read of the player: where it is (the default target) and how far its zap
// reaches (the area restricted enemies keep to). By default it reads the player character in
// play; without one there is no target and no attack area. Tests and tools set their own.
class PlayerTarget {
public:
    virtual ~PlayerTarget() = default;
    virtual engine::Transform* Transform() const = 0;
    virtual float ZapRadius() const = 0;

    // Replaces the default (null restores it). The caller keeps the object alive while it is set.
    static void Set(PlayerTarget* player);
    static PlayerTarget* Current();
    // Null without a player.
    static engine::Transform* CurrentTransform();
    // 0 without a player.
    static float CurrentZapRadius();
};
