#pragma once

#include <array>
#include <span>

#include "engine/math/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One point where two solid colliders touch, in world units.
struct ContactPoint2D {
    Vector2 point;
    // Unit normal pointing from the other collider towards the one receiving the callback.
    Vector2 normal;
    // Negative when the shapes overlap.
    float separation = 0.0f;
};

// What a collision callback receives, seen from the receiving collider ("other" names the
// receiver, the plain names the collider it touches).
struct Collision2D {
    static constexpr int kMaxContacts = 8;

    Collider2D* collider = nullptr;       // the collider touched
    Collider2D* otherCollider = nullptr;  // the receiving collider
    Rigidbody2D* rigidbody = nullptr;     // the touched collider's rigid body, if it has one
    Rigidbody2D* otherRigidbody = nullptr;
    // The touched collider's rigid body's object when it has one, else its own object.
    GameObject* gameObject = nullptr;
    // The touched body's velocity minus the receiving body's (a static side counts as resting).
    Vector2 relativeVelocity;
    // Empty on exit callbacks.
    std::array<ContactPoint2D, kMaxContacts> contacts{};
    int contactCount = 0;

    std::span<const ContactPoint2D> Contacts() const {
        return std::span<const ContactPoint2D>(contacts.data(), static_cast<std::size_t>(contactCount));
    }
};

}  // namespace engine
