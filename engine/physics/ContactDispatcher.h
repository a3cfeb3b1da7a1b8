#pragma once

#include <deque>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactTracker.h"

namespace engine {

struct Collision2D;

// Calls the trigger and collision callbacks of a round of contact events. Callbacks may create,
// disable and destroy anything, and may start nested rounds (a collider disabled in a callback
// delivers its exits at once), so each round works on its own copy of the events and of the
// recipients, and skips whatever died meanwhile. Buffers are kept per nesting depth and reused,
// so steady rounds allocate nothing.
class ContactDispatcher {
public:
    // A buffer for the caller to fill and then pass to Deliver, at the current depth.
    std::vector<ContactEvent>& BeginRound();
    // Delivers the round started by the matching BeginRound.
    void Deliver();
    // A collider left the simulation or its memory goes away: what rounds in flight still had
    // for it is dropped (its exits come in a round of their own).
    void Forget(const Collider2D& collider);

private:
    void DeliverEvent(const ContactEvent& event, std::vector<Ref<Component>>& recipients);
    void DeliverSide(Collider2D& self, Collider2D& other, ContactPhase phase, bool trigger,
                     std::vector<Ref<Component>>& recipients);

    std::deque<std::vector<ContactEvent>> rounds_;  // a deque keeps outer rounds in place
    std::deque<std::vector<Ref<Component>>> recipients_;
    int depth_ = 0;
};

// Fills `out` with the active and enabled components that hear a collider's `callback`: those
// on its object, then those on its rigid body's object when that is another one. Components whose
// type leaves that callback as Component's no-op are passed over.
void CollectContactRecipients(const Collider2D& collider, Component::ContactCallback callback,
                              std::vector<Ref<Component>>& out);
// The Collision2D the receiving collider `self` gets about `other`, with contact points when
// they touch.
void FillCollision(const Collider2D& self, const Collider2D& other, bool withContacts, Collision2D& out);

}  // namespace engine
