#include "engine/physics/ContactDispatcher.h"

#include <box2d/box2d.h>

#include "engine/core/CallbackGuard.h"
#include "engine/physics/B2Conversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

using physics_detail::ColliderOf;
using physics_detail::FromB2;

std::vector<ContactEvent>& ContactDispatcher::BeginRound() {
    if (static_cast<int>(rounds_.size()) <= depth_) {
        rounds_.emplace_back();
        recipients_.emplace_back();
    }
    auto& round = rounds_[static_cast<std::size_t>(depth_)];
    round.clear();
    return round;
}

void ContactDispatcher::Deliver() {
    const auto depth = static_cast<std::size_t>(depth_);
    ++depth_;
    auto& round = rounds_[depth];
    auto& recipients = recipients_[depth];
    // Index loop: nested rounds use deeper buffers, and Forget may clear entries of this one.
    for (std::size_t i = 0; i < round.size(); ++i)
        DeliverEvent(round[i], recipients);
    round.clear();
    recipients.clear();
    --depth_;
}

void ContactDispatcher::Forget(const Collider2D& collider) {
    for (int d = 0; d < depth_; ++d) {
        for (ContactEvent& event : rounds_[static_cast<std::size_t>(d)]) {
            if (event.a == &collider || event.b == &collider) {
                event.a = nullptr;
                event.b = nullptr;
            }
        }
    }
}

// `event` stays in its round while its sides are delivered, so a callback of the first side
// that removes a collider also cancels the second side.
void ContactDispatcher::DeliverEvent(const ContactEvent& event, std::vector<Ref<Component>>& recipients) {
    const ContactPhase phase = event.phase;
    const bool trigger = event.trigger;
    // Enter and stay need both colliders alive; an exit still tells the survivor what left.
    const bool needsBothAlive = phase != ContactPhase::Exit;
    for (int side = 0; side < 2; ++side) {
        if (!event.a || !event.b)
            return;
        Collider2D& self = side == 0 ? *event.a : *event.b;
        Collider2D& other = side == 0 ? *event.b : *event.a;
        if (needsBothAlive && (!self.IsAlive() || !other.IsAlive()))
            return;
        DeliverSide(self, other, phase, trigger, recipients);
    }
}

namespace {

// The callback a component hears for a phase of a trigger or solid contact, and its name for
// reports of a throwing callback.
struct ContactCallbackKind {
    Component::ContactCallback bit;
    std::string_view name;
};

const ContactCallbackKind& KindOf(ContactPhase phase, bool trigger) {
    static constexpr ContactCallbackKind kinds[2][3] = {
        {{Component::kCollisionEnterCallback, "OnCollisionEnter2D"},
         {Component::kCollisionStayCallback, "OnCollisionStay2D"},
         {Component::kCollisionExitCallback, "OnCollisionExit2D"}},
        {{Component::kTriggerEnterCallback, "OnTriggerEnter2D"},
         {Component::kTriggerStayCallback, "OnTriggerStay2D"},
         {Component::kTriggerExitCallback, "OnTriggerExit2D"}},
    };
    return kinds[trigger ? 1 : 0][static_cast<int>(phase)];
}

// Calls `visit` on each active and enabled component that hears `callback` of a collider: those
// on its object, then those on its rigid body's object when that is another one.
template <class Visit>
void ForEachContactRecipient(const Collider2D& collider, Component::ContactCallback callback, Visit&& visit) {
    const auto visitFrom = [&visit, callback](GameObject& object) {
        if (!object.IsAlive() || !object.ActiveInHierarchy() || (object.ContactCallbacks() & callback) == 0)
            return;
        for (const GameObject::ContactHearer& hearer : object.ContactHearers()) {
            if ((hearer.callbacks & callback) == 0)
                continue;
            Component* component = hearer.component.Get();
            if (component && component->IsActiveAndEnabled())
                visit(*component);
        }
    };
    visitFrom(collider.gameObject());
    GameObject* bodyObject = collider.AttachedRigidbodyObject();
    if (bodyObject && bodyObject != &collider.gameObject())
        visitFrom(*bodyObject);
}

// Calls `call` on each recipient that is still alive, active and enabled when its turn comes; a
// recipient that throws does not keep the others from hearing the contact.
template <class Call>
void CallEach(const std::vector<Ref<Component>>& recipients, std::string_view callback, Call&& call) {
    for (const Ref<Component>& ref : recipients) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled())
            GuardCallback(*c, callback, [&] { call(*c); });
    }
}

}  // namespace

// Most sides have a single recipient, which no callback can disable or destroy before it is
// called: only when there are more are they held by references, to be checked again in turn.
void ContactDispatcher::DeliverSide(Collider2D& self, Collider2D& other, ContactPhase phase, bool trigger,
                                    std::vector<Ref<Component>>& recipients) {
    const ContactCallbackKind& kind = KindOf(phase, trigger);
    recipients.clear();
    Component* first = nullptr;
    ForEachContactRecipient(self, kind.bit, [&](Component& component) {
        if (!first) {
            first = &component;
            return;
        }
        if (recipients.empty())
            recipients.emplace_back(first);
        recipients.emplace_back(&component);
    });
    if (!first)
        return;
    const auto deliver = [&](auto&& call) {
        if (recipients.empty())
            GuardCallback(*first, kind.name, [&] { call(*first); });
        else
            CallEach(recipients, kind.name, call);
    };
    if (trigger) {
        deliver([&](Component& c) {
            switch (phase) {
                case ContactPhase::Enter:
                    c.OnTriggerEnter2D(other);
                    break;
                case ContactPhase::Stay:
                    c.OnTriggerStay2D(other);
                    break;
                case ContactPhase::Exit:
                    c.OnTriggerExit2D(other);
                    break;
            }
        });
        return;
    }
    Collision2D collision;
    FillCollision(self, other, phase != ContactPhase::Exit, collision);
    deliver([&](Component& c) {
        switch (phase) {
            case ContactPhase::Enter:
                c.OnCollisionEnter2D(collision);
                break;
            case ContactPhase::Stay:
                c.OnCollisionStay2D(collision);
                break;
            case ContactPhase::Exit:
                c.OnCollisionExit2D(collision);
                break;
        }
    });
}

// ---------------------------------------------------------------- recipients and contact data

void CollectContactRecipients(const Collider2D& collider, Component::ContactCallback callback,
                              std::vector<Ref<Component>>& out) {
    ForEachContactRecipient(collider, callback,
                            [&out](Component& component) { out.emplace_back(&component); });
}

namespace {

Vector2 BodyVelocity(const Collider2D& collider) {
    const Rigidbody2D* body = collider.AttachedRigidbody();
    return body ? body->Velocity() : Vector2::Zero();
}

void AddContactPoints(const b2Contact& contact, bool selfIsA, Collision2D& out) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    const int count = contact.GetManifold()->pointCount;
    // Box2D's normal points from A to B; the receiver wants it pointing at itself.
    const b2Vec2 n = selfIsA ? -manifold.normal : manifold.normal;
    const Vector2 normal{n.x, n.y};
    for (int i = 0; i < count && out.contactCount < Collision2D::kMaxContacts; ++i) {
        out.contacts[static_cast<std::size_t>(out.contactCount++)] = {FromB2(manifold.points[i]), normal,
                                                                      ToWorldUnits(manifold.separations[i])};
    }
}

}  // namespace

void FillCollision(const Collider2D& self, const Collider2D& other, bool withContacts, Collision2D& out) {
    out.collider = const_cast<Collider2D*>(&other);
    out.otherCollider = const_cast<Collider2D*>(&self);
    out.rigidbody = other.AttachedRigidbody();
    out.otherRigidbody = self.AttachedRigidbody();
    out.gameObject = out.rigidbody ? &out.rigidbody->gameObject() : &other.gameObject();
    out.relativeVelocity = BodyVelocity(other) - BodyVelocity(self);
    out.contactCount = 0;
    if (!withContacts || !self.PhysicsBody())
        return;
    for (const b2ContactEdge* edge = self.PhysicsBody()->GetContactList(); edge; edge = edge->next) {
        const b2Contact& contact = *edge->contact;
        if (!contact.IsTouching())
            continue;
        const Collider2D* a = ColliderOf(contact.GetFixtureA());
        const Collider2D* b = ColliderOf(contact.GetFixtureB());
        if (a == &self && b == &other) {
            AddContactPoints(contact, true, out);
        } else if (a == &other && b == &self) {
            AddContactPoints(contact, false, out);
        }
    }
}

}  // namespace engine
