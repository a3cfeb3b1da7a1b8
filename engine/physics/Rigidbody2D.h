#pragma once

#include <cstdint>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"

class b2Body;

namespace engine {
class Collider2D;
}

namespace engine {

// Dynamic bodies are moved by the simulation (velocity, forces, contacts, gravity); kinematic
// bodies move only by the velocity they are given and push dynamic ones; static ones never move
// by themselves.
enum class RigidbodyType2D : int { Dynamic = 0, Kinematic = 1, Static = 2 };
HOPLIN_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static)

// Bit flags.
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
HOPLIN_ENUM(RigidbodyConstraints2D, None, FreezePositionX, FreezePositionY, FreezePosition, FreezeRotation,
            FreezeAll)

constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

enum class ForceMode2D : int { Force = 0, Impulse = 1 };
HOPLIN_ENUM(ForceMode2D, Force, Impulse)

// Continuous detection keeps fast bodies from tunnelling through thin walls, at some cost.
enum class CollisionDetectionMode2D : int { Discrete = 0, Continuous = 1 };
HOPLIN_ENUM(CollisionDetectionMode2D, Discrete, Continuous)

// A body in the 2D physics world that carries the colliders on its object and its children.
// Every value is in world units (velocity in units per second, forces in mass x units per
// second squared); angles are degrees, counter-clockwise. The body follows its transform when
// the transform is moved by code (it is placed there before the next physics step), and the
// transform follows the body after every step.
//
// The body exists while the component is enabled and its object active; values set meanwhile
// (velocity, type, mass, ...) are kept and applied when it is created.
class Rigidbody2D : public Component {
    HOPLIN_COMPONENT(Rigidbody2D)
public:
    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Force acts over the next physics step; Impulse changes the velocity at once (by impulse /
    // mass). Only dynamic bodies react.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddImpulse(Vector2 impulse) { AddForce(impulse, ForceMode2D::Impulse); }

    // Teleports the body and its transform.
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;  // degrees
    void SetRotation(float degrees);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const {
        return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D CollisionDetection() const { return collisionDetection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    bool IsAwake() const;
    void WakeUp();
    bool IsSimulated() const { return body_ != nullptr; }

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("BodyType", bodyType_);
        v("Mass", mass_);
        v("LinearDrag", linearDrag_);
        v("AngularDrag", angularDrag_);
        v("GravityScale", gravityScale_);
        v("Constraints", constraints_);
        v("CollisionDetection", collisionDetection_);
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsEdited();

private:
    friend class PhysicsWorld;

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D collisionDetection_ = CollisionDetectionMode2D::Discrete;
    // Kept while there is no body.
    Vector2 velocity_;
    float angularVelocity_ = 0.0f;

    // Owned by PhysicsWorld.
    b2Body* body_ = nullptr;
    Vector2 syncedPosition_;  // the transform's pose when body and transform last agreed
    Quaternion syncedRotation_;
    Vector2 frozenPosition_;  // where frozen axes are held
    // The colliders whose shapes are on this body, so that removing it reaches them without a
    // walk over every collider.
    std::vector<Collider2D*> carried_;
    // When it joined the physics world's list of bodies: sorting by it gives that list's order.
    std::uint64_t listedOrder_ = 0;
    // On the physics world's list of bodies to place before the step (else at rest, its
    // transform watched).
    bool restless_ = false;
    // The forces given to the Box2D body since the last step, in its units and summed in the
    // order it summed them, so that taking this sum off after the step leaves exactly none.
    Vector2 forceSinceStep_;
    bool forced_ = false;      // on the physics world's list of bodies to take forces off
    bool maybeAwake_ = false;  // on the physics world's list of bodies that may be awake
};

}  // namespace engine
