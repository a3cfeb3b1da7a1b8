#pragma once

#include <box2d/box2d.h>

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsScale.h"

namespace engine {
class Collider2D;
}

// Physics-internal: conversions between world-unit vectors and Box2D metre vectors, and from a
// Box2D fixture to the collider that made it.
namespace engine::physics_detail {

inline b2Vec2 ToB2(Vector2 worldUnits) {
    return {ToMetres(worldUnits.x), ToMetres(worldUnits.y)};
}

inline Vector2 FromB2(b2Vec2 metres) {
    return {ToWorldUnits(metres.x), ToWorldUnits(metres.y)};
}

// Every fixture carries its collider in its user data.
inline Collider2D* ColliderOf(const b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

}  // namespace engine::physics_detail
