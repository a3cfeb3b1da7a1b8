/*
 * Ties a collider component to the physics world: enabling adds it, disabling removes it, and the
 * shape and material setters store their value before asking for a rebuild. Only a trigger change
 * on a simulated collider removes and adds it again. Point queries read the fixtures on body_,
 * which is null while the collider is not simulated.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/B2Conversions.h"
#include "engine/physics/FixtureQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().AddCollider(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Instance().RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
    PhysicsWorld::Instance().RebuildShapes(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger)
        return;
    isTrigger_ = trigger;
    // Without shapes in the world there are no contacts to convert, so storing the flag is enough.
    if (!body_)
        return;
    // The contacts change kind: end them as the old kind, begin them again as the new one.
    PhysicsWorld& physics = PhysicsWorld::Instance();
    physics.RemoveCollider(*this);
    if (IsActiveAndEnabled())  // an exit callback may have switched it off
        physics.AddCollider(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = friction;
    ShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    ShapeChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (attachedBody_)
        return attachedBody_;
    // Not simulated (yet): the rigid body it would belong to.
    return body_ ? nullptr : gameObject().GetComponentInParent<Rigidbody2D>();
}

GameObject* Collider2D::AttachedRigidbodyObject() const {
    Rigidbody2D* rb = AttachedRigidbody();
    return rb ? &rb->gameObject() : nullptr;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!body_)
        return false;
    for (const b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
        // Colliders of one rigid body share its fixture list, so fixtures made by the others are
        // skipped.
        if (physics_detail::ColliderOf(f) == this && physics_detail::FixtureContainsPoint(*f, worldPoint))
            return true;
    }
    return false;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return PhysicsWorld::Instance().IsTouching(*this, other);
}

}  // namespace engine
