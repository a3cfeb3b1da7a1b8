#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/math/Angles.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/B2Conversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/util/Log.h"
#include "engine/util/MainThreadQueue.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::FromB2;
using physics_detail::ToB2;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Rebuild thresholds for a collider's pose inside its body: below them a change is rounding.
constexpr float kPoseTolerance = 1e-4f;
constexpr float kRotationTolerance = 1e-6f;

// A body the next step would leave exactly where it is: not moving, no force on it, no gravity
// pulling it and nothing solid touching it. Such a body may sleep: Box2D then skips it, and any
// velocity, force, teleport, contact with a moving body or change of a shape beside it
// (WakeDisturbed) wakes it before it would have moved.
bool BodyStaysPut(const b2Body& body, bool gravity) {
    if (body.GetType() == b2_staticBody || !body.IsAwake())
        return false;
    if (body.GetLinearVelocity() != b2Vec2_zero || body.GetAngularVelocity() != 0.0f)
        return false;
    if (gravity && body.GetType() == b2_dynamicBody && body.GetGravityScale() != 0.0f)
        return false;
    for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        const bool solid = !contact.GetFixtureA()->IsSensor() && !contact.GetFixtureB()->IsSensor();
        if (solid && contact.IsEnabled() && contact.IsTouching())
            return false;
    }
    return true;
}

b2BodyType Box2DTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        case RigidbodyType2D::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

float Radians(float degrees) {
    return degrees * Mathf::kDegToRad;
}

Quaternion ZRotation(float degrees) {
    return Quaternion::AngleAxis(degrees, {0.0f, 0.0f, 1.0f});
}

bool NearlySameRotation(Quaternion a, Quaternion b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return dot >= 1.0f - kRotationTolerance;
}

// The pose a collider's shapes depend on, relative to the transform that frames its body.
struct RelativePose {
    Vector2 position;
    Quaternion rotation;
};

RelativePose PoseInFrame(const Transform& collider, const Transform& frame) {
    const Quaternion frameRotation = frame.Rotation();
    const float frameAngle = Mathf::PlanarAngle(frameRotation);
    const Quaternion unturn = Quaternion::Inverse(ZRotation(frameAngle));
    if (&collider == &frame)
        return {Vector2::Zero(), unturn * frameRotation};
    const Vector2 offset = collider.Position().XY() - frame.Position().XY();
    return {Mathf::Rotate(offset, -frameAngle), unturn * collider.Rotation()};
}

}  // namespace

// Layers decide which shapes may touch; the matrix is read when Box2D pairs two shapes up.
class LayerContactFilter : public b2ContactFilter {
public:
    explicit LayerContactFilter(const LayerCollisionMatrix& matrix) : matrix_(matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        return matrix_.Get(ColliderOf(a)->gameObject().Layer(), ColliderOf(b)->gameObject().Layer());
    }

private:
    const LayerCollisionMatrix& matrix_;
};

// Box2D wakes both bodies of a solid contact whose touching begins or ends, or that is destroyed
// while touching, and reports each such change here; the contact tracker hears them too.
class PhysicsWorld::TouchListener final : public b2ContactListener {
public:
    explicit TouchListener(PhysicsWorld& physics) : physics_(physics) {}
    void BeginContact(b2Contact* contact) override {
        physics_.NoteTouchChange(*contact);
        physics_.tracker_.BeginContact(contact);
    }
    void EndContact(b2Contact* contact) override {
        physics_.NoteTouchChange(*contact);
        physics_.tracker_.EndContact(contact);
    }

private:
    PhysicsWorld& physics_;
};

PhysicsWorld& PhysicsWorld::Instance() {
    // Never destroyed, so that worlds and components torn down at exit still find it.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld()
    : listener_(std::make_unique<TouchListener>(*this)),
      filter_(std::make_unique<LayerContactFilter>(matrix_)),
      world_(std::make_unique<b2World>(b2Vec2{0, 0})) {
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
    // Box2D's own sleeping stops bodies that still creep and would change where they end up.
    // Bodies rest only by the stricter rule of BodyStaysPut, which leaves every result as it
    // was; stay callbacks come from the contact tracker, asleep or not.
    world_->SetAllowSleeping(false);
    world_->SetAutoClearForces(false);  // TakeOffForces does it for the few bodies that have one
}

PhysicsWorld::~PhysicsWorld() = default;

// ---------------------------------------------------------------- settings

Vector2 PhysicsWorld::Gravity() const {
    return FromB2(world_->GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    for (Rigidbody2D* rb : bodies_) {
        rb->body_->SetAwake(true);
        NoteMaybeAwake(*rb);
    }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (matrix_.Get(a, b) == collide)
        return;
    matrix_.Set(a, b, collide);
    for (Collider2D* collider : colliders_)
        Refilter(*collider);
}

void PhysicsWorld::ResetSettings() {
    SetGravity(Vector2::Zero());
    matrix_.Reset();
    for (Collider2D* collider : colliders_)
        Refilter(*collider);
}

// The first body or collider after none: the world they live in may be a new one. Adding a
// system twice is harmless, so there is nothing to remember about earlier requests.
void PhysicsWorld::NoteAdded() {
    if (registered_++ > 0)
        return;
    MainThread::Post([] {
        if (World* world = World::TryGet())
            Instance().AttachTo(*world);
    });
}

void PhysicsWorld::NoteRemoved() {
    registered_ = std::max(0, registered_ - 1);
}

// ---------------------------------------------------------------- rigid bodies

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.body_)
        return;
    const Transform& t = rb.transform();
    b2BodyDef def;
    def.type = Box2DTypeOf(rb.bodyType_);
    def.position = ToB2(t.Position().XY());
    def.angle = Radians(Mathf::PlanarAngle(t.Rotation()));
    def.linearVelocity = ToB2(rb.velocity_);
    def.angularVelocity = Radians(rb.angularVelocity_);
    def.allowSleep = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.syncedPosition_ = t.Position().XY();
    rb.syncedRotation_ = t.Rotation();
    rb.frozenPosition_ = rb.syncedPosition_;
    ApplyBodySettings(rb);
    rb.listedOrder_ = nextListedOrder_++;
    ListBody(rb);
    Unsettle(rb);
    NoteAdded();

    // Colliders below that were static or on a rigid body further up now belong to this one.
    colliderScratch_.clear();
    rb.gameObject().GetComponentsInChildren<Collider2D>(colliderScratch_, false);
    for (Collider2D* collider : colliderScratch_) {
        if (collider->body_ && collider->attachedBody_ != &rb && FindAttachment(*collider) == &rb) {
            Detach(*collider);
            Attach(*collider);
        }
    }
    ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.body_)
        return;
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * Mathf::kRadToDeg;
    b2Body* body = rb.body_;
    UnlistBody(rb);
    rb.body_ = nullptr;  // from here on FindAttachment passes this rigid body over
    ForgetRestless(rb);
    NoteRemoved();

    // Its colliders move to the next rigid body up or become static; those leaving for good
    // deliver exits, whose callbacks may change colliders_, hence the local list.
    for (Collider2D* collider : CarriedBy(rb)) {
        if (collider->IsAlive() && collider->IsActiveAndEnabled()) {
            Detach(*collider);
            Attach(*collider);
        } else {
            RemoveCollider(*collider);
        }
    }
    DestroyBox2DBody(body);
}

void PhysicsWorld::ApplyBodySettings(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body)
        return;
    const b2BodyType type = Box2DTypeOf(rb.bodyType_);
    if (body->GetType() != type) {
        body->SetType(type);
        rb.forceSinceStep_ = Vector2::Zero();  // Box2D drops the forces of a body changing type
    }
    body->SetLinearDamping(rb.linearDrag_);
    body->SetAngularDamping(rb.angularDrag_);
    body->SetGravityScale(rb.gravityScale_);
    body->SetFixedRotation(rb.FreezeRotation());
    body->SetBullet(rb.collisionDetection_ == CollisionDetectionMode2D::Continuous);
    NoteConstraints(rb);
    ApplyMass(rb);
    body->SetAwake(true);  // a resting body may have to move under its new settings
    NoteMaybeAwake(rb);
}

void PhysicsWorld::NoteConstraints(Rigidbody2D& rb) {
    const bool frozen =
        rb.body_ && (HasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionX) ||
                     HasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionY));
    const auto it = std::find(positionFrozen_.begin(), positionFrozen_.end(), &rb);
    if (frozen && it == positionFrozen_.end())
        positionFrozen_.push_back(&rb);
    else if (!frozen && it != positionFrozen_.end())
        positionFrozen_.erase(it);
}

void PhysicsWorld::ListBody(Rigidbody2D& rb) {
    bodies_.push_back(&rb);
}

void PhysicsWorld::UnlistBody(Rigidbody2D& rb) {
    std::erase(bodies_, &rb);
    std::erase(positionFrozen_, &rb);
    if (rb.maybeAwake_) {
        std::erase(maybeAwake_, &rb);
        rb.maybeAwake_ = false;
    }
    if (rb.forced_) {
        std::erase(forced_, &rb);
        rb.forced_ = false;
        rb.forceSinceStep_ = Vector2::Zero();
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* body = rb.body_;
    if (!body || body->GetType() != b2_dynamicBody)
        return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    const float mass = std::max(rb.mass_, 1e-4f);
    const float centreSq = b2Dot(data.center, data.center);
    float inertiaAtCentre = 0.0f;
    if (data.mass > 0.0f)
        inertiaAtCentre = (data.I - data.mass * centreSq) * (mass / data.mass);
    data.mass = mass;
    // Box2D asserts when the inertia about the centre comes out non-positive after it takes the
    // offset term back off, so an inertia lost in that term's rounding counts as none (the body
    // then does not turn, like a body without shapes).
    const bool turns = inertiaAtCentre > 0.0f && inertiaAtCentre > 1e-5f * mass * centreSq;
    data.I = turns ? inertiaAtCentre + mass * centreSq : 0.0f;
    body->SetMassData(&data);
}

void PhysicsWorld::PlaceBodyAtTransform(Rigidbody2D& rb) {
    if (!rb.body_)
        return;
    const Transform& t = rb.transform();
    rb.syncedPosition_ = t.Position().XY();
    rb.syncedRotation_ = t.Rotation();
    rb.frozenPosition_ = rb.syncedPosition_;
    rb.body_->SetTransform(ToB2(rb.syncedPosition_), Radians(Mathf::PlanarAngle(rb.syncedRotation_)));
    rb.body_->SetAwake(true);
    NoteMaybeAwake(rb);
}

// ---------------------------------------------------------------- colliders

std::vector<Collider2D*> PhysicsWorld::CarriedBy(const Rigidbody2D& body) {
    std::vector<Collider2D*> carried = body.carried_;
    SortByListedOrder(carried);
    return carried;
}

Rigidbody2D* PhysicsWorld::FindAttachment(const Collider2D& collider) const {
    for (const Transform* t = &collider.transform(); t; t = t->Parent()) {
        Rigidbody2D* rb = t->gameObject().GetComponent<Rigidbody2D>();
        if (rb && rb->body_)
            return rb;
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    if (collider.body_)
        return;
    Attach(collider);
    collider.listedOrder_ = nextListedOrder_++;
    colliders_.push_back(&collider);
    Unsettle(collider);
    NoteAdded();
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    if (!collider.body_)
        return;
    Detach(collider);
    std::erase(colliders_, &collider);
    ForgetRestless(collider);
    NoteRemoved();
    dispatcher_.Forget(collider);
    std::vector<ContactEvent>& exits = dispatcher_.BeginRound();
    tracker_.CollectRemovalEvents(collider, exits);
    dispatcher_.Deliver();
}

void PhysicsWorld::RemoveColliderSilently(Collider2D& collider) {
    if (collider.body_) {
        Detach(collider);
        std::erase(colliders_, &collider);
        ForgetRestless(collider);
        NoteRemoved();
    }
    tracker_.Forget(collider);
    dispatcher_.Forget(collider);
}

void PhysicsWorld::Attach(Collider2D& collider) {
    Unsettle(collider);
    Rigidbody2D* rb = FindAttachment(collider);
    collider.attachedBody_ = rb;
    if (rb) {
        rb->carried_.push_back(&collider);
        collider.body_ = rb->body_;
    } else {
        const Transform& t = collider.transform();
        collider.ownBodyPosition_ = t.Position().XY();
        collider.ownBodyRotation_ = t.Rotation();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = ToB2(collider.ownBodyPosition_);
        def.angle = Radians(Mathf::PlanarAngle(collider.ownBodyRotation_));
        collider.ownBody_ = world_->CreateBody(&def);
        collider.body_ = collider.ownBody_;
    }
    BuildShapes(collider);
}

void PhysicsWorld::Detach(Collider2D& collider) {
    if (!collider.body_)
        return;
    Unsettle(collider);
    DestroyShapes(collider);
    if (collider.ownBody_)
        DestroyBox2DBody(collider.ownBody_);
    Rigidbody2D* rb = collider.attachedBody_;
    collider.ownBody_ = nullptr;
    collider.body_ = nullptr;
    collider.attachedBody_ = nullptr;
    if (rb) {
        std::erase(rb->carried_, &collider);
        ApplyMass(*rb);
    }
}

void PhysicsWorld::BuildShapes(Collider2D& collider) {
    Unsettle(collider);
    const Transform& frame =
        collider.attachedBody_ ? collider.attachedBody_->transform() : collider.transform();
    const Vector2 framePosition = frame.Position().XY();
    const float frameAngle = Mathf::PlanarAngle(frame.Rotation());
    ShapeBuilder builder(*collider.body_, collider, framePosition, frameAngle, shapeScratch_);
    collider.BuildShapes(builder);
    if (builder.Problem() && !collider.warnedBadShape_) {
        collider.warnedBadShape_ = true;
        Log::Warning(std::string(collider.TypeName()) + " on " + collider.gameObject().Name() +
                     " has no shape: " + builder.Problem());
    }
    const RelativePose pose = PoseInFrame(collider.transform(), frame);
    collider.built_ = {
        collider.transform().Parent(), collider.transform().LossyScale(),  pose.position,      pose.rotation,
        collider.gameObject().Layer(), collider.transform().PoseVersion(), frame.PoseVersion()};
    NoteDisturbed(collider.body_);
    if (collider.attachedBody_)
        ApplyMass(*collider.attachedBody_);
}

void PhysicsWorld::DestroyShapes(Collider2D& collider) {
    b2Fixture* fixture = collider.body_->GetFixtureList();
    while (fixture) {
        b2Fixture* next = fixture->GetNext();
        if (ColliderOf(fixture) == &collider)
            collider.body_->DestroyFixture(fixture);
        fixture = next;
    }
}

void PhysicsWorld::RebuildShapes(Collider2D& collider) {
    if (!collider.body_)
        return;
    DestroyShapes(collider);
    BuildShapes(collider);
}

void PhysicsWorld::Refilter(Collider2D& collider) {
    if (!collider.body_)
        return;
    Unsettle(collider);
    for (b2Fixture* f = collider.body_->GetFixtureList(); f; f = f->GetNext()) {
        if (ColliderOf(f) == &collider)
            f->Refilter();
    }
    collider.built_.layer = collider.gameObject().Layer();
    NoteDisturbed(collider.body_);
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::SyncTransforms() {
    SyncBodies();
    SyncColliders();
}

int PhysicsWorld::PoseWatchSlot() {
    static const int slot = Transform::AddPoseWatcher(&PhysicsWorld::OnPoseChanged);
    return slot;
}

void PhysicsWorld::OnPoseChanged(Transform& transform) {
    PhysicsWorld& physics = Instance();
    for (const auto& component : transform.gameObject().Components()) {
        if (!component)
            continue;
        if (auto* rb = component->As<Rigidbody2D>(); rb && rb->body_)
            physics.Unsettle(*rb);
        else if (auto* collider = component->As<Collider2D>(); collider && collider->body_)
            physics.Unsettle(*collider);
    }
}

void PhysicsWorld::Unsettle(Rigidbody2D& body) {
    PutOnRestlessList(body, restlessBodies_);
}

void PhysicsWorld::Unsettle(Collider2D& collider) {
    PutOnRestlessList(collider, restlessColliders_);
}

void PhysicsWorld::ForgetRestless(Rigidbody2D& body) {
    TakeOffRestlessList(body, restlessBodies_);
}

void PhysicsWorld::ForgetRestless(Collider2D& collider) {
    TakeOffRestlessList(collider, restlessColliders_);
}

template <class T>
void PhysicsWorld::PutOnRestlessList(T& item, std::vector<T*>& list) {
    if (item.restless_)
        return;
    item.restless_ = true;
    list.push_back(&item);
}

template <class T>
void PhysicsWorld::TakeOffRestlessList(T& item, std::vector<T*>& list) {
    if (item.restless_)
        std::erase(list, &item);
    item.restless_ = false;
}

template <class T>
void PhysicsWorld::SortByListedOrder(std::vector<T*>& list) {
    std::sort(list.begin(), list.end(),
              [](const T* a, const T* b) { return a->listedOrder_ < b->listedOrder_; });
}

// A body whose transform is where it last agreed with its Box2D body is left alone, so only
// the restless ones are looked at, in the order of bodies_, as a walk over all of them would.
void PhysicsWorld::SyncBodies() {
    bodyScratch_.swap(restlessBodies_);
    restlessBodies_.clear();
    SortByListedOrder(bodyScratch_);
    const int slot = PoseWatchSlot();
    for (Rigidbody2D* rb : bodyScratch_) {
        rb->restless_ = false;
        Transform& t = rb->transform();
        const bool moved = t.Position().XY() != rb->syncedPosition_ || !(t.Rotation() == rb->syncedRotation_);
        if (moved)
            PlaceBodyAtTransform(*rb);
        // At rest once a look finds nothing to do. A body awake after the last step is likely
        // to be moved by the next one's write-back, whose pose change would only put it back.
        if (moved || slot < 0 || rb->maybeAwake_)
            Unsettle(*rb);
        else
            t.WatchPose(slot);
    }
    bodyScratch_.clear();
}

// Likewise for colliders, in the order of colliders_; a layer change may concern any of them.
void PhysicsWorld::SyncColliders() {
    if (GameObject::LayerVersion() != seenLayerVersion_) {
        seenLayerVersion_ = GameObject::LayerVersion();
        for (Collider2D* collider : colliders_)
            Unsettle(*collider);
    }
    // Syncing may move colliders between bodies, which puts them back on the list.
    colliderScratch_.swap(restlessColliders_);
    restlessColliders_.clear();
    SortByListedOrder(colliderScratch_);
    for (Collider2D* collider : colliderScratch_)
        collider->restless_ = false;
    const int slot = PoseWatchSlot();
    for (Collider2D* collider : colliderScratch_) {
        const bool settled = SyncCollider(*collider) && !collider->restless_ && slot >= 0;
        if (settled)
            collider->transform().WatchPose(slot);
        else
            Unsettle(*collider);  // at rest once a look finds nothing to do
    }
    colliderScratch_.clear();
}

bool PhysicsWorld::SyncCollider(Collider2D& collider) {
    if (!collider.body_)
        return true;
    const Transform& t = collider.transform();
    if (t.Parent() != collider.built_.parent) {
        Detach(collider);
        Attach(collider);
        return false;
    }
    bool unchanged = true;
    if (collider.gameObject().Layer() != collider.built_.layer) {
        Refilter(collider);
        unchanged = false;
    }
    if (SyncStaticBody(collider))
        unchanged = false;
    const Transform& frame = collider.attachedBody_ ? collider.attachedBody_->transform() : t;
    const std::uint64_t poseVersion = t.PoseVersion();
    const std::uint64_t framePoseVersion = frame.PoseVersion();
    if (poseVersion == collider.built_.poseVersion && framePoseVersion == collider.built_.framePoseVersion)
        return unchanged;  // neither pose was recomputed since it was found current
    const RelativePose pose = PoseInFrame(t, frame);
    const bool moved =
        (pose.position - collider.built_.positionInBody).SqrMagnitude() > kPoseTolerance * kPoseTolerance ||
        !NearlySameRotation(pose.rotation, collider.built_.rotationInBody);
    if (moved || !(t.LossyScale() == collider.built_.lossyScale)) {
        RebuildShapes(collider);
        return false;
    }
    collider.built_.poseVersion = poseVersion;
    collider.built_.framePoseVersion = framePoseVersion;
    return false;
}

bool PhysicsWorld::SyncStaticBody(Collider2D& collider) {
    if (!collider.ownBody_)
        return false;
    const Transform& t = collider.transform();
    const Vector2 position = t.Position().XY();
    const Quaternion rotation = t.Rotation();
    if (position == collider.ownBodyPosition_ && rotation == collider.ownBodyRotation_)
        return false;
    collider.ownBodyPosition_ = position;
    collider.ownBodyRotation_ = rotation;
    collider.ownBody_->SetTransform(ToB2(position), Radians(Mathf::PlanarAngle(rotation)));
    NoteDisturbed(collider.ownBody_);
    return true;
}

void PhysicsWorld::ConstrainVelocities() {
    for (Rigidbody2D* rb : positionFrozen_) {
        const bool freezeX = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionX);
        const bool freezeY = HasConstraint(rb->constraints_, RigidbodyConstraints2D::FreezePositionY);
        if (!freezeX && !freezeY)
            continue;
        b2Vec2 v = rb->body_->GetLinearVelocity();
        if (freezeX)
            v.x = 0.0f;
        if (freezeY)
            v.y = 0.0f;
        rb->body_->SetLinearVelocity(v);
        NoteMaybeAwake(*rb);
    }
}

// Box2D adds forces only to dynamic bodies, which a field edit may have left of another type.
void PhysicsWorld::ApplyForce(Rigidbody2D& rb, Vector2 force) {
    b2Body& body = *rb.body_;
    const b2Vec2 metric = ToB2(force);
    body.ApplyForceToCenter(metric, true);
    NoteMaybeAwake(rb);
    if (body.GetType() != b2_dynamicBody)
        return;
    rb.forceSinceStep_ += Vector2{metric.x, metric.y};
    if (!rb.forced_) {
        rb.forced_ = true;
        forced_.push_back(&rb);
    }
}

// Adding the negated sum of a body's forces leaves its force at exactly zero, as clearing it
// would; a sum that is not finite would not cancel, so then every body is cleared.
void PhysicsWorld::TakeOffForces() {
    bool finite = true;
    for (Rigidbody2D* rb : forced_) {
        const Vector2 sum = rb->forceSinceStep_;
        finite = finite && std::isfinite(sum.x) && std::isfinite(sum.y);
        rb->body_->ApplyForceToCenter({-sum.x, -sum.y}, false);
        rb->forceSinceStep_ = Vector2::Zero();
        rb->forced_ = false;
    }
    forced_.clear();
    if (!finite)
        world_->ClearForces();
}

void PhysicsWorld::WriteBack(Rigidbody2D& rb) {
    b2Body& body = *rb.body_;
    if (body.GetType() == b2_staticBody)
        return;
    Vector2 position = FromB2(body.GetPosition());
    const bool freezeX = HasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(rb.constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
        // Contacts may still have pushed the body along a frozen axis: put it back.
        const Vector2 held{freezeX ? rb.frozenPosition_.x : position.x,
                           freezeY ? rb.frozenPosition_.y : position.y};
        if (!(held == position)) {
            body.SetTransform(ToB2(held), body.GetAngle());
            position = held;
        }
    }
    Transform& t = rb.transform();
    if (!(position == rb.syncedPosition_)) {
        t.SetPosition({position.x, position.y, t.Position().z});
        rb.syncedPosition_ = t.Position().XY();
    }
    const float turned =
        Mathf::DeltaAngle(Mathf::PlanarAngle(rb.syncedRotation_), body.GetAngle() * Mathf::kRadToDeg);
    if (std::fabs(turned) > 1e-4f) {
        t.SetRotation(ZRotation(turned) * rb.syncedRotation_);
        rb.syncedRotation_ = t.Rotation();
    }
}

// Null for the static body of a collider without a rigid body, and for the body of one that is
// leaving (its component no longer holds it).
Rigidbody2D* PhysicsWorld::RigidbodyOf(const b2Body& body) {
    auto* rb = reinterpret_cast<Rigidbody2D*>(const_cast<b2Body&>(body).GetUserData().pointer);
    return rb && rb->body_ == &body ? rb : nullptr;
}

void PhysicsWorld::NoteMaybeAwake(Rigidbody2D& rb) {
    if (!rb.body_ || rb.maybeAwake_)
        return;
    rb.maybeAwake_ = true;
    maybeAwake_.push_back(&rb);
}

void PhysicsWorld::NoteTouchChange(const b2Contact& contact) {
    for (const b2Fixture* fixture : {contact.GetFixtureA(), contact.GetFixtureB()}) {
        if (Rigidbody2D* rb = RigidbodyOf(*fixture->GetBody()))
            NoteMaybeAwake(*rb);
    }
}

// Within a step Box2D wakes a body only through a solid contact: one whose touching changed (noted
// already) or one with a body that was awake, from which the solver's islands and the
// time-of-impact solver spread; static bodies pass nothing on. Such contacts outlive the step, so
// walking the solid contacts of the awake bodies listed, and of those it finds, finds them all.
void PhysicsWorld::AddBodiesWokenThroughContacts() {
    for (std::size_t i = 0; i < maybeAwake_.size(); ++i) {  // grows while walked
        const b2Body& body = *maybeAwake_[i]->body_;
        if (!body.IsAwake() || body.GetType() == b2_staticBody)
            continue;
        for (const b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) {
            const b2Contact& contact = *edge->contact;
            if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor() ||
                !edge->other->IsAwake())
                continue;
            if (Rigidbody2D* other = RigidbodyOf(*edge->other))
                NoteMaybeAwake(*other);
        }
    }
}

// A sleeping body did not move in the step: its transform is as the last write left it. A body
// that ends the step at rest goes to sleep. The awake ones are among those that may be, taken in
// the order of bodies_.
void PhysicsWorld::WriteBackBodies() {
    AddBodiesWokenThroughContacts();
    awakeScratch_.swap(maybeAwake_);
    maybeAwake_.clear();
    SortByListedOrder(awakeScratch_);
    const bool gravity = world_->GetGravity() != b2Vec2_zero;
    for (Rigidbody2D* rb : awakeScratch_) {
        rb->maybeAwake_ = false;
        b2Body& body = *rb->body_;
        if (!body.IsAwake())
            continue;
        WriteBack(*rb);
        if (BodyStaysPut(body, gravity))
            body.SetAwake(false);
        else
            NoteMaybeAwake(*rb);
    }
    awakeScratch_.clear();
}

void PhysicsWorld::NoteDisturbed(b2Body* body) {
    if (body)
        disturbed_.push_back(body);
}

// After new contacts are paired and before the step: a body with changed shapes wakes, and a
// static one wakes the bodies it has contacts with, since Box2D updates no contact between two
// bodies that are both asleep or static.
void PhysicsWorld::WakeDisturbed() {
    const auto wake = [this](b2Body& body) {
        body.SetAwake(true);
        if (Rigidbody2D* rb = RigidbodyOf(body))
            NoteMaybeAwake(*rb);
    };
    for (b2Body* body : disturbed_) {
        if (body->GetType() != b2_staticBody) {
            wake(*body);
            continue;
        }
        for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next)
            wake(*edge->other);
    }
    disturbed_.clear();
}

void PhysicsWorld::DestroyBox2DBody(b2Body* body) {
    std::erase(disturbed_, body);
    world_->DestroyBody(body);
}

// Destroyed components leave at once, even when the frame still has physics steps to run
// before their destruction is carried out. Exit callbacks may start more removals, so the lists
// are local (and empty, allocating nothing, in the usual step without deaths). Without a
// destruction since the last look there is nothing to find.
void PhysicsWorld::RemoveDeadComponents() {
    const std::uint64_t destructions = World::DestructionSerial();
    if (destructions == seenDestructions_)
        return;
    seenDestructions_ = destructions;
    std::vector<Collider2D*> deadColliders;
    for (Collider2D* c : colliders_) {
        if (!c->IsAlive())
            deadColliders.push_back(c);
    }
    for (Collider2D* c : deadColliders)
        RemoveCollider(*c);
    std::vector<Rigidbody2D*> deadBodies;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->IsAlive())
            deadBodies.push_back(rb);
    }
    for (Rigidbody2D* rb : deadBodies)
        RemoveBody(*rb);
}

void PhysicsWorld::PhysicsStep(float fixedDeltaTime) {
    RemoveDeadComponents();
    SyncTransforms();
    ConstrainVelocities();
    // Box2D pairs up shapes moved by teleports or refiltered only at the end of a step, which
    // would report their contacts a step late; pair them now so this step reports them.
    const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    WakeDisturbed();
    world_->Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
    TakeOffForces();
    WriteBackBodies();
}

void PhysicsWorld::AfterPhysicsStep() {
    if (tracker_.Empty())
        return;
    std::vector<ContactEvent>& round = dispatcher_.BeginRound();
    tracker_.CollectStepEvents(round);
    dispatcher_.Deliver();
}

void PhysicsWorld::OnComponentReleased(Component& component) {
    if (auto* collider = component.As<Collider2D>()) {
        RemoveColliderSilently(*collider);
    } else if (auto* rb = component.As<Rigidbody2D>()) {
        if (rb->body_) {
            // Its colliders should have left already; any still carried leave quietly.
            for (Collider2D* c : CarriedBy(*rb))
                RemoveColliderSilently(*c);
            DestroyBox2DBody(rb->body_);
            UnlistBody(*rb);
            rb->body_ = nullptr;
            ForgetRestless(*rb);
            NoteRemoved();
        }
    }
}

}  // namespace engine
