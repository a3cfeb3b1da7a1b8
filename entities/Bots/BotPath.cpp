/*
 * Plans a route as a list of points and drives a rigidbody along it by setting its velocity.
 * Replan fills the points and picks the one to start with; Follow, called once per physics step,
 * steers to it, moves on when close enough and hands over to Teleport when a wall is in between.
 * waypoint_ is either an index into points_ or kNone, and Clear resets both together. A pending
 * teleport outlives Replan and Clear, so Follow keeps the bot still until the landing callback has
 * run.
 */
#include "entities/Bots/BotPath.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/Bots/BotBody.h"
#include "entities/Navigation/NavigationController.h"
#include "foundation/physics/PhysicsLayers.h"
#include "world/rooms/RoomController.h"

namespace {

engine::Vector2 Planar(engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace

// A new route keeps the waypoint being driven to when it is still on it; otherwise it starts at
// the farthest of its first points in plain sight, so a route re-planned every check never sends
// the bot back to a navigation point it has already passed.
void BotPath::Replan(engine::Vector2 from, engine::Vector2 goal) {
    const bool driving = waypoint_ != kNone;
    // Read before Clear, which wipes both the points and the index.
    const engine::Vector2 previous = CurrentWaypoint();
    Clear();
    if (NavigationController* navigation = RequireInstance<NavigationController>("a bot's route"))
        navigation->FindPath(from, goal, points_);
    if (points_.empty())
        return;
    if (driving) {
        const auto kept = std::find_if(points_.begin(), points_.end(), [&](engine::Vector2 point) {
            // The exact comparison matches when the planner returns the very same coordinates
            // again; a point moved even slightly counts as new.
            return point.x == previous.x && point.y == previous.y;
        });
        if (kept != points_.end()) {
            waypoint_ = static_cast<std::size_t>(kept - points_.begin());
            return;
        }
    }
    waypoint_ = 0;
    // Stops at the first hidden point: with points 1 and 2 in sight and 3 behind a wall, it
    // settles on 2 and does not look at 4. Point 0 is taken without a sight test.
    while (waypoint_ + 1 < points_.size() && !WayIsBlocked(from, points_[waypoint_ + 1]))
        ++waypoint_;
}

void BotPath::Clear() {
    points_.clear();
    waypoint_ = kNone;
}

engine::Vector2 BotPath::CurrentWaypoint() const {
    // kNone is the largest size_t, so this one comparison also covers the case of no waypoint.
    return waypoint_ < points_.size() ? points_[waypoint_] : engine::Vector2{};
}

void BotPath::TakeNextWaypoint() {
    waypoint_ = waypoint_ == kNone ? 0 : waypoint_ + 1;
    if (waypoint_ >= points_.size())
        waypoint_ = kNone;
}

bool BotPath::WayIsBlocked(engine::Vector2 from, engine::Vector2 to) const {
    const engine::Vector2 way = to - from;
    const float distance = way.Magnitude();
    // Already on the spot; returning here also avoids dividing by zero below.
    if (distance <= 0.0f)
        return false;
    engine::RaycastHit2D hit;
    return engine::Physics2D::Raycast(from, way * (1.0f / distance), distance,
                                      PhysicsLayers::MaskOf(PhysicsLayers::kWall), hit);
}

void BotPath::Teleport(engine::Transform& bot, engine::Vector2 to, const std::function<void()>& landed) {
    RoomController* rooms = RequireInstance<RoomController>("a blocked bot's teleport");
    if (!rooms)
        return;
    // Set before the request, so a landing that runs during the call is not overwritten
    // afterwards.
    teleportPending_ = true;
    const std::weak_ptr<bool> alive = life_;
    // The bot lands on its waypoint; the next step then finds it there and goes on (or arrives).
    rooms->TeleportToPosition(bot, to, [this, alive, landed] {
        // Once the path is destroyed the lock fails, and neither `this` nor `landed` is used.
        if (!alive.lock())
            return;
        teleportPending_ = false;
        if (landed)
            landed();
    });
}

bool BotPath::Follow(engine::Transform& bot, engine::Rigidbody2D* body, float speed, float arriveDistance,
                     const std::function<void()>& landed) {
    if (teleportPending_) {
        BotBody::Stop(body);
        return false;
    }
    if (points_.empty())
        return false;
    if (waypoint_ == kNone)
        TakeNextWaypoint();
    if (waypoint_ == kNone)
        return false;
    const engine::Vector2 here = Planar(bot.Position());
    const engine::Vector2 target = points_[waypoint_];
    const float distance = engine::Vector2::Distance(here, target);
    if (distance > arriveDistance) {
        if (WayIsBlocked(here, target)) {
            BotBody::Stop(body);
            Teleport(bot, target, landed);
            return false;
        }
        // Dividing by the distance gives a constant speed: an offset of (3, 4) is 5 long, so at
        // speed 10 the factor is 2 and the velocity (6, 8).
        if (body)
            body->SetVelocity((target - here) * (speed / distance));
        return false;
    }
    // arriveDistance applies to intermediate waypoints as well. The velocity is left as it is, so
    // the bot rolls on and turns in the next step instead of braking.
    if (waypoint_ + 1 < points_.size()) {
        TakeNextWaypoint();
        return false;
    }
    BotBody::Stop(body);
    // With the points gone the next call returns false, so one route reports one arrival.
    Clear();
    return true;
}
