// A fan of rays from one point must give every ray exactly the hit that casting it alone gives.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "physics_fixture.h"

namespace engine {
namespace {

// Builds scenes by hand and at random, and has CastFan cast a fan as a whole and then ray by ray,
// with ExpectSameHit comparing the results field by field. The hand-made cases also state which
// object each ray must hit, so a mistake shared by the fan and the single casts still shows. For
// the scenes of RandomCrowd the single casts are the reference. The world and the global query
// switches have to be set before CastFan runs, because its casts read both. Positive degrees turn
// a vector counter-clockwise, to the left with y pointing up.
Vector2 Turned(Vector2 v, float degrees) {
    const float r = degrees * 3.14159265f / 180.0f;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

// The steering fan: 30 and 15 degrees to the left, ahead, 15 and 30 to the right.
std::vector<Vector2> SteeringFan(Vector2 ahead) {
    // The middle ray is passed on unturned, so its direction carries no rounding from the sine and
    // cosine.
    return {Turned(ahead, 30), Turned(ahead, 15), ahead, Turned(ahead, -15), Turned(ahead, -30)};
}

// The defaults let a case in the table stop after the directions; the members are filled by
// position, so their order matters there.
struct FanQuery {
    Vector2 origin;
    std::vector<Vector2> directions;
    float distance = 100.0f;
    int mask = LayerMask::kEverything;
    QueryTriggers triggers = QueryTriggers::UseGlobal;
};

// Random queries cannot be read off the source, so a failure has to print the whole query.
// std::to_string gives six decimals, which identifies a query but may not reproduce its floats to
// the last bit.
std::string Describe(const FanQuery& q) {
    std::string text = "origin " + std::to_string(q.origin.x) + "," + std::to_string(q.origin.y) +
                       " distance " + std::to_string(q.distance) + " mask " + std::to_string(q.mask) +
                       " triggers " + std::to_string(static_cast<int>(q.triggers)) + " directions";
    for (const Vector2 d : q.directions)
        text += " " + std::to_string(d.x) + "," + std::to_string(d.y);
    return text;
}

// Floats are compared with ==, not within a tolerance, so a fan that computes the same hit with
// different rounding fails. EXPECT rather than ASSERT lets one failure show all the fields that
// differ.
void ExpectSameHit(const RaycastHit2D& fan, const RaycastHit2D& alone, const std::string& context) {
    EXPECT_EQ(fan.collider, alone.collider) << context;
    EXPECT_EQ(fan.gameObject, alone.gameObject) << context;
    EXPECT_EQ(fan.rigidbody, alone.rigidbody) << context;
    EXPECT_EQ(fan.rigidbodyObject, alone.rigidbodyObject) << context;
    EXPECT_EQ(fan.point, alone.point) << context;
    EXPECT_EQ(fan.normal, alone.normal) << context;
    EXPECT_EQ(fan.centroid, alone.centroid) << context;
    EXPECT_EQ(fan.distance, alone.distance) << context;
    EXPECT_EQ(fan.fraction, alone.fraction) << context;
}

// Casts the fan, then every ray alone (Raycast, and the one-hit RaycastAll it stands for); all
// must agree exactly. Returns the name of what each ray hit ("" for nothing).
std::vector<std::string> CastFan(const FanQuery& q) {
    // The fan needs one slot per ray: hits[i] belongs to directions[i], and a ray that misses
    // leaves an empty entry in its place.
    std::vector<RaycastHit2D> hits(q.directions.size());
    const int found = Physics2D::RaycastFan(q.origin, q.directions, q.distance, q.mask, hits, q.triggers);
    std::vector<std::string> names;
    int expectedFound = 0;
    for (std::size_t i = 0; i < q.directions.size(); ++i) {
        const std::string context = Describe(q) + " ray " + std::to_string(i);
        RaycastHit2D alone;
        const bool hit = Physics2D::Raycast(q.origin, q.directions[i], q.distance, q.mask, alone, q.triggers);
        // With room for a single hit, RaycastAll keeps the nearest, so count is 0 or 1 and can be
        // compared with Raycast's bool.
        RaycastHit2D nearest;
        const int count = Physics2D::RaycastAll(q.origin, q.directions[i], q.distance, q.mask,
                                                std::span(&nearest, 1), q.triggers);
        EXPECT_EQ(hit, count == 1) << context;
        // On a miss the reference is an empty hit instead of nearest, so the check does not depend
        // on RaycastAll clearing an unused slot.
        ExpectSameHit(alone, count == 1 ? nearest : RaycastHit2D{}, context);
        ExpectSameHit(hits[i], alone, context);
        expectedFound += hit ? 1 : 0;
        // The hit is tested before its gameObject is dereferenced, as a miss has no object to
        // name.
        names.push_back(hits[i] ? hits[i].gameObject->Name() : "");
    }
    // The fan returns the number of rays that hit, not of colliders found: three rays starting
    // inside one circle count 3.
    EXPECT_EQ(found, expectedFound) << Describe(q);
    return names;
}

class PhysicsRayFan : public test::PhysicsFixture {
protected:
    // Position and angle are set before the collider is added, so that queries see them without a
    // sync.
    static BoxCollider2D* Box(const char* name, Vector2 position, Vector2 size, float degrees = 0.0f) {
        GameObject* object = GameObject::Create(name);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0, 0, degrees});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        return box;
    }
    // The object stays where it was created, so the end points serve as world coordinates.
    static EdgeCollider2D* Edge(const char* name, Vector2 from, Vector2 to) {
        GameObject* object = GameObject::Create(name);
        auto* edge = object->AddComponent<EdgeCollider2D>();
        edge->SetPoints({from, to});
        return edge;
    }
};

using Names = std::vector<std::string>;
const Vector2 kRight{1, 0};
const Vector2 kUp{0, 1};
const Vector2 kLeft{-1, 0};

TEST_F(PhysicsRayFan, EachRayHitsWhatItHitsAlone) {
    // A case passes when the fan agrees with the single casts and also hits the expected names,
    // listed in ray order with "" for a miss.
    const struct Case {
        const char* what;
        // Kept as a function because the objects may be created only after RestartWorld has made
        // the case's world.
        std::function<void()> build;
        // In the steering case the circle at 50 with radius 10 covers about 11.5 degrees to either
        // side, so the rays at 15 degrees pass beside it. In the mask case A is filtered out and
        // the ray goes on to B behind it.
        FanQuery query;
        // With Around at the origin and Far at 30, true gives Around for all three rays. With
        // false the right ray reaches Far at 25 and the other two find nothing.
        bool startInColliders;
        bool globalTriggers;
        // Ties go to the collider created first, also between a start overlap and a ray hit at 0.
        // Wall, created before Around, wins for the rays to the right and left, while the ray up
        // runs along it and gets Around. In the case "the other way round" the object called Late
        // is created first, so Late is the right answer.
        Names expected;
    } cases[] = {
        {"inside a collider: it is every ray's hit at 0",
         [] {
             Circle("Around", {0, 0}, 10);
             Circle("Far", {30, 0}, 5);
         },
         {{0, 0}, {kRight, kUp, kLeft}},
         true,
         true,
         {"Around", "Around", "Around"}},
        {"inside a collider, start overlaps off",
         [] {
             Circle("Around", {0, 0}, 10);
             Circle("Far", {30, 0}, 5);
         },
         {{0, 0}, {kRight, kUp, kLeft}},
         false,
         true,
         {"Far", "", ""}},
        {"inside two: the earlier created wins, nearer centre first",
         [] {
             Circle("Early", {0, 0}, 10);
             Circle("Late", {2, 0}, 10);
         },
         {{0, 0}, {kRight, kLeft}},
         true,
         true,
         {"Early", "Early"}},
        {"inside two: the earlier created wins, nearer centre last",
         [] {
             Circle("Early", {2, 0}, 10);
             Circle("Late", {0, 0}, 10);
         },
         {{0, 0}, {kRight, kLeft}},
         true,
         true,
         {"Early", "Early"}},
        {"a ray hit at 0 by an earlier collider beats the start overlap",
         [] {
             Edge("Wall", {0, -20}, {0, 20});
             Circle("Around", {0, 0}, 10);
         },
         {{0, 0}, {kRight, kUp, kLeft}},
         true,
         true,
         {"Wall", "Around", "Wall"}},
        {"a ray hit at 0 by a later collider does not",
         [] {
             Circle("Around", {0, 0}, 10);
             Edge("Wall", {0, -20}, {0, 20});
         },
         {{0, 0}, {kRight, kUp, kLeft}},
         true,
         true,
         {"Around", "Around", "Around"}},
        {"equal distances: the earlier created, whichever sits where",
         [] {
             Box("Early", {45, 5}, {10, 10});
             Box("Late", {45, -5}, {10, 10});
             Circle("TwinEarly", {0, 50}, 10);
             Circle("TwinLate", {0, 50}, 10);
         },
         {{0, 0}, {kRight, kUp}},
         true,
         true,
         {"Early", "TwinEarly"}},
        {"equal distances, the other way round",
         [] {
             Box("Late", {45, 5}, {10, 10});
             Box("Early", {45, -5}, {10, 10});
             Circle("TwinLate", {0, 50}, 10);
             Circle("TwinEarly", {0, 50}, 10);
         },
         {{0, 0}, {kRight, kUp}},
         true,
         true,
         {"Late", "TwinLate"}},
        {"a nearer hit clips the ray; masks pass over colliders",
         [] {
             Circle("A", {50, 0}, 10, 1);
             Circle("B", {100, 0}, 10, 2);
             Circle("C", {0, 50}, 10, 3);
         },
         {{0, 0}, {kRight, kUp, kLeft}, 200, LayerMask::Of({2, 3})},
         true,
         true,
         {"B", "C", ""}},
        {"triggers hit when the call says so",
         [] {
             Circle("Trigger", {50, 0}, 10)->SetIsTrigger(true);
             Circle("Solid", {100, 0}, 10);
         },
         {{0, 0}, {kRight}, 200, LayerMask::kEverything, QueryTriggers::Hit},
         true,
         false,
         {"Trigger"}},
        {"triggers ignored by the call",
         [] {
             Circle("Trigger", {50, 0}, 10)->SetIsTrigger(true);
             Circle("Solid", {100, 0}, 10);
         },
         {{0, 0}, {kRight}, 200, LayerMask::kEverything, QueryTriggers::Ignore},
         true,
         true,
         {"Solid"}},
        {"triggers ignored by the global switch, also as a start overlap",
         [] {
             Circle("Trigger", {0, 0}, 10)->SetIsTrigger(true);
             Circle("Solid", {50, 0}, 10);
         },
         {{0, 0}, {kRight, kLeft}},
         true,
         false,
         {"Solid", ""}},
        {"rays of the fan that pass beside",
         [] {
             Circle("Ahead", {50, 0}, 10);
         },
         {{0, 0}, SteeringFan(kRight)},
         true,
         true,
         {"", "", "Ahead", "", ""}},
        {"no direction or no distance: only the start counts",
         [] {
             Circle("Around", {0, 0}, 10);
             Circle("Far", {30, 0}, 5);
         },
         {{0, 0}, {Vector2::Zero(), kRight}, 0.0f},
         true,
         true,
         {"Around", "Around"}},
        {"a zero direction among moving rays",
         [] {
             Circle("Far", {30, 0}, 5);
         },
         {{0, 0}, {kRight, Vector2::Zero(), kLeft}},
         true,
         true,
         {"Far", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartWorld();
        // Both switches are set for each case, so none depends on what the one before it left
        // behind.
        Physics2D::SetQueriesStartInColliders(c.startInColliders);
        Physics2D::SetQueriesHitTriggers(c.globalTriggers);
        c.build();
        EXPECT_EQ(CastFan(c.query), c.expected);
    }
}

TEST_F(PhysicsRayFan, ABadOriginOrTooFewHitsFindNothingForWhatCannotBeCast) {
    Circle("Around", {0, 0}, 10);
    std::array<RaycastHit2D, 2> hits;
    hits[0].distance = 5.0f;  // left over from before: must be cleared
    const std::array<Vector2, 2> two = {kRight, kLeft};
    EXPECT_EQ(Physics2D::RaycastFan({NAN, 0}, two, 100, LayerMask::kEverything, hits), 0);
    EXPECT_FALSE(hits[0]);
    // Checks that the leftover 5 was wiped although no ray could be cast.
    EXPECT_EQ(hits[0].distance, 0.0f);

    // One slot for three rays: the first is cast, the others are not.
    const std::array<Vector2, 3> three = {kRight, kUp, kLeft};
    RaycastHit2D one;
    // All three rays start inside Around and would hit, so a result of 1 shows that the span's
    // size limits how many are cast.
    EXPECT_EQ(Physics2D::RaycastFan({0, 0}, three, 100, LayerMask::kEverything, std::span(&one, 1)), 1);
    EXPECT_EQ(one.gameObject->Name(), "Around");
    EXPECT_EQ(Physics2D::RaycastFan({0, 0}, three, 100, LayerMask::kEverything, {}), 0);
}

// Random crowds of circles, boxes (some turned, some on a grid so that faces line up), edges and
// triggers on several layers, some with moving bodies; fans of every width from inside and outside.
class RandomCrowd {
public:
    explicit RandomCrowd(unsigned seed) : rng_(seed) {}

    void Build() {
        const int count = Int(40, 160);
        for (int i = 0; i < count; ++i) {
            GameObject* object = GameObject::Create("C" + std::to_string(i));
            object->SetLayer(Int(0, 3));
            const bool onGrid = Chance(0.3f);
            // Draws inside braces are evaluated left to right, so x comes before y and a seed
            // gives the same scene again. Grid centres are 10 apart and grid boxes 10 wide: boxes
            // at 20 and 30 share the face at 25.
            const Vector2 centre = onGrid ? Vector2{10.0f * Int(-20, 20), 10.0f * Int(-20, 20)}
                                          : Vector2{Real(-200, 200), Real(-200, 200)};
            object->transform().SetPosition(centre);
            if (Chance(0.25f))
                object->AddComponent<Rigidbody2D>();
            Collider2D* collider = nullptr;
            // Of the six values two make a circle, three a box and one an edge.
            switch (Int(0, 5)) {
                case 0:
                case 1: {
                    auto* circle = object->AddComponent<CircleCollider2D>();
                    circle->SetRadius(onGrid ? 5.0f : Real(1, 20));
                    collider = circle;
                    break;
                }
                case 2:
                case 3:
                case 4: {
                    // Grid boxes stay unturned, or their faces would no longer line up. The short
                    // circuit also skips a draw for them, and any added or removed draw changes
                    // everything a seed produces after it.
                    if (!onGrid && Chance(0.5f))
                        object->transform().SetEulerAngles({0, 0, Real(0, 90)});
                    auto* box = object->AddComponent<BoxCollider2D>();
                    box->SetSize(onGrid ? Vector2{10, 10} : Vector2{Real(2, 40), Real(2, 40)});
                    collider = box;
                    break;
                }
                default: {
                    auto* edge = object->AddComponent<EdgeCollider2D>();
                    // These points are relative to the object's centre, so an edge need not pass
                    // through it.
                    edge->SetPoints({{Real(-30, 30), Real(-30, 30)}, {Real(-30, 30), Real(-30, 30)}});
                    collider = edge;
                    break;
                }
            }
            collider->SetIsTrigger(Chance(0.15f));
            // This is where the object was placed; one with a body may have moved away by the time
            // a query starts there.
            centres_.push_back(centre);
        }
    }

    // Needs Build to have run: with no centres the index range would be 0 to -1, which the
    // distribution does not allow. The generator moves on with each call, so repeated calls give
    // different fans.
    FanQuery Query() {
        FanQuery q;
        switch (Int(0, 3)) {
            case 0:
                q.origin = centres_[static_cast<std::size_t>(Int(0, static_cast<int>(centres_.size()) - 1))];
                break;
            case 1:
                q.origin = {5.0f * Int(-40, 40), 5.0f * Int(-40, 40)};  // on grid faces and corners
                break;
            default:
                q.origin = {Real(-220, 220), Real(-220, 220)};
                break;
        }
        // The whole-number choice gives axis and diagonal directions, the latter longer than 1,
        // and now and then {0, 0}. Turning a zero vector leaves it zero, so that fan has no
        // direction in any ray.
        const Vector2 ahead = Chance(0.3f)
                                  ? Vector2{static_cast<float>(Int(-1, 1)), static_cast<float>(Int(-1, 1))}
                                  : Turned({1, 0}, Real(0, 360));
        if (Chance(0.5f)) {
            q.directions = SteeringFan(ahead);
        } else {
            // The rays are in no angular order and can spread over 120 degrees, unlike the evenly
            // spaced steering fan.
            const int rays = Int(1, 12);
            for (int i = 0; i < rays; ++i)
                q.directions.push_back(Chance(0.05f) ? Vector2::Zero() : Turned(ahead, Real(-60, 60)));
        }
        q.distance = Chance(0.05f) ? 0.0f : Real(1, 150);
        // Four bits match the layers 0 to 3 that Build hands out; a draw of 0 selects nothing.
        q.mask = Chance(0.5f) ? LayerMask::kEverything : Int(0, 15);
        // Relies on the three QueryTriggers values being numbered 0 to 2.
        q.triggers = static_cast<QueryTriggers>(Int(0, 2));
        return q;
    }

    // Public so that the test can draw the global switches from the same generator, which makes
    // them part of what the seed fixes.
    bool Chance(float p) { return std::uniform_real_distribution<float>(0, 1)(rng_) < p; }

private:
    // Both ends are included, so Int(0, 3) has four outcomes.
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    float Real(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

    // The standard fixes this engine's sequence but not how the distributions use it, so a seed
    // may give another crowd with another standard library.
    std::mt19937 rng_;
    std::vector<Vector2> centres_;
};

TEST_F(PhysicsRayFan, RandomCrowdsGiveEveryRayItsOwnHit) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RestartWorld();
        RandomCrowd crowd(seed);
        crowd.Build();
        StepFrames(3);  // bodies move: their tree boxes grow fat and shift
        for (int i = 0; i < 80; ++i) {
            // Both switches are drawn before the query, in separate statements, so the order of
            // draws is fixed. Start overlaps count in about 80 percent of the queries.
            Physics2D::SetQueriesStartInColliders(!crowd.Chance(0.2f));
            Physics2D::SetQueriesHitTriggers(!crowd.Chance(0.3f));
            // The returned names are dropped because no expected answer is known here; the checks
            // are the ones inside CastFan.
            CastFan(crowd.Query());
        }
    }
}

}  // namespace
}  // namespace engine
