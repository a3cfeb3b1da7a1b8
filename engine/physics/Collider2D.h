#pragma once

#include <cstdint>

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/MathFields.h"

class b2Body;

namespace engine {

class Rigidbody2D;
class ShapeBuilder;

// Base of the 2D colliders. A collider takes part in the physics world while it is enabled and
// its object is active. It belongs to the nearest Rigidbody2D on its object or its parents (its
// attached rigid body); without one it is static, fixed where its transform puts it.
//
// Trigger colliders only report overlaps (OnTriggerEnter2D/Stay/Exit on the components of both
// sides); solid ones collide and report OnCollisionEnter2D/Stay/Exit. Each callback goes to the
// active and enabled components of the collider's object and, when different, of its rigid
// body's object. Contacts need at least one dynamic body, as in Box2D: two static or kinematic
// sides never touch.
//
// Setters apply at once. Changing IsTrigger ends the current contacts (exit callbacks) and
// starts them again as the other kind; shape, size and scale changes keep them.
class Collider2D : public Component {
public:
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Shifts the shape in the collider's own space.
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    Rigidbody2D* AttachedRigidbody() const;
    // The attached rigid body's object, or null for a static collider.
    GameObject* AttachedRigidbodyObject() const;
    const std::string& Tag() const { return gameObject().Tag(); }
    bool CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }
    // True while the collider has shapes in the physics world.
    bool IsSimulated() const { return body_ != nullptr; }

    bool OverlapPoint(Vector2 worldPoint) const;
    // Whether the two colliders touch now (after the last physics step).
    bool IsTouching(const Collider2D& other) const;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("IsTrigger", isTrigger_);
        v("Offset", offset_);
        v("Friction", friction_);
        v("Bounciness", bounciness_);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Physics-internal: the collider's shapes, in its own space before the offset (the builder
    // applies it), and the body they are on (null while not simulated).
    virtual void BuildShapes(ShapeBuilder& builder) const = 0;
    b2Body* PhysicsBody() const { return body_; }

protected:
    // Derived setters call this after changing the shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    // Where the shapes were built from, to notice when a rebuild is due.
    struct BuiltPose {
        Transform* parent = nullptr;
        Vector3 lossyScale;
        Vector2 positionInBody;
        Quaternion rotationInBody;
        int layer = 0;
        // The pose versions of the collider's transform and of its body's frame when the pose
        // above was last found current: while both read the same, the pose needs no check.
        std::uint64_t poseVersion = 0;
        std::uint64_t framePoseVersion = 0;
    };

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;

    // Owned by PhysicsWorld.
    b2Body* body_ = nullptr;     // the body the shapes are on: the rigid body's or ownBody_
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a rigid body
    Rigidbody2D* attachedBody_ = nullptr;
    BuiltPose built_;
    Vector2 ownBodyPosition_;  // pose the static body was last placed at
    Quaternion ownBodyRotation_;
    bool warnedBadShape_ = false;
    // When it joined the physics world's list of colliders: sorting by it gives that list's order.
    std::uint64_t listedOrder_ = 0;
    // On the physics world's list of colliders to sync before the step (else at rest, its
    // transform watched).
    bool restless_ = false;
};

}  // namespace engine
