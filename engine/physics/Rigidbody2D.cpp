/*
 * Keeps the component's own values beside a Box2D body that may or may not exist, and passes
 * changes on through PhysicsWorld. Enabling registers the component there and disabling removes
 * it. Setters store the value first, so it holds without a body, and then have the world or the
 * body take it over. Getters for velocity and pose prefer the live body and fall back to the
 * stored velocity or the transform. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/math/Angles.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/B2Conversions.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

HOPLIN_REGISTER_COMPONENT(Rigidbody2D);

using physics_detail::FromB2;
using physics_detail::ToB2;

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Instance().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    PhysicsWorld::Instance().RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

Vector2 Rigidbody2D::Velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    velocity_ = velocity;
    if (body_) {
        body_->SetLinearVelocity(ToB2(velocity));
        // Only bodies on the world's maybe-awake list are read after a step, so without this a
        // woken body's motion might not reach its transform.
        PhysicsWorld::Instance().NoteMaybeAwake(*this);
    }
}

float Rigidbody2D::AngularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * Mathf::kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) {
        body_->SetAngularVelocity(degreesPerSecond * Mathf::kDegToRad);
        PhysicsWorld::Instance().NoteMaybeAwake(*this);
    }
}

// Bodies that are not Dynamic ignore both modes. An impulse changes the velocity at once, while a
// force is held for the next step. Without a body, an impulse of (6, 0) on mass 2 adds (3, 0) to
// velocity_; the floor of 1e-4 keeps a zero mass from dividing by zero.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (bodyType_ != RigidbodyType2D::Dynamic)
        return;
    if (!body_) {
        // Without a body only an impulse has a lasting effect.
        if (mode == ForceMode2D::Impulse)
            velocity_ += force / std::max(mass_, 1e-4f);
        return;
    }
    if (mode == ForceMode2D::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
        PhysicsWorld::Instance().NoteMaybeAwake(*this);
    } else {
        // Goes through the world, which must list the body to take the force off again after the
        // step.
        PhysicsWorld::Instance().ApplyForce(*this, force);
    }
}

Vector2 Rigidbody2D::Position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().Position().XY();
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = transform();
    // The transform moves first, because the body is then placed from it; z is kept, as Box2D has
    // none.
    t.SetPosition({position.x, position.y, t.Position().z});
    PhysicsWorld::Instance().PlaceBodyAtTransform(*this);
}

float Rigidbody2D::Rotation() const {
    return body_ ? body_->GetAngle() * Mathf::kRadToDeg : Mathf::PlanarAngle(transform().Rotation());
}

void Rigidbody2D::SetRotation(float degrees) {
    Transform& t = transform();
    // Turns about the world z axis by the difference only, so any tilt about other axes survives:
    // from 350 to 10 degrees is a turn of 20.
    const float turn = Mathf::DeltaAngle(Mathf::PlanarAngle(t.Rotation()), degrees);
    t.SetRotation(Quaternion::AngleAxis(turn, {0.0f, 0.0f, 1.0f}) * t.Rotation());
    PhysicsWorld::Instance().PlaceBodyAtTransform(*this);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    PhysicsWorld::Instance().ApplyMass(*this);
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    constraints_ = constraints;
    // Captured anew on each call, even when the flags stay the same.
    frozenPosition_ = Position();
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

// Field edits by name reach the values the world reads before each step, as the setters'
// changes do; the Box2D body takes the other settings only from the setters.
void Rigidbody2D::OnFieldsEdited() {
    if (body_)
        PhysicsWorld::Instance().NoteConstraints(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    const int flag = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    // Clears just the rotation bit, so frozen position axes stay frozen.
    const int others = static_cast<int>(constraints_) & ~flag;
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? others | flag : others));
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    collisionDetection_ = mode;
    PhysicsWorld::Instance().ApplyBodySettings(*this);
}

bool Rigidbody2D::IsAwake() const {
    return body_ && body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) {
        body_->SetAwake(true);
        PhysicsWorld::Instance().NoteMaybeAwake(*this);
    }
}

}  // namespace engine
