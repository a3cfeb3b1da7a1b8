/*
 * Counts Box2D fixture contacts per collider pair and turns the counts into events on request.
 * BeginContact and EndContact only update pairs_; CollectStepEvents reads it after a step,
 * CollectRemovalEvents when a collider leaves. A pair whose count falls to 0 stays listed until
 * one of these or Forget erases it, so its exit can still be reported.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/B2Conversions.h"

namespace engine {

using physics_detail::ColliderOf;
namespace {}  // namespace

ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b) {
    return const_cast<Pair*>(std::as_const(*this).Find(a, b));
}

const ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b) const {
    // Either order matches, so one entry serves both A-B and B-A contacts.
    const auto it = std::find_if(pairs_.begin(), pairs_.end(), [a, b](const Pair& p) {
        return (p.a == a && p.b == b) || (p.a == b && p.b == a);
    });
    return it == pairs_.end() ? nullptr : &*it;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    const b2Fixture* fa = contact->GetFixtureA();
    const b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    Pair* pair = Find(a, b);
    if (!pair) {
        pairs_.push_back({a, b});
        pair = &pairs_.back();
        pair->trigger = fa->IsSensor() || fb->IsSensor();
    }
    // Two shapes of one collider on the same floor give 2, and the pair ends only when both have
    // left.
    ++pair->touchingShapes;
    pair->touchedThisStep = true;
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (Pair* pair = Find(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())))
        pair->touchingShapes = std::max(0, pair->touchingShapes - 1);
}

void ContactTracker::CollectStepEvents(std::vector<ContactEvent>& out) {
    for (Pair& pair : pairs_) {
        const auto add = [&](ContactPhase phase) { out.push_back({pair.a, pair.b, phase, pair.trigger}); };
        if (pair.touchingShapes > 0) {
            // A count that drops to 0 and rises again between two calls keeps `entered`, so the
            // pair gets a stay.
            add(pair.entered ? ContactPhase::Stay : ContactPhase::Enter);
            pair.entered = true;
        } else if (pair.entered) {
            add(ContactPhase::Exit);
        } else if (pair.touchedThisStep) {
            add(ContactPhase::Enter);
            add(ContactPhase::Exit);
        }
        pair.touchedThisStep = false;
    }
    // Runs after the loop, which still needs the ended pairs for their exits.
    std::erase_if(pairs_, [](const Pair& p) { return p.touchingShapes == 0; });
}

void ContactTracker::CollectRemovalEvents(const Collider2D& collider, std::vector<ContactEvent>& out) {
    for (const Pair& pair : pairs_) {
        // A pair not yet entered has no enter to balance, so it goes without an exit.
        if ((pair.a == &collider || pair.b == &collider) && pair.entered)
            out.push_back({pair.a, pair.b, ContactPhase::Exit, pair.trigger});
    }
    Forget(collider);
}

bool ContactTracker::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const Pair* pair = Find(&a, &b);
    return pair && pair->touchingShapes > 0;
}

void ContactTracker::Forget(const Collider2D& collider) {
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

}  // namespace engine
