// Rigid bodies: types, switching them, constraints, forces, gravity, and how bodies follow
// their transforms.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/core/SceneBuilder.h"
#include "engine/core/Time.h"
#include "engine/math/Angles.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/reflect/JsonText.h"
#include "engine/reflect/ReadContext.h"
#include "support/WorldFixture.h"

namespace engine {
namespace {

class PhysicsBodies : public test::WorldFixture {
protected:
    // Each frame lasts one fixed step of 0.02 s, so a frame is one physics step, and the expected
    // distances are speed * steps * 0.02.
    void Step(int steps = 1) { StepFrames(steps, Time::kFixedDeltaTime); }

    // The object is placed before its components are added, so body and collider start where the
    // test wants them. Mass is left at its default, and the collider is a circle whose radius
    // decides when two bodies touch: at a distance equal to the sum of their radii.
    static Rigidbody2D* Body(const char* name, Vector2 position, RigidbodyType2D type, float radius = 5) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetBodyType(type);
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return body;
    }

    // Reads the transform and not the body, so these checks also prove that the simulated position
    // was written back.
    static Vector2 At(const Rigidbody2D* body) { return body->transform().Position().XY(); }
};

TEST_F(PhysicsBodies, EachTypeMovesByItsRules) {
    const struct {
        RigidbodyType2D type;
        bool movesByVelocity;
    } cases[] = {{RigidbodyType2D::Dynamic, true},
                 {RigidbodyType2D::Kinematic, true},
                 {RigidbodyType2D::Static, false}};
    for (const auto& c : cases) {
        // A new world for each type, so that no body from the case before is there to collide
        // with. Bodies are created again after it, as the old pointers belong to the old world.
        RestartWorld();
        Rigidbody2D* body = Body("Body", {0, 0}, c.type);
        body->SetVelocity({100, 0});
        Step(10);  // 0.2 s
        EXPECT_NEAR(At(body).x, c.movesByVelocity ? 20.0f : 0.0f, 1e-3f) << static_cast<int>(c.type);
    }
}

TEST_F(PhysicsBodies, KinematicBodiesPushAndAreNotPushed) {
    Rigidbody2D* pusher = Body("Pusher", {0, 0}, RigidbodyType2D::Kinematic, 10);
    Rigidbody2D* crate = Body("Crate", {25, 0}, RigidbodyType2D::Dynamic, 10);
    pusher->SetVelocity({200, 0});
    Step(25);
    EXPECT_NEAR(At(pusher).x, 100.0f, 1e-3f);      // never slowed
    // Touching centres lie 20 apart; the check allows the solver one unit of overlap.
    EXPECT_GT(At(crate).x, At(pusher).x + 19.0f);  // shoved ahead, not overlapped

    crate->SetVelocity({-400, 0});  // a dynamic body running into it bounces off
    Step(5);
    // The crate's impact must not change the pusher's speed, since a kinematic body takes no
    // impulses.
    EXPECT_NEAR(pusher->Velocity().x, 200.0f, 1e-3f);
}

TEST_F(PhysicsBodies, TypeSwitchesAtRunTime) {
    Rigidbody2D* player = Body("Player", {0, 0}, RigidbodyType2D::Dynamic);
    Rigidbody2D* other = Body("Other", {30, 0}, RigidbodyType2D::Dynamic);
    player->SetBodyType(RigidbodyType2D::Kinematic);
    // The gap between the circles is 20 and the speed 6 a step, so they meet in the fourth of the
    // ten steps.
    other->SetVelocity({-300, 0});  // runs into the kinematic player
    Step(10);
    EXPECT_NEAR(At(player).x, 0.0f, 1e-3f);

    player->SetBodyType(RigidbodyType2D::Static);
    player->SetVelocity({100, 0});  // ignored by a static body
    Step(5);
    EXPECT_NEAR(At(player).x, 0.0f, 1e-3f);

    player->SetBodyType(RigidbodyType2D::Dynamic);
    // Set after the switch back to dynamic, so the upward motion of 100 * 0.1 s = 10 owes nothing
    // to the velocity given while static.
    player->SetVelocity({0, 100});
    Step(5);
    EXPECT_NEAR(At(player).y, 10.0f, 1e-2f);
    EXPECT_EQ(player->BodyType(), RigidbodyType2D::Dynamic);
}

TEST_F(PhysicsBodies, ConstraintsHoldFrozenAxes) {
    Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
    // The flags combine as bits. Only the y axis is left free.
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    body->SetVelocity({100, 100});
    Body("Obstacle", {12, 20}, RigidbodyType2D::Static, 5);  // a glancing blow would push it sideways
    Step(25);
    // Exactly zero is expected, because a frozen axis may not drift even by a rounding error.
    EXPECT_FLOAT_EQ(At(body).x, 0.0f);
    EXPECT_GT(At(body).y, 10.0f);
    EXPECT_FLOAT_EQ(body->Rotation(), 0.0f);
}

// The constraints reach the velocity before each step however they change: by the setter or by
// a field edit by name, and a released axis moves again.
TEST_F(PhysicsBodies, AFrozenAxisHoldsTheVelocityWhicheverWayItIsSetOrReleased) {
    const struct {
        const char* how;
        std::function<void(Rigidbody2D&)> change;
        // True when x must still be frozen once the change has been made.
        bool held;
    } cases[] = {
        {"set", [](Rigidbody2D& b) { b.SetConstraints(RigidbodyConstraints2D::FreezePositionX); }, true},
        {"edited by name",
         [](Rigidbody2D& b) {
             // This route writes the field by its name and does not go through SetConstraints, so
             // the body has to notice the new value itself.
             ReadContext context;
             EXPECT_TRUE(b.SetFieldJson(
                 "Constraints", Json(static_cast<int>(RigidbodyConstraints2D::FreezePositionX)), context));
         },
         true},
        {"set, then released by name",
         [](Rigidbody2D& b) {
             b.SetConstraints(RigidbodyConstraints2D::FreezePositionX);
             ReadContext context;
             // 0 clears all flags, including the one the setter has just applied.
             EXPECT_TRUE(b.SetFieldJson("Constraints", Json(0), context));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        RestartWorld();
        Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
        c.change(*body);
        // Given after the constraint, so the constraint has to act on the velocity at the step and
        // not just at the moment it was set.
        body->SetVelocity({100, 100});
        Step(5);
        // Compares two truths: x is exactly zero when held, and anything else when released. The y
        // axis shows that the body moves at all, 100 * 0.1 s = 10 if nothing slows it.
        EXPECT_EQ(body->Velocity().x == 0.0f, c.held);
        EXPECT_EQ(At(body).x == 0.0f, c.held);
        EXPECT_GT(At(body).y, 5.0f);
    }
}

TEST_F(PhysicsBodies, MassForcesImpulsesAndGravity) {
    Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
    body->SetMass(2.0f);
    body->AddImpulse({20, 0});
    // An impulse changes the velocity at once, without a step: 20 / 2 = 10.
    EXPECT_NEAR(body->Velocity().x, 10.0f, 1e-4f);  // impulse / mass
    // Back to rest, so that the force below is measured alone.
    body->SetVelocity({});
    body->AddForce({100, 0});  // for one step: a = 50, so v = 50 * 0.02
    Step();
    EXPECT_NEAR(body->Velocity().x, 1.0f, 1e-4f);

    body->SetVelocity({});
    EXPECT_EQ(Physics2D::Gravity(), Vector2::Zero());  // top-down by default
    Step(5);
    // Equality with zero also shows that the force from the earlier step is no longer acting.
    EXPECT_EQ(body->Velocity(), Vector2::Zero());
    Physics2D::SetGravity({0, -100});
    Rigidbody2D* floating = Body("Floating", {100, 0}, RigidbodyType2D::Dynamic);
    floating->SetGravityScale(0.0f);
    Step(5);
    // Gravity is an acceleration, so the mass of 2 plays no part: -100 * 5 * 0.02 = -10.
    EXPECT_NEAR(body->Velocity().y, -10.0f, 1e-3f);
    // A gravity scale of 0 leaves the second body exactly at rest while the first one falls.
    EXPECT_EQ(floating->Velocity(), Vector2::Zero());
}

// A force acts for the step after it was added and is gone for good after it, to the last bit,
// however the forces were added and whatever happened to the body before the step.
TEST_F(PhysicsBodies, AForceActsForOneStepAndLeavesNothingBehind) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        std::function<void(Rigidbody2D&)> before;  // ahead of the step with the forces
        float velocityX;                           // after that step
    } cases[] = {
        {"several in one step",
         [](Rigidbody2D& b) {
             // The x parts add up to 69.701, which gives 69.701 / 2 * 0.02 = 0.697. The y parts
             // 7.7 and -7.7 cancel.
             b.AddForce({100, 0});
             b.AddForce({-30.3f, 7.7f});
             b.AddForce({1e-3f, -7.7f});
             b.AddForce({0.0f, -0.0f});
         },
         (100 - 30.3f + 1e-3f) / 2 * 0.02f},
        {"dropped by a type change",
         [](Rigidbody2D& b) {
             b.AddForce({100, 0});
             // The body is dynamic again by the time of the step, but the change of type has
             // discarded the force that was waiting.
             b.SetBodyType(RigidbodyType2D::Kinematic);
             b.SetBodyType(RigidbodyType2D::Dynamic);
         },
         0.0f},
        {"dropped with the body",
         [](Rigidbody2D& b) {
             b.AddForce({100, 0});
             // Disabling takes the body out of the simulation, and its waiting force goes with it.
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         0.0f},
        {"not finite, then the body is stopped",
         [this](Rigidbody2D& b) {
             // The two infinities add up to NaN, so the step inside this case spoils velocity and
             // position. Both are then set to finite values, and nothing of the NaN may come back
             // through the force in the next step.
             b.AddForce({inf, 0});
             b.AddForce({-inf, 0});
             Step();
             b.SetVelocity({});
             b.SetPosition({});
         },
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartWorld();
        // Without a collider, a body that runs off to infinity disturbs no broad phase.
        auto* body = GameObject::Create("Body")->AddComponent<Rigidbody2D>();
        body->SetMass(2.0f);
        // Forces in earlier steps, which must have left nothing either.
        for (const float f : {1.0f / 3.0f, 1e7f, -1e-7f}) {
            body->AddForce({f, f});
            Step();
        }
        // Velocity and position are cleared, but the forces are not, so any remainder of them
        // would show in the checks below.
        body->SetVelocity({});
        body->SetPosition({});
        c.before(*body);
        Step();
        EXPECT_NEAR(body->Velocity().x, c.velocityX, 1e-5f);
        const Vector2 velocity = body->Velocity();
        Step(3);
        // Three steps without a force must leave the velocity the same to the last bit, hence
        // equality and no tolerance.
        EXPECT_EQ(body->Velocity(), velocity);
        body->AddForce({100, 0});
        Step();
        // Forces added later still work: 100 / 2 * 0.02 adds 1, and y does not change at all.
        EXPECT_NEAR(body->Velocity().x, velocity.x + 1.0f, 1e-5f);
        EXPECT_EQ(body->Velocity().y, velocity.y);
    }
}

TEST_F(PhysicsBodies, ABodyAtRestSleepsAndWakesForWhatWouldMoveIt) {
    const struct {
        const char* what;
        std::function<void(Rigidbody2D&)> nudge;
        // Five steps are 0.1 s, so a speed of 100 gives 10 units and -50 gives -5. The impulse of
        // 100 also means a speed of 100, with the default mass of 1. The teleported body stays
        // where it was put.
        Vector2 after;  // five steps after the nudge
    } cases[] = {
        {"velocity",
         [](Rigidbody2D& b) {
             b.SetVelocity({100, 0});
         },
         {10, 0}},
        {"impulse",
         [](Rigidbody2D& b) {
             b.AddImpulse({0, 100});
         },
         {0, 10}},
        {"teleport",
         [](Rigidbody2D& b) {
             b.transform().SetPosition({30, 40});
         },
         {30, 40}},
        {"turned kinematic",
         [](Rigidbody2D& b) {
             b.SetBodyType(RigidbodyType2D::Kinematic);
             b.SetVelocity({-50, 0});
         },
         {-5, 0}},
    };
    for (const auto& c : cases) {
        RestartWorld();
        Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
        // One step with nothing to move it is enough to put the body to sleep.
        Step();
        EXPECT_FALSE(body->IsAwake()) << c.what;
        c.nudge(*body);
        Step(5);
        EXPECT_NEAR(At(body).x, c.after.x, 1e-3f) << c.what;
        EXPECT_NEAR(At(body).y, c.after.y, 1e-3f) << c.what;
    }
    // A body that still moves, however slowly, stays awake.
    Rigidbody2D* creeping = Body("Creeping", {100, 0}, RigidbodyType2D::Dynamic);
    // In 3 steps this moves 0.000006 units, so sleep must depend on real rest and not on a speed
    // threshold. It starts at x = 100, clear of the body from the last case.
    creeping->SetVelocity({1e-4f, 0});
    Step(3);
    EXPECT_TRUE(creeping->IsAwake());
}

// A sleeping body woken by whatever reaches it, however indirectly, is followed by its
// transform again from the step it moves in.
TEST_F(PhysicsBodies, ASleepingBodyWokenByOthersIsFollowedByItsTransform) {
    const struct {
        const char* what;
        // Gets the sleeping body, but most cases ignore it and act on something else, because the
        // wake has to arrive through the simulation.
        std::function<void(Rigidbody2D&)> wake;
    } cases[] = {
        {"a body running into it",
         [](Rigidbody2D&) {
             // At 12 units a step the gap of 30 closes in the third step, so the body sleeps on
             // for two steps first.
             Body("Hitter", {-40, 0}, RigidbodyType2D::Dynamic)->SetVelocity({600, 0});
         }},
        {"a body running into a sleeping one beside it",
         [](Rigidbody2D&) {
             // Leaves a gap of 1 to the body. The hitter needs four steps to cover its 39 units,
             // by which time this one is asleep too, so the wake must pass through a sleeping
             // neighbour.
             Body("Middle", {-11, 0}, RigidbodyType2D::Dynamic);
             Body("Hitter", {-60, 0}, RigidbodyType2D::Dynamic)->SetVelocity({600, 0});
         }},
        {"a bullet, between whose positions at the ends of two steps it lies",
         [](Rigidbody2D&) {
             // 34 units a step: at x = -8, then it would be at 26.
             Rigidbody2D* bullet = Body("Bullet", {-110, 0.5f}, RigidbodyType2D::Dynamic, 1);
             // The radii add up to 6. Both 8 before the body and 26 past it are farther than that,
             // so a check at the ends of steps alone would miss the hit.
             bullet->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
             bullet->SetVelocity({1700, 0});
         }},
        {"a kinematic body sweeping over it",
         [](Rigidbody2D&) {
             // Covers 6 units a step and so makes contact around the fifth of the ten steps. The y
             // offset of 2 makes the push slanted, which moves the body on both axes.
             Body("Pusher", {-40, 2}, RigidbodyType2D::Kinematic)->SetVelocity({300, 0});
         }},
        {"a static wall moved onto it",
         [](Rigidbody2D&) {
             GameObject* wall = GameObject::Create("Wall");
             wall->transform().SetPosition({200, 0});
             wall->AddComponent<BoxCollider2D>()->SetSize({10, 10});
             // The wall has no rigid body and is moved by its transform alone. Its left side ends
             // up at x = 3 while the circle reaches 5, so the overlap must wake the body and push
             // it out.
             wall->transform().SetPosition({8, 3});
         }},
        {"gravity",
         [](Rigidbody2D&) {
             Physics2D::SetGravity({0, -100});
         }},
        {"a force",
         [](Rigidbody2D& b) {
             // With a mass of 1 this gives a speed of 5000 * 0.02 = 100 after one step.
             b.AddForce({0, 5000});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RestartWorld();
        // Gravity is a setting shared by all cases, so it is put back here for each case and again
        // after the loop for the tests that follow.
        Physics2D::ResetSettings();
        Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
        Step(2);
        // Stops the test here if the body is still awake, because the wake would then prove
        // nothing.
        ASSERT_FALSE(body->IsAwake());
        c.wake(*body);
        for (int i = 0; i < 10; ++i) {
            Step();
            // Checked after each step and not just at the end, since a transform that starts
            // following one step late would catch up unnoticed.
            EXPECT_NEAR(At(body).x, body->Position().x, 1e-4f) << "step " << i;
            EXPECT_NEAR(At(body).y, body->Position().y, 1e-4f) << "step " << i;
            // The difference is taken as the shortest turn, so 359.99 and -0.01 degrees count as
            // the same rotation.
            EXPECT_NEAR(Mathf::DeltaAngle(Mathf::PlanarAngle(body->transform().Rotation()), body->Rotation()),
                        0.0f, 1e-2f);
        }
        // The body must really have moved; one that was never woken would pass the checks above.
        EXPECT_GT(At(body).Magnitude(), 0.5f);
    }
    Physics2D::ResetSettings();
}

TEST_F(PhysicsBodies, BodiesFollowTransformsMovedByCode) {
    Rigidbody2D* body = Body("Body", {0, 0}, RigidbodyType2D::Dynamic);
    body->SetVelocity({50, 0});
    Step();
    body->transform().SetPosition({500, 300, 7});  // a teleport
    Step();
    // The velocity survives the teleport: 500 + 50 * 0.02 = 501.
    EXPECT_NEAR(At(body).x, 501.0f, 1e-3f);
    EXPECT_NEAR(At(body).y, 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(body->transform().Position().z, 7.0f);  // depth is the transform's own
    body->SetPosition({-10, -10});
    // Setting the position on the body shows at once in both body and transform, with no step
    // between.
    EXPECT_EQ(body->Position(), (Vector2{-10, -10}));
    EXPECT_EQ(At(body), (Vector2{-10, -10}));
}

// Bodies and colliders left alone while nothing they follow changes are placed again by what
// changes later: an ancestor, their own offset, their layer, their parent.
TEST_F(PhysicsBodies, SettledBodiesAndCollidersFollowWhatChangesLater) {
    // Hands each change the objects it may alter. The hierarchy is holder, then the body's object,
    // then the child with the circle; the post stands alone without a body.
    struct Scene {
        GameObject* holder;
        GameObject* child;  // carries the circle, radius 1, at (10, 0) on the body
        GameObject* post;   // a static box of 2 x 2 at (-50, 0)
        Collider2D* circle;
        Collider2D* box;
    };
    const struct {
        const char* what;
        std::function<void(Scene&)> change;
        // Where each collider must be found one step after the change. Moving the holder by 100 in
        // y gives (10, 100). Reparenting the child to the post keeps its local offset, so the
        // circle lands at -50 + 10 = -40.
        Vector2 circleAt;
        int circleLayer;
        Vector2 boxAt;
    } cases[] = {
        {"the body's parent moved",
         [](Scene& s) {
             s.holder->transform().SetPosition({0, 100});
         },
         {10, 100},
         0,
         {-50, 0}},
        {"the collider's offset on the body changed",
         [](Scene& s) {
             s.child->transform().SetLocalPosition({0, 10});
         },
         {0, 10},
         0,
         {-50, 0}},
        {"the collider's layer changed", [](Scene& s) { s.child->SetLayer(3); }, {10, 0}, 3, {-50, 0}},
        {"the static collider moved",
         [](Scene& s) {
             s.post->transform().SetPosition({-50, 50});
         },
         {10, 0},
         0,
         {-50, 50}},
        {"the collider moved onto the static post",
         [](Scene& s) { s.child->transform().SetParent(&s.post->transform(), false); },
         {-40, 0},
         0,
         {-50, 0}},
    };
    for (const auto& c : cases) {
        RestartWorld();
        Scene scene{};
        scene.holder = GameObject::Create("Holder");
        GameObject* root = GameObject::Create("Root", &scene.holder->transform());
        // The body sits between holder and child, so a move of the holder must reach the body, and
        // through it the circle.
        root->AddComponent<Rigidbody2D>();
        scene.child = GameObject::Create("Child", &root->transform());
        scene.child->transform().SetLocalPosition({10, 0});
        auto* circle = scene.child->AddComponent<CircleCollider2D>();
        circle->SetRadius(1);
        scene.circle = circle;
        scene.post = GameObject::Create("Post");
        scene.post->transform().SetPosition({-50, 0});
        auto* box = scene.post->AddComponent<BoxCollider2D>();
        box->SetSize({2, 2});
        scene.box = box;
        Step(10);  // long enough for everything to settle
        c.change(scene);
        Step();
        // The layer becomes a mask bit, 1 << 3 = 8 for layer 3, and the query must return this
        // very collider.
        EXPECT_EQ(Physics2D::OverlapPoint(c.circleAt, 1 << c.circleLayer), scene.circle) << c.what;
        EXPECT_EQ(Physics2D::OverlapPoint(c.boxAt, 1), scene.box) << c.what;
        // Only the case that changes the layer gets this check: the circle must be gone from the
        // old layer as well as present in the new one.
        if (c.circleLayer != 0) {
            EXPECT_EQ(Physics2D::OverlapPoint(c.circleAt, 1), nullptr) << c.what << ": left its old layer";
        }
    }
}

TEST_F(PhysicsBodies, CollidersJoinTheNearestRigidBody) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", &root->transform());
    child->transform().SetLocalPosition({10, 0});
    auto* circle = child->AddComponent<CircleCollider2D>();
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);  // static for now

    // The body arrives after the collider and on the parent, yet the collider joins it at once,
    // without a step.
    auto* body = root->AddComponent<Rigidbody2D>();
    EXPECT_EQ(circle->AttachedRigidbody(), body);
    body->SetVelocity({100, 0});
    Step(5);
    // The local offset of 10 plus 100 * 0.1 s of travel by the body.
    EXPECT_NEAR(child->transform().Position().x, 20.0f, 1e-3f);  // carried along
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}, LayerMask::kEverything), circle);

    body->SetEnabled(false);
    // Without an enabled body above it the collider becomes static again, but it stays in the
    // simulation.
    EXPECT_EQ(circle->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(circle->IsSimulated());
}

// Removing a body hands each of its colliders to the next body up or leaves it static, and
// touches no collider carried by another body; the carried ones come back when it returns.
TEST_F(PhysicsBodies, ARemovedBodyHandsOnlyItsOwnCollidersOn) {
    // Root carries the outer body, middle the inner one, and leaf has a collider only. The lone
    // object shares no ancestor with them, so whatever happens to the two bodies must leave it
    // alone.
    GameObject* root = GameObject::Create("Root");
    auto* outer = root->AddComponent<Rigidbody2D>();
    GameObject* middle = GameObject::Create("Middle", &root->transform());
    auto* inner = middle->AddComponent<Rigidbody2D>();
    auto* onMiddle = middle->AddComponent<CircleCollider2D>();
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    auto* onLeaf = leaf->AddComponent<CircleCollider2D>();
    GameObject* lone = GameObject::Create("Lone");
    auto* loneBody = lone->AddComponent<Rigidbody2D>();
    auto* onLone = lone->AddComponent<CircleCollider2D>();
    auto* onRoot = root->AddComponent<CircleCollider2D>();
    EXPECT_EQ(onMiddle->AttachedRigidbody(), inner);
    EXPECT_EQ(onLeaf->AttachedRigidbody(), inner);
    EXPECT_EQ(onRoot->AttachedRigidbody(), outer);

    inner->SetEnabled(false);
    // The two colliders of the inner body climb to the next enabled body above. The root's
    // collider was already there.
    EXPECT_EQ(onMiddle->AttachedRigidbody(), outer);
    EXPECT_EQ(onLeaf->AttachedRigidbody(), outer);
    EXPECT_EQ(onRoot->AttachedRigidbody(), outer);
    EXPECT_EQ(onLone->AttachedRigidbody(), loneBody);

    inner->SetEnabled(true);  // takes its own back
    EXPECT_EQ(onMiddle->AttachedRigidbody(), inner);
    EXPECT_EQ(onLeaf->AttachedRigidbody(), inner);
    EXPECT_EQ(onRoot->AttachedRigidbody(), outer);

    onLeaf->SetEnabled(false);  // a collider that left is not handed on
    // The outer body goes first, so when the inner one follows there is no body left to hand its
    // collider to, and it becomes static.
    outer->SetEnabled(false);
    inner->SetEnabled(false);
    EXPECT_EQ(onMiddle->AttachedRigidbody(), nullptr);
    EXPECT_EQ(onRoot->AttachedRigidbody(), nullptr);
    EXPECT_TRUE(onMiddle->IsSimulated());
    // Switched off before its body was, so it must not be brought back into the simulation by the
    // handing on.
    EXPECT_FALSE(onLeaf->IsSimulated());
    EXPECT_EQ(onLone->AttachedRigidbody(), loneBody);

    world().Destroy(lone);
    // Gives the destruction time to be carried out, so the bodies return to a world without the
    // lone one. Its pointers are not used after this.
    Step(2);
    // The inner body stays disabled, so the outer one collects all three colliders, including the
    // leaf's, which is enabled only after it.
    outer->SetEnabled(true);
    onLeaf->SetEnabled(true);
    EXPECT_EQ(onMiddle->AttachedRigidbody(), outer);
    EXPECT_EQ(onLeaf->AttachedRigidbody(), outer);
    EXPECT_EQ(onRoot->AttachedRigidbody(), outer);
}

TEST_F(PhysicsBodies, ComponentsReadTheirFieldsFromSceneFiles) {
    const std::optional<Json> scene = ParseJsonText(R"([{
        "name": "Crate", "layer": 4, "position": {"x": 10, "y": 20, "z": 0},
        "components": [
            {"type": "Rigidbody2D", "fields": {"BodyType": 1, "Mass": 3, "LinearDrag": 0.5, "GravityScale": 0,
                                                 "Constraints": 4, "CollisionDetection": 1}},
            {"type": "BoxCollider2D", "fields": {"IsTrigger": true, "Offset": {"x": 1, "y": 2},
                                                   "Size": {"x": 8, "y": 6}, "EdgeRadius": 0.5}},
            {"type": "CircleCollider2D", "fields": {"Radius": 4}}
        ]}])",
                                                    nullptr);
    // Stops before the scene is read through the optional, which is empty when the text cannot be
    // parsed.
    ASSERT_TRUE(scene);
    const auto built = SceneBuilder::Build(*scene);
    ASSERT_EQ(built.size(), 1u);
    const auto* body = built[0]->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // Enum fields are stored as numbers: 1 is Kinematic here, 4 in Constraints freezes the
    // rotation, and 1 in CollisionDetection is Continuous. Renumbering these enums would change
    // what existing scenes mean.
    EXPECT_EQ(body->BodyType(), RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(body->Mass(), 3.0f);
    EXPECT_FLOAT_EQ(body->LinearDrag(), 0.5f);
    EXPECT_TRUE(body->FreezeRotation());
    EXPECT_EQ(body->CollisionDetection(), CollisionDetectionMode2D::Continuous);
    const auto* box = built[0]->GetComponent<BoxCollider2D>();
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_EQ(box->Size(), (Vector2{8, 6}));
    // The components sit on the same object, and the collider has found its body although both
    // came from the file.
    EXPECT_EQ(box->AttachedRigidbody(), body);
    // The shapes were built from the scene's values: the box reaches 10 + 1 + 4 + 0.5.
    EXPECT_EQ(Physics2D::OverlapPoint({15.4f, 22}, LayerMask::Of(4)), box);
    // Half the width is 4 and the edge adds 0.5, so the box ends at x = 15.5, between the two
    // probes. Their y of 22 is the box centre, 20 + 2. The circle reaches only x = 14, so it
    // cannot answer for the box.
    EXPECT_EQ(Physics2D::OverlapPoint({15.6f, 22}, LayerMask::Of(4)), nullptr);
    EXPECT_FLOAT_EQ(built[0]->GetComponent<CircleCollider2D>()->Radius(), 4.0f);
}

}  // namespace
}  // namespace engine
