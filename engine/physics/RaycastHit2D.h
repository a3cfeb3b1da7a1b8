#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One result of a ray or circle cast, in world units.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;       // the collider's own object
    Rigidbody2D* rigidbody = nullptr;       // the collider's attached rigid body, if any
    GameObject* rigidbodyObject = nullptr;  // that rigid body's object, if any
    Vector2 point;                          // where the ray or the circle's edge touches
    Vector2 normal;                         // surface normal there, facing the caster
    Vector2 centroid;                       // centre of the cast circle (the ray's point) at the hit
    float distance = 0.0f;                  // along the cast direction from its origin
    float fraction = 0.0f;                  // distance / the cast's distance

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
