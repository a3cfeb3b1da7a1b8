#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

// A bot's route to its goal and the step that drives along it: waypoint after waypoint at a
// given speed, arriving within a given distance of the last. When the straight way to the next
// waypoint is blocked by a wall the bot is teleported onto that waypoint; while a teleport is
// under way the bot stands still and asks for no other, so one blockage makes one teleport.
class BotPath {
public:
    // The route from `from` to `goal` (the navigation's A* road); empty without a navigation.
    void Replan(engine::Vector2 from, engine::Vector2 goal);
    void Clear();
    bool Empty() const { return points_.empty(); }
    const std::vector<engine::Vector2>& Points() const { return points_; }
    // (0, 0) when no waypoint is being driven to.
    engine::Vector2 CurrentWaypoint() const;
    bool TeleportPending() const { return teleportPending_; }

    // One driving step; true on arrival at the route's end (the route is then emptied and the
    // bot stopped). `landed` runs once a teleport has put the bot on its waypoint.
    bool Follow(engine::Transform& bot, engine::Rigidbody2D* body, float speed, float arriveDistance,
                const std::function<void()>& landed);

private:
    void TakeNextWaypoint();
    bool WayIsBlocked(engine::Vector2 from, engine::Vector2 to) const;
    void Teleport(engine::Transform& bot, engine::Vector2 to, const std::function<void()>& landed);

    std::vector<engine::Vector2> points_;
    // Index into points_ of the waypoint being driven to; npos for none.
    std::size_t waypoint_ = kNone;
    bool teleportPending_ = false;
    // The landing of a teleport holds this weakly, so a bot gone meanwhile is not touched.
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
};
