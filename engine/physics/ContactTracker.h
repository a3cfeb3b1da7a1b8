#pragma once

#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace engine {

class Collider2D;

enum class ContactPhase { Enter, Stay, Exit };

// One callback round for a pair of colliders: `a` and `b` are delivered to each other.
// Entries are cleared (set to null) when a collider's memory goes away before delivery.
struct ContactEvent {
    Collider2D* a = nullptr;
    Collider2D* b = nullptr;
    ContactPhase phase = ContactPhase::Enter;
    bool trigger = false;
};

// Follows which collider pairs touch. Box2D reports fixture contacts as they begin and end,
// during a step or when shapes are destroyed; the tracker counts them per collider pair (a
// collider may have several shapes) and turns the counts into enter, stay and exit rounds once
// per step, so pairs at rest get a stay every step and a shape rebuilt between two steps does
// not look like a new contact.
class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: enter for pairs that began touching, stay for pairs still touching, exit for
    // pairs that stopped (enter then exit for a pair that began and ended within the step), in
    // the order the pairs first touched. Ended pairs are forgotten.
    void CollectStepEvents(std::vector<ContactEvent>& out);
    // For a collider leaving the simulation (its shapes already destroyed): exits for every pair
    // that was reported, and the collider's pairs are forgotten.
    void CollectRemovalEvents(const Collider2D& collider, std::vector<ContactEvent>& out);
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    void Forget(const Collider2D& collider);
    bool Empty() const { return pairs_.empty(); }

private:
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        int touchingShapes = 0;
        bool trigger = false;
        bool entered = false;  // enter was delivered
        bool touchedThisStep = false;
    };

    Pair* Find(const Collider2D* a, const Collider2D* b);
    const Pair* Find(const Collider2D* a, const Collider2D* b) const;

    std::vector<Pair> pairs_;  // in the order they first touched
};

}  // namespace engine
