// Ray casts, circle casts and overlap queries: ordering, filters and the start-overlap rule.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics_fixture.h"

namespace engine {
namespace {

// Runs ray, circle and overlap queries against small hand-placed scenes and compares the results
// with distances that can be worked out on paper. Row builds the shared three-circle scene,
// RayNames casts one ray along it, and Names joins the hit objects' names into a string, so one
// comparison checks count, identity and order together. The row array starts as null pointers, so
// a test that reads it has to call Row first. The switches set through Physics2D are static state
// that later queries read, so they are set before the query they are meant to affect.
class PhysicsQueries : public test::PhysicsFixture {
protected:
    // Three circles of radius 10 on the +x axis at 50, 100 and 150, on layers 1, 2 and 3.
    void Row() {
        // Creation order here equals distance order from the origin, so a cast along +x cannot
        // tell the two apart; a cast from the far end can.
        row = {Circle("A", {50, 0}, 10, 1), Circle("B", {100, 0}, 10, 2), Circle("C", {150, 0}, 10, 3)};
    }

    // Dereferences gameObject of each entry, so the span must be cut to the number of hits the
    // query returned.
    static std::string Names(std::span<const RaycastHit2D> hits) {
        std::string names;
        for (const RaycastHit2D& hit : hits)
            names += hit.gameObject->Name();
        return names;
    }

    std::string RayNames(int mask, QueryTriggers triggers = QueryTriggers::UseGlobal) {
        std::array<RaycastHit2D, 8> hits;
        const int n = Physics2D::RaycastAll({0, 0}, {1, 0}, 200, mask, hits, triggers);
        return Names(std::span(hits.data(), static_cast<std::size_t>(n)));
    }

    std::array<Collider2D*, 3> row{};
};

TEST_F(PhysicsQueries, RaycastReportsTheNearestHitAndAllHitsInOrder) {
    Row();
    RaycastHit2D hit;
    ASSERT_TRUE(
        Physics2D::Raycast({0, 0}, {2, 0}, 200, LayerMask::kEverything, hit));  // any length of direction
    EXPECT_EQ(hit.collider, row[0]);
    // A's near edge is at 50 - 10 = 40, and 40 / 200 gives the fraction 0.2. Distance is in world
    // units: counted in steps of the length-2 direction it would be 20.
    EXPECT_NEAR(hit.distance, 40.0f, 1e-3f);
    EXPECT_NEAR(hit.fraction, 0.2f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 40.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_EQ(hit.rigidbodyObject, nullptr);

    std::array<RaycastHit2D, 8> hits;
    ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 200, LayerMask::kEverything, hits), 3);
    EXPECT_NEAR(hits[1].distance, 90.0f, 1e-3f);
    EXPECT_NEAR(hits[2].distance, 140.0f, 1e-3f);
    EXPECT_EQ(Names(std::span(hits.data(), 3)), "ABC");

    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 39, LayerMask::kEverything, hit));  // too short
    // The first cast left row[0] in hit, so null here shows that a miss clears the output.
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 1}, 200, LayerMask::kEverything, hit));

    // A full buffer keeps the nearest.
    std::array<RaycastHit2D, 2> two;
    // From x = 200 the near edges are 40 (C), 90 (B) and 140 (A) away. A was created first and is
    // still the one dropped, so distance decides what a full buffer keeps.
    ASSERT_EQ(Physics2D::RaycastAll({200, 0}, {-1, 0}, 200, LayerMask::kEverything, two), 2);
    EXPECT_EQ(Names(two), "CB");
}

// LayerMask::Of takes layer numbers: Of(2) selects B, which is on layer 2. None of the circles is
// on layer 0, so Of(0) finds as little as kNothing.
TEST_F(PhysicsQueries, LayerMasksSelectColliders) {
    Row();
    const struct {
        int mask;
        const char* expected;
    } cases[] = {
        {LayerMask::kEverything, "ABC"}, {LayerMask::Of(2), "B"},   {LayerMask::Of({1, 3}), "AC"},
        {LayerMask::Of(0), ""},          {LayerMask::kNothing, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RayNames(c.mask), c.expected) << c.mask;
}

TEST_F(PhysicsQueries, TriggersAreHitAsTheSwitchAndTheCallSay) {
    Row();
    // B is the middle circle, so "AC" also shows that an ignored trigger lets the ray go on to
    // what lies behind it.
    row[1]->SetIsTrigger(true);
    const struct {
        bool global;
        QueryTriggers call;
        const char* expected;
    } cases[] = {
        {true, QueryTriggers::UseGlobal, "ABC"},
        {false, QueryTriggers::UseGlobal, "AC"},
        {false, QueryTriggers::Hit, "ABC"},
        {true, QueryTriggers::Ignore, "AC"},
    };
    // Hit and Ignore in the call outrank the global switch; UseGlobal defers to it.
    for (const auto& c : cases) {
        Physics2D::SetQueriesHitTriggers(c.global);
        EXPECT_EQ(RayNames(LayerMask::kEverything, c.call), c.expected)
            << c.global << " " << static_cast<int>(c.call);
    }
    // The last case left the switch on, so it is turned off before the default point query at B's
    // centre is expected to miss.
    Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 0}, LayerMask::kEverything), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({100, 0}, LayerMask::kEverything, QueryTriggers::Hit), row[1]);
}

TEST_F(PhysicsQueries, CircleCastReportsStartOverlapsFirstAtDistanceZero) {
    Circle("Under", {3, 0}, 4);  // overlaps a radius-5 circle at the origin
    Circle("Near", {50, 0}, 10);
    Circle("Far", {100, 0}, 10);
    Circle("Aside", {50, 40}, 10);  // 40 off the path: clear of a radius-5 sweep
    std::array<RaycastHit2D, 8> hits;
    const int n = Physics2D::CircleCastAll({0, 0}, 5, {1, 0}, 200, LayerMask::kEverything, hits);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(Names(std::span(hits.data(), 3)), "UnderNearFar");
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].fraction, 0.0f);
    EXPECT_EQ(hits[0].point, Vector2::Zero());
    // The normal of a start overlap is the reversed cast direction, which is why the cast without
    // a direction further down expects zero. The extra parentheses keep the macro from splitting
    // its argument at the comma in the braces.
    EXPECT_EQ(hits[0].normal, (Vector2{-1, 0}));
    // The circle's edge meets Near after 50 - 10 - 5 = 35.
    EXPECT_NEAR(hits[1].distance, 35.0f, 1e-3f);
    // The centroid is the cast circle's centre at contact, and the point lies one radius further
    // on: 35 + 5 = 40.
    EXPECT_NEAR(hits[1].centroid.x, 35.0f, 1e-3f);
    EXPECT_NEAR(hits[1].point.x, 40.0f, 1e-3f);
    EXPECT_NEAR(hits[1].normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hits[2].distance, 85.0f, 1e-3f);

    // Without a direction or a distance only the start counts; the switch turns the rule off.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 5, {1, 0}, 0, LayerMask::kEverything, hits), 1);
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, 5, {0, 0}, 200, LayerMask::kEverything, hits), 1);
    EXPECT_EQ(hits[0].normal, Vector2::Zero());  // no direction to face
    Physics2D::SetQueriesStartInColliders(false);
    ASSERT_EQ(Physics2D::CircleCastAll({0, 0}, 5, {1, 0}, 200, LayerMask::kEverything, hits), 2);
    EXPECT_EQ(Names(std::span(hits.data(), 2)), "NearFar");
}

// The circle, box and edge all have their front at x = 40, so a radius-5 sweep stops at 35. The
// turned box shows half its diagonal, 10 * 1.41421356 = 14.142, so its corner is at 35.858 and the
// sweep stops at 30.858.
TEST_F(PhysicsQueries, CircleCastDistancesMatchTheSeenShapes) {
    const auto make = [](const char* kind) {
        GameObject* target = GameObject::Create(kind);
        target->transform().SetPosition({50, 0});
        const std::string k = kind;
        if (k == "circle") {
            target->AddComponent<CircleCollider2D>()->SetRadius(10);
        } else if (k == "box" || k == "turned box") {
            // The turn comes before AddComponent because a transform changed once the collider
            // exists is not seen by queries until a step or a sync.
            if (k == "turned box")
                target->transform().SetEulerAngles({0, 0, 45});  // a corner first
            target->AddComponent<BoxCollider2D>()->SetSize({20, 20});
        } else {
            target->AddComponent<EdgeCollider2D>()->SetPoints({{-10, -50}, {-10, 50}});
        }
        return target;
    };
    const struct {
        const char* kind;
        float distance;
    } cases[] = {
        {"circle", 35.0f}, {"box", 35.0f}, {"turned box", 50.0f - 14.1421356f - 5.0f}, {"edge", 35.0f}};
    for (const auto& c : cases) {
        // The targets share one position, so the previous one has to be gone before the next is
        // measured.
        RestartWorld();
        make(c.kind);
        RaycastHit2D hit;
        ASSERT_TRUE(Physics2D::CircleCast({0, 0}, 5, {1, 0}, 100, LayerMask::kEverything, hit)) << c.kind;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.kind;
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f) << c.kind;
    }
}

TEST_F(PhysicsQueries, RaysStartingInsideAColliderHitItAtZero) {
    Circle("Around", {0, 0}, 10);
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({30, 0});
    box->AddComponent<BoxCollider2D>()->SetSize({10, 10});
    RaycastHit2D hit;
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject->Name(), "Around");
    EXPECT_EQ(hit.distance, 0.0f);
    ASSERT_TRUE(Physics2D::Raycast({30, 0}, {1, 0}, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, box);
    // With the switch off, Around is skipped altogether, even where the ray leaves it at x = 10.
    // The next hit is the box face at 30 - 5 = 25.
    Physics2D::SetQueriesStartInColliders(false);
    ASSERT_TRUE(Physics2D::Raycast({0, 0}, {1, 0}, 100, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.gameObject, box);
    EXPECT_NEAR(hit.distance, 25.0f, 1e-3f);
}

TEST_F(PhysicsQueries, HitsNameTheColliderAndItsRigidBodysObject) {
    GameObject* enemy = GameObject::Create("Enemy");
    enemy->transform().SetPosition({60, 0});
    enemy->AddComponent<Rigidbody2D>();
    GameObject* body = GameObject::Create("Body", &enemy->transform());
    body->AddComponent<CircleCollider2D>()->SetRadius(10);
    // Both children sit at the parent's x = 60, so the ray meets Aura at 40 and Body at 50,
    // although Body was created first. The children carry the colliders and the parent the rigid
    // body, so a hit names two different objects.
    GameObject* aura = GameObject::Create("Aura", &enemy->transform());
    aura->AddComponent<CircleCollider2D>()->SetRadius(20);
    std::array<RaycastHit2D, 4> hits;
    ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 200, LayerMask::kEverything, hits), 2);
    EXPECT_EQ(hits[0].gameObject, aura);
    EXPECT_EQ(hits[0].rigidbodyObject, enemy);
    EXPECT_EQ(hits[0].rigidbody, enemy->GetComponent<Rigidbody2D>());
    EXPECT_EQ(hits[1].gameObject, body);
    EXPECT_EQ(hits[1].rigidbodyObject, enemy);
}

TEST_F(PhysicsQueries, ACollidersShapesCountOnce) {
    // An L: the ray crosses both of its arms, which are separate triangles inside.
    GameObject* l = GameObject::Create("L");
    l->AddComponent<PolygonCollider2D>()->SetPoints(
        {{0, -50}, {10, -50}, {10, -10}, {50, -10}, {50, 0}, {0, 0}});
    std::array<RaycastHit2D, 4> hits;
    // The ray enters the top at y = 0, 20 below its start. There is room for four hits, so a count
    // of 1 is not the buffer's doing.
    ASSERT_EQ(Physics2D::RaycastAll({5, 20}, {0, -1}, 100, LayerMask::kEverything, hits), 1);
    EXPECT_NEAR(hits[0].distance, 20.0f, 1e-3f);
    // The notch of the L is outside it.
    EXPECT_EQ(Physics2D::OverlapPoint({30, -30}, LayerMask::kEverything), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({30, -5}, LayerMask::kEverything), nullptr);
    EXPECT_NE(Physics2D::OverlapPoint({5, -40}, LayerMask::kEverything), nullptr);
}

TEST_F(PhysicsQueries, OverlapQueries) {
    CircleCollider2D* first = Circle("First", {0, 0}, 10);
    CircleCollider2D* second = Circle("Second", {25, 0}, 10);
    GameObject* wall = GameObject::Create("Wall");
    wall->AddComponent<EdgeCollider2D>()->SetPoints({{-100, 5}, {100, 5}});

    std::array<Collider2D*, 4> found{};
    // The centres are 12 and 13 away and the radii add up to 13, so Second is just touched and
    // that counts. Wall is 5 away, beyond the radius of 3.
    EXPECT_EQ(Physics2D::OverlapCircleAll({12, 0}, 3, LayerMask::kEverything, found), 2);  // touches both
    EXPECT_EQ(found[0], first);  // in creation order
    EXPECT_EQ(found[1], second);
    EXPECT_EQ(Physics2D::OverlapCircleAll({12, 0}, 1.5f, LayerMask::kEverything, found), 0);
    // Moving up to y = 4 leaves Wall 1 away, within 1.5, while both circles are more than the
    // needed 11.5 away.
    EXPECT_EQ(Physics2D::OverlapCircleAll({12, 4}, 1.5f, LayerMask::kEverything, found), 1);  // the edge
    EXPECT_EQ(Physics2D::OverlapCircle({30, 0}, 1, LayerMask::kEverything), second);
    EXPECT_EQ(Physics2D::OverlapCircle({30, 0}, 1, LayerMask::Of(1)), nullptr);
    // Points: boundaries count, edges contain nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}, LayerMask::kEverything), first);
    // This point lies exactly on Wall and still finds nothing.
    EXPECT_EQ(Physics2D::OverlapPoint({50, 5}, LayerMask::kEverything), nullptr);
    EXPECT_TRUE(first->OverlapPoint({-9, 0}));
    EXPECT_FALSE(first->OverlapPoint({-11, 0}));
}

TEST_F(PhysicsQueries, QueriesSeeTransformsAsOfTheLastStepOrSync) {
    CircleCollider2D* circle = Circle("Moved", {50, 0}, 10);
    circle->transform().SetPosition({0, 80});
    // The collider is still found at its old place, since setting the transform alone does not
    // move it for queries.
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}, LayerMask::kEverything), circle);
    Physics2D::SyncTransforms();
    EXPECT_EQ(Physics2D::OverlapPoint({50, 0}, LayerMask::kEverything), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 80}, LayerMask::kEverything), circle);
    circle->transform().SetPosition({0, -80});
    StepFrames(2);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -80}, LayerMask::kEverything), circle);
}

TEST_F(PhysicsQueries, DegenerateInputsFindNothingAndDoNotFail) {
    Row();
    std::array<RaycastHit2D, 4> hits;
    // The row lies in the path, so a count of 0 comes from the NaN and not from an empty scene.
    EXPECT_EQ(Physics2D::RaycastAll({NAN, 0}, {1, 0}, 100, LayerMask::kEverything, hits), 0);
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, NAN, LayerMask::kEverything, hits), 0);
    // A negative radius counts as zero, and the huge distance must still give all three circles.
    EXPECT_EQ(Physics2D::CircleCastAll({0, 0}, -3, {1, 0}, 1e30f, LayerMask::kEverything, hits), 3);  // a ray
    EXPECT_EQ(Physics2D::RaycastAll({0, 0}, {1, 0}, 100, LayerMask::kEverything, std::span<RaycastHit2D>()),
              0);
}

}  // namespace
}  // namespace engine
