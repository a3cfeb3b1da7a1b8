#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Vector2.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/ShapeBuilder.h"

class b2World;
class b2Body;
class b2Contact;

namespace engine {

class Collider2D;
class Rigidbody2D;
class LayerContactFilter;

// The engine system behind Physics2D, Rigidbody2D and the colliders: it owns the Box2D world,
// keeps bodies and shapes in step with the components, places bodies where their transforms
// were moved before each step, writes body poses back to the transforms after it, and delivers
// the contacts of each step after it (AfterPhysicsStep).
//
// There is one for the whole run. It lives on when a World is destroyed: destroying the world
// releases every physics component, which removes its bodies and contacts, so the next World
// starts from an empty physics world. It joins a World's systems at a frame start (through the
// main-thread queue) once a body or collider appears, because systems must not be added from
// inside the frame's system loops, where scene loads and tween callbacks create components.
class PhysicsWorld final : public EngineSystem {
public:
    static PhysicsWorld& Instance();
    ~PhysicsWorld() override;

    b2World& Box2D() { return *world_; }

    // Settings.
    Vector2 Gravity() const;
    void SetGravity(Vector2 gravity);
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const { return matrix_.Get(a, b); }
    const LayerCollisionMatrix& Matrix() const { return matrix_; }
    void ResetSettings();

    void AttachTo(World& world) { world.AddSystem(this); }
    void SyncTransforms();

    // Component hooks.
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    // Exits are delivered at once to whoever still listens.
    void RemoveCollider(Collider2D& collider);
    // After a shape change: new shapes, contacts kept.
    void RebuildShapes(Collider2D& collider);
    // After a body setting changed: copies the component's values onto its Box2D body.
    void ApplyBodySettings(Rigidbody2D& body);
    // After the constraints changed, by their setter or a field edit: whether the velocity of
    // the body is to be held on an axis before each step.
    void NoteConstraints(Rigidbody2D& body);
    void ApplyMass(Rigidbody2D& body);
    // After a call that may have woken the body (Box2D wakes it for a velocity, an impulse, ...).
    void NoteMaybeAwake(Rigidbody2D& body);
    // Gives the body a force for the next step (in world units).
    void ApplyForce(Rigidbody2D& body, Vector2 force);
    // Places the body where its transform is (a teleport).
    void PlaceBodyAtTransform(Rigidbody2D& body);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const { return tracker_.IsTouching(a, b); }

    // EngineSystem.
    void PhysicsStep(float fixedDeltaTime) override;
    void AfterPhysicsStep() override;
    void OnComponentReleased(Component& component) override;

private:
    class TouchListener;

    PhysicsWorld();

    void NoteAdded();
    void NoteRemoved();
    void RemoveDeadComponents();
    void SyncBodies();
    void SyncColliders();
    // True when it found nothing to do.
    bool SyncCollider(Collider2D& collider);
    bool SyncStaticBody(Collider2D& collider);
    // Puts it on the list to look at before the next step.
    void Unsettle(Rigidbody2D& body);
    void Unsettle(Collider2D& collider);
    void ForgetRestless(Rigidbody2D& body);
    void ForgetRestless(Collider2D& collider);
    template <class T>
    static void PutOnRestlessList(T& item, std::vector<T*>& list);
    template <class T>
    static void TakeOffRestlessList(T& item, std::vector<T*>& list);
    template <class T>
    static void SortByListedOrder(std::vector<T*>& list);
    static void OnPoseChanged(Transform& transform);
    static int PoseWatchSlot();
    void ListBody(Rigidbody2D& body);
    void UnlistBody(Rigidbody2D& body);
    void ConstrainVelocities();
    void TakeOffForces();
    void WriteBackBodies();
    void WriteBack(Rigidbody2D& body);
    static Rigidbody2D* RigidbodyOf(const b2Body& body);
    void NoteTouchChange(const b2Contact& contact);
    void AddBodiesWokenThroughContacts();
    void NoteDisturbed(b2Body* body);
    void WakeDisturbed();
    void DestroyBox2DBody(b2Body* body);

    Rigidbody2D* FindAttachment(const Collider2D& collider) const;
    // The colliders on the body, in the order of colliders_.
    static std::vector<Collider2D*> CarriedBy(const Rigidbody2D& body);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);
    void BuildShapes(Collider2D& collider);
    void DestroyShapes(Collider2D& collider);
    void Refilter(Collider2D& collider);
    void RemoveColliderSilently(Collider2D& collider);

    LayerCollisionMatrix matrix_;
    ContactTracker tracker_;
    ContactDispatcher dispatcher_;
    std::unique_ptr<TouchListener> listener_;
    std::unique_ptr<LayerContactFilter> filter_;
    std::unique_ptr<b2World> world_;  // last: it refers to the listener and the filter
    std::vector<Rigidbody2D*> bodies_;
    // The bodies with a frozen position axis, in no order: constraining one velocity touches
    // no other body.
    std::vector<Rigidbody2D*> positionFrozen_;
    // The bodies given a force since the last step: Box2D is left to clear no forces itself,
    // as that walks every body, and only these can hold one.
    std::vector<Rigidbody2D*> forced_;
    // Every body that may be awake, in no order (and some that are not): those awake after the
    // last step and those that may have woken since. Only these are read after a step.
    std::vector<Rigidbody2D*> maybeAwake_;
    std::vector<Rigidbody2D*> awakeScratch_;
    std::vector<Collider2D*> colliders_;
    std::vector<Collider2D*> colliderScratch_;  // only for loops that run no callbacks
    // The bodies and colliders whose sync before a step may find something to do; the others
    // agreed with their transforms when last looked at, and a watch on the transform puts them
    // back here when it changes (a layer change puts every collider back). In no order: they
    // are sorted into list order before each sync.
    std::vector<Rigidbody2D*> restlessBodies_;
    std::vector<Collider2D*> restlessColliders_;
    std::vector<Rigidbody2D*> bodyScratch_;
    std::uint64_t seenLayerVersion_ = 0;
    ShapeScratch shapeScratch_;
    // Bodies whose shapes were built, refiltered or moved since the last step: their resting
    // neighbours wake before the step, so that no contact goes unnoticed.
    std::vector<b2Body*> disturbed_;
    int registered_ = 0;
    std::uint64_t nextListedOrder_ = 1;
    // World::DestructionSerial when dead components were last looked for.
    std::uint64_t seenDestructions_ = 0;
};

}  // namespace engine
