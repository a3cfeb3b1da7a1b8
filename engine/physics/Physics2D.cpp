/*
 * Answers ray, circle cast and overlap queries against the Box2D world. A query builds a
 * QueryFilter and, for casts, a Sweep; it then gathers candidate fixtures from the broad phase,
 * tests them exactly and offers what passes to a BestResults laid over the output buffer. Raycast
 * and RaycastFan go through NearestFanHits, which walks the tree once for several rays; the other
 * casts go through CastAll, and both must give the same nearest hit. Two query settings live here
 * as shared state, while gravity, layer collisions and syncing are forwarded to PhysicsWorld.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <box2d/box2d.h>

#include "engine/physics/B2Conversions.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureQueries.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/QueryResults.h"
#include "engine/physics/RayFanWalk.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/util/Log.h"

namespace engine {

using physics_detail::BestResults;
using physics_detail::ColliderOf;
using physics_detail::ToB2;

namespace {

// hitTriggers is read when a QueryFilter is built and matters only under UseGlobal;
// startInColliders is read while a cast runs and has no per-query override.
struct QuerySettings {
    bool hitTriggers = true;
    bool startInColliders = true;
};
QuerySettings settings;

// Which fixtures a query may report.
struct QueryFilter {
    int layerMask;
    bool hitTriggers;

    QueryFilter(int mask, QueryTriggers triggers)
        : layerMask(mask),
          hitTriggers(triggers == QueryTriggers::UseGlobal ? settings.hitTriggers
                                                           : triggers == QueryTriggers::Hit) {}

    // Gives the fixture's collider, or null when the query must ignore it. A collider with several
    // fixtures can be accepted once for each of them.
    Collider2D* Accept(const b2Fixture* fixture) const {
        Collider2D* collider = ColliderOf(fixture);
        // IsAlive comes first, so the game object of a dead collider is not asked for its layer.
        if (!collider->IsAlive() || !LayerMask::Contains(layerMask, collider->gameObject().Layer()))
            return nullptr;
        if (fixture->IsSensor() && !hitTriggers)
            return nullptr;
        return collider;
    }
};

// Nearest first, with ties going to the lower InstanceId so that the order does not depend on how
// the tree is walked. Hits at distance 2 from ids 9 and 5 rank 5, then 9. The distances are
// compared exactly because a tolerance would make the ordering inconsistent.
bool HitLess(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.distance != b.distance)
        return a.distance < b.distance;
    return a.collider->InstanceId() < b.collider->InstanceId();
}

bool CreatedEarlier(const Collider2D* a, const Collider2D* b) {
    return a->InstanceId() < b->InstanceId();
}

using HitResults = BestResults<RaycastHit2D, bool (*)(const RaycastHit2D&, const RaycastHit2D&),
                               const Collider2D* (*)(const RaycastHit2D&)>;
using ColliderResults = BestResults<Collider2D*, bool (*)(const Collider2D*, const Collider2D*),
                                    const Collider2D* (*)(Collider2D* const&)>;

// Works over the caller's `out`, which must outlive the results. The lambda tells them which
// collider a hit belongs to.
HitResults MakeHitResults(std::span<RaycastHit2D> out) {
    return HitResults(out, &HitLess, [](const RaycastHit2D& h) -> const Collider2D* { return h.collider; });
}

ColliderResults MakeColliderResults(std::span<Collider2D*> out) {
    return ColliderResults(out, &CreatedEarlier, [](Collider2D* const& c) -> const Collider2D* { return c; });
}

RaycastHit2D MakeHit(Collider2D& collider, Vector2 point, Vector2 normal, Vector2 centroid, float distance,
                     float fraction) {
    RaycastHit2D hit;
    hit.collider = &collider;
    hit.gameObject = &collider.gameObject();
    hit.rigidbody = collider.AttachedRigidbody();
    // A collider without a rigid body leaves both body fields null.
    hit.rigidbodyObject = hit.rigidbody ? &hit.rigidbody->gameObject() : nullptr;
    hit.point = point;
    hit.normal = normal;
    hit.centroid = centroid;
    hit.distance = distance;
    hit.fraction = fraction;
    return hit;
}

// A query's direction and length after the rules of Physics2D.h: a unit direction (or zero) and
// a distance within 0..kMaxQueryDistance, zero without a direction. Sweeps too short for Box2D
// to cast only look at the start.
struct Sweep {
    static constexpr float kShortest = 1e-4f;

    Vector2 origin;
    Vector2 direction;
    float distance;

    // Direction (3, 4) with length 10 becomes (0.6, 0.8) and, if the maximum allows it, distance
    // 10, so End is the origin plus (6, 8). A negative or NaN length fails the comparison and
    // gives distance 0; an infinite one is cut to the maximum.
    Sweep(Vector2 from, Vector2 dir, float length) : origin(from), direction(dir.Normalized()) {
        const bool usable = direction != Vector2::Zero() && length > kShortest;
        distance = usable ? std::min(length, Physics2D::kMaxQueryDistance) : 0.0f;
    }
    Vector2 End() const { return origin + direction * distance; }
    bool Moves() const { return distance > 0.0f; }
    // Checks the origin alone, since the constructor has already brought the length into range.
    bool Valid() const { return std::isfinite(origin.x) && std::isfinite(origin.y); }
};

// The box in metres around a circle moved from a to b. Min and max are needed because b may lie on
// any side of a; the slop keeps shapes that merely touch among the candidates. Passing the same
// point twice gives the box of a circle at rest.
b2AABB BoundsOf(Vector2 a, Vector2 b, float radius) {
    const float margin = ToMetres(radius) + b2_linearSlop;
    const b2Vec2 pa = ToB2(a);
    const b2Vec2 pb = ToB2(b);
    b2AABB box;
    box.lowerBound = {std::min(pa.x, pb.x) - margin, std::min(pa.y, pb.y) - margin};
    box.upperBound = {std::max(pa.x, pb.x) + margin, std::max(pa.y, pb.y) + margin};
    return box;
}

// Calls fn for fixtures whose broad-phase box overlaps `box`. Those boxes are larger than the
// shapes, so fn gets candidates only and has to do the exact test itself.
template <class Fn>
void ForEachFixtureNear(b2AABB box, Fn&& fn) {
    struct Callback : b2QueryCallback {
        Fn& fn;
        explicit Callback(Fn& f) : fn(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            fn(*fixture);
            // True keeps the query going; false would end it at this fixture.
            return true;
        }
    } callback(fn);
    PhysicsWorld::Instance().Box2D().QueryAABB(&callback, box);
}

// A collider that the sweep starts in is a hit at distance 0.
void OfferStartOverlap(const b2Fixture& fixture, const Sweep& sweep, float radius, const QueryFilter& filter,
                       HitResults& results) {
    Collider2D* collider = filter.Accept(&fixture);
    if (!collider)
        return;
    // The two tests differ on edges: a circle can overlap an edge, but a bare point is never
    // inside one.
    const bool overlaps = radius > 0.0f ? physics_detail::FixtureOverlapsCircle(fixture, sweep.origin, radius)
                                        : physics_detail::FixtureContainsPoint(fixture, sweep.origin);
    // Nothing has been travelled yet, so the origin serves as point and centroid, and the normal
    // faces back along the sweep: direction (1, 0) gives (-1, 0).
    if (overlaps)
        results.Offer(MakeHit(*collider, sweep.origin, -sweep.direction, sweep.origin, 0.0f, 0.0f));
}

void OfferStartOverlaps(const Sweep& sweep, float radius, const QueryFilter& filter, HitResults& results) {
    if (!settings.startInColliders)
        return;
    ForEachFixtureNear(BoundsOf(sweep.origin, sweep.origin, radius), [&](const b2Fixture& fixture) {
        OfferStartOverlap(fixture, sweep, radius, filter, results);
    });
}

// One fixture that the ray meets at `fraction`; returns how the ray goes on, as Box2D's ray
// callbacks do (-1 ignores the fixture).
float OfferRayHit(const b2Fixture& fixture, b2Vec2 point, b2Vec2 normal, float fraction, const Sweep& sweep,
                  const QueryFilter& filter, HitResults& results) {
    Collider2D* collider = filter.Accept(&fixture);
    if (!collider)
        return -1.0f;
    const Vector2 at = physics_detail::FromB2(point);
    // A ray has no width, so the point is also the centroid. A fraction of 0.25 on a sweep of 8
    // gives distance 2.
    results.Offer(MakeHit(*collider, at, {normal.x, normal.y}, at, fraction * sweep.distance, fraction));
    // Once the buffer is full nothing beyond its worst hit can get in: shorten the ray.
    return results.Full() ? results.Worst().fraction : 1.0f;
}

void OfferRayHits(const Sweep& sweep, const QueryFilter& filter, HitResults& results) {
    // Box2D's tree asserts that a ray has a length, so a sweep that goes nowhere must not reach
    // it.
    if (!sweep.Moves())
        return;
    struct Callback : b2RayCastCallback {
        const Sweep& sweep;
        const QueryFilter& filter;
        HitResults& results;
        Callback(const Sweep& s, const QueryFilter& f, HitResults& r) : sweep(s), filter(f), results(r) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            return OfferRayHit(*fixture, point, normal, fraction, sweep, filter, results);
        }
    } callback(sweep, filter, results);
    // Box2D reports fixtures in no particular order; the ranking comes from the results.
    PhysicsWorld::Instance().Box2D().RayCast(&callback, ToB2(sweep.origin), ToB2(sweep.End()));
}

void OfferCircleHits(const Sweep& sweep, float radius, const QueryFilter& filter, HitResults& results) {
    if (!sweep.Moves())
        return;
    const Vector2 translation = sweep.direction * sweep.distance;
    // The box spans the whole sweep. For a diagonal one it also holds fixtures far from the path,
    // which CastCircleAgainst turns down.
    ForEachFixtureNear(BoundsOf(sweep.origin, sweep.End(), radius), [&](const b2Fixture& fixture) {
        Collider2D* collider = filter.Accept(&fixture);
        if (!collider)
            return;
        const auto contact = physics_detail::CastCircleAgainst(fixture, sweep.origin, radius, translation);
        if (!contact)
            return;
        const float distance = contact->fraction * sweep.distance;
        // The centroid is the circle's centre at the moment of contact, while contact->point lies
        // on the surface that was hit.
        results.Offer(MakeHit(*collider, contact->point, contact->normal,
                              sweep.origin + sweep.direction * distance, distance, contact->fraction));
    });
}

// The shared path of the casts that want several hits or have a radius. Returns how many hits were
// kept, at most out.size().
int CastAll(const Sweep& sweep, float radius, const QueryFilter& filter, std::span<RaycastHit2D> out) {
    HitResults results = MakeHitResults(out);
    if (!sweep.Valid() || out.empty())
        return 0;
    // A negative, infinite or NaN radius becomes 0, which makes the cast a plain ray below.
    const float castRadius = std::isfinite(radius) ? std::max(0.0f, radius) : 0.0f;
    // Start overlaps are offered before the sweep's own hits. NearestFanHits relies on this order
    // to reach the same answer, so change them together.
    OfferStartOverlaps(sweep, castRadius, filter, results);
    if (castRadius > 0.0f) {
        OfferCircleHits(sweep, castRadius, filter, results);
    } else {
        OfferRayHits(sweep, filter, results);
    }
    return results.Finish();
}

int CastAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
            std::span<RaycastHit2D> out, QueryTriggers triggers) {
    return CastAll(Sweep(origin, direction, distance), radius, QueryFilter(layerMask, triggers), out);
}

bool CastFirst(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
               RaycastHit2D& hit, QueryTriggers triggers) {
    // With room for one hit, the results keep only the nearest.
    RaycastHit2D nearest;
    const int count =
        CastAll(origin, radius, direction, distance, layerMask, std::span(&nearest, 1), triggers);
    // A miss clears `hit`, so the caller does not keep one from an earlier query.
    hit = count > 0 ? nearest : RaycastHit2D{};
    return count > 0;
}

// Rays of a fan walked together; wider fans take several walks.
constexpr std::size_t kFanChunk = 8;

// The nearest hit of each ray of a fan, as CastFirst finds it ray by ray, from one walk of the tree.
//
// Each ray first goes through its hits as if nothing contained the origin. What CastFirst does
// differently with a start overlap S (the earliest created one: all sit at distance 0) only
// depends on the ray's first accepted hit F, which is the same either way: S is offered first,
// F replaces it only when nearer (a 0 distance and an earlier collider) and the ray then goes on
// exactly as it did from F without S; otherwise F ends the ray and S is the answer.
template <std::size_t MaxRays>
class NearestFanHits {
public:
    NearestFanHits(Vector2 origin, std::span<const Vector2> directions, float distance,
                   const QueryFilter& filter)
        : startSweep_(origin, Vector2::Zero(), 0.0f),
          filter_(filter),
          count_(std::min(directions.size(), MaxRays)) {
        // Only the sweep is assigned. Each ray's results were built over the address of its own
        // `nearest`, so replacing the whole FanRay would tie them to another object.
        for (std::size_t i = 0; i < count_; ++i)
            rays_[i].sweep = Sweep(origin, directions[i], distance);
    }
    // A copy's results would still refer to the hit slots of the object it came from.
    NearestFanHits(const NearestFanHits&) = delete;
    NearestFanHits& operator=(const NearestFanHits&) = delete;

    // hits[i] for directions[i], up to MaxRays of them; returns how many hit.
    int Write(std::span<RaycastHit2D> hits) {
        if (!startSweep_.Valid()) {
            // Clears the slots this fan answers for, as a miss would, and leaves any after them
            // alone.
            std::fill(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(count_), RaycastHit2D{});
            return 0;
        }
        // Fills the rays' hits and startHit_, both of which Answer reads, so it has to run first.
        Walk();
        int found = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            hits[i] = Answer(rays_[i]);
            found += hits[i] ? 1 : 0;
        }
        return found;
    }

private:
    struct FanRay {
        Sweep sweep{{}, {}, 0.0f};
        RaycastHit2D nearest;  // its own hits, none containing the origin
        HitResults results = MakeHitResults(std::span(&nearest, 1));
        RaycastHit2D first;  // the first hit accepted
        bool alone = false;  // an end out of float range: cast by itself
    };

    // Packs the rays that can be walked into `ends` and `walking`, then runs them through the tree
    // together. Both arrays share an index: if ray 1 of rays 0, 1 and 2 does not move, entry 1 is
    // ray 2.
    void Walk() {
        std::array<b2Vec2, MaxRays> ends;
        std::array<FanRay*, MaxRays> walking;
        std::size_t walkingCount = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            FanRay& ray = rays_[i];
            const Vector2 end = ray.sweep.End();
            ray.alone = !std::isfinite(end.x) || !std::isfinite(end.y);
            // Skipped rays still get an answer: a lone one from CastAll, a still one from the
            // start overlap if there is one.
            if (ray.alone || !ray.sweep.Moves())
                continue;
            ends[walkingCount] = ToB2(end);
            walking[walkingCount++] = &ray;
        }
        // Box2D stores a b2FixtureProxy as the user data of each broad-phase proxy, which leads
        // from a tree leaf to its fixture and child shape.
        const b2BroadPhase& broadPhase = PhysicsWorld::Instance().Box2D().GetContactManager().m_broadPhase;
        const auto fixtureOf = [&](int proxyId) -> const b2FixtureProxy& {
            return *static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        };
        const Vector2 origin = startSweep_.origin;
        const b2AABB startBox = BoundsOf(origin, origin, 0.0f);
        physics_detail::RayFanWalk<MaxRays> walk(broadPhase, ToB2(origin),
                                                 std::span(ends.data(), walkingCount));
        // Without a start box startHit_ stays empty, and Answer then gives each walked ray its own
        // nearest hit.
        walk.Run(
            settings.startInColliders ? &startBox : nullptr,
            [&](std::size_t index, const b2RayCastInput& input, int proxyId) {
                const b2FixtureProxy& proxy = fixtureOf(proxyId);
                return OfferLeaf(*walking[index], *proxy.fixture, input, proxy.childIndex);
            },
            [&](int proxyId) {
                // startSweep_ has no direction, so this hit's normal is not usable yet; Answer
                // sets it for each ray.
                OfferStartOverlap(*fixtureOf(proxyId).fixture, startSweep_, 0.0f, filter_, start_);
            });
    }

    // What b2World::RayCast's wrapper does with a leaf, then OfferRayHits' callback.
    float OfferLeaf(FanRay& ray, const b2Fixture& fixture, const b2RayCastInput& input,
                    int childIndex) const {
        b2RayCastOutput output;
        // A miss returns the current maximum, which leaves the ray's length as it was.
        if (!fixture.RayCast(&output, input, childIndex))
            return input.maxFraction;
        const float fraction = output.fraction;
        // With p1 (0, 0), p2 (8, 0) and fraction 0.25 this gives (2, 0).
        const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
        const float next =
            OfferRayHit(fixture, point, output.normal, fraction, ray.sweep, filter_, ray.results);
        // If the filter refused the fixture, `nearest` is still empty and so `first` stays empty
        // too. Once set, it is kept even when a nearer hit replaces `nearest`.
        if (!ray.first)
            ray.first = ray.nearest;
        return next;
    }

    // Chooses between a ray's own nearest hit and the start overlap shared by the fan.
    RaycastHit2D Answer(const FanRay& ray) const {
        if (ray.alone) {
            RaycastHit2D hit;
            // CastAll looks for start overlaps itself, so its result needs no merging with
            // startHit_.
            return CastAll(ray.sweep, 0.0f, filter_, std::span(&hit, 1)) > 0 ? hit : RaycastHit2D{};
        }
        // With a start overlap of id 7, a first hit at distance 0 from id 3 ranks before it and
        // the ray's own result stands. A first hit at distance 2 ranks after it, so the start
        // overlap is the answer.
        if (!startHit_ || (ray.first && HitLess(ray.first, startHit_)))
            return ray.nearest;
        RaycastHit2D hit = startHit_;
        // The copy gets the normal that OfferStartOverlap would have made for this ray's
        // direction.
        hit.normal = -ray.sweep.direction;
        return hit;
    }

    Sweep startSweep_;  // the origin, going nowhere
    // Held by reference, so the caller's filter must outlive this object.
    const QueryFilter& filter_;
    std::size_t count_;
    std::array<FanRay, MaxRays> rays_;
    RaycastHit2D startHit_;  // the earliest created collider holding the origin
    // All offers here have distance 0, so HitLess ranks them by InstanceId and the single slot
    // ends up with the lowest.
    HitResults start_ = MakeHitResults(std::span(&startHit_, 1));
};

}  // namespace

// ---------------------------------------------------------------- settings

Vector2 Physics2D::Gravity() {
    return PhysicsWorld::Instance().Gravity();
}

void Physics2D::SetGravity(Vector2 gravity) {
    PhysicsWorld::Instance().SetGravity(gravity);
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    PhysicsWorld::Instance().SetLayerCollision(layerA, layerB, collide);
}

bool Physics2D::GetLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Instance().GetLayerCollision(layerA, layerB);
}

bool Physics2D::QueriesHitTriggers() {
    return settings.hitTriggers;
}

// Affects queries that pass UseGlobal; the other QueryTriggers values decide for themselves.
void Physics2D::SetQueriesHitTriggers(bool hit) {
    settings.hitTriggers = hit;
}

bool Physics2D::QueriesStartInColliders() {
    return settings.startInColliders;
}

void Physics2D::SetQueriesStartInColliders(bool report) {
    settings.startInColliders = report;
}

void Physics2D::ResetSettings() {
    // Brings back the member defaults, both true; the world's own settings are reset separately.
    settings = {};
    PhysicsWorld::Instance().ResetSettings();
}

void Physics2D::Attach(World& world) {
    PhysicsWorld::Instance().AttachTo(world);
}

void Physics2D::SyncTransforms() {
    PhysicsWorld::Instance().SyncTransforms();
}

// ---------------------------------------------------------------- queries

bool Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, RaycastHit2D& hit,
                        QueryTriggers triggers) {
    // A named local, because NearestFanHits keeps a reference to it.
    const QueryFilter filter(layerMask, triggers);
    // A fan of one ray, so a single ray and a wide fan follow the same rules.
    NearestFanHits<1> ray(origin, std::span(&direction, 1), distance, filter);
    return ray.Write(std::span(&hit, 1)) > 0;
}

int Physics2D::RaycastFan(Vector2 origin, std::span<const Vector2> directions, float distance, int layerMask,
                          std::span<RaycastHit2D> hits, QueryTriggers triggers) {
    // hits[i] belongs to directions[i], so rays without a slot are dropped from the end. Spare
    // slots beyond the directions are not written.
    if (hits.size() < directions.size()) {
        Log::Warning("RaycastFan: room for " + std::to_string(hits.size()) + " hits, not " +
                     std::to_string(directions.size()) + ": only the first rays are cast");
        directions = directions.first(hits.size());
    }
    const QueryFilter filter(layerMask, triggers);
    int found = 0;
    // Twenty rays are walked as 8, 8 and 4. Each walk gets the matching part of `hits`, which
    // keeps the indices aligned.
    for (std::size_t first = 0; first < directions.size(); first += kFanChunk) {
        const std::size_t count = std::min(kFanChunk, directions.size() - first);
        NearestFanHits<kFanChunk> fan(origin, directions.subspan(first, count), distance, filter);
        found += fan.Write(hits.subspan(first, count));
    }
    return found;
}

int Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results, QueryTriggers triggers) {
    // Radius 0 sends CastAll down its ray branch.
    return CastAll(origin, 0.0f, direction, distance, layerMask, results, triggers);
}

bool Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                           RaycastHit2D& hit, QueryTriggers triggers) {
    return CastFirst(origin, radius, direction, distance, layerMask, hit, triggers);
}

int Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             std::span<RaycastHit2D> results, QueryTriggers triggers) {
    return CastAll(origin, radius, direction, distance, layerMask, results, triggers);
}

int Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results,
                                QueryTriggers triggers) {
    const QueryFilter filter(layerMask, triggers);
    ColliderResults found = MakeColliderResults(results);
    // A negative or NaN radius becomes 0, which tests the point itself and can still find an edge
    // it lies on.
    const float r = std::max(0.0f, radius);
    // Colliders are ranked by InstanceId, not by how near they are to the point.
    ForEachFixtureNear(BoundsOf(point, point, r), [&](const b2Fixture& fixture) {
        Collider2D* collider = filter.Accept(&fixture);
        if (collider && physics_detail::FixtureOverlapsCircle(fixture, point, r))
            found.Offer(collider);
    });
    return found.Finish();
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask, QueryTriggers triggers) {
    Collider2D* first = nullptr;
    // One slot is enough: it receives the earliest created collider that overlaps.
    return OverlapCircleAll(point, radius, layerMask, std::span(&first, 1), triggers) > 0 ? first : nullptr;
}

// Differs from OverlapCircle with radius 0 on edges: a point exactly on an edge is found there but
// not here.
Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask, QueryTriggers triggers) {
    const QueryFilter filter(layerMask, triggers);
    Collider2D* first = nullptr;
    ColliderResults found = MakeColliderResults(std::span(&first, 1));
    ForEachFixtureNear(BoundsOf(point, point, 0.0f), [&](const b2Fixture& fixture) {
        Collider2D* collider = filter.Accept(&fixture);
        if (collider && physics_detail::FixtureContainsPoint(fixture, point))
            found.Offer(collider);
    });
    return found.Finish() > 0 ? first : nullptr;
}

}  // namespace engine
