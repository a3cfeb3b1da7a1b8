#pragma once

#include <span>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class World;

// Whether one query hits trigger colliders: as the global switch says, always, or never.
enum class QueryTriggers { UseGlobal, Hit, Ignore };

// The 2D physics world as game code sees it: settings, the layer collision matrix and queries.
//
// Queries take world units and a layer mask (bit n = layer n), look at the colliders as they
// were placed for the last physics step (or by the last SyncTransforms), write into buffers the
// caller owns and never allocate. Directions need not be unit length; a zero direction or a
// distance of 0 only finds what overlaps the start. Distances are capped at kMaxQueryDistance.
//
// Start overlaps: while QueriesStartInColliders is on (the default), a collider that already
// contains a ray's origin, or overlaps a cast circle at its origin, is reported at distance 0
// (fraction 0, point = the origin, normal = the opposite of the direction). The area scans that
// sweep circles out from a centre rely on this to see what sits on the centre itself.
//
// Results of the *All queries are sorted by distance (ties by collider creation order); each
// collider appears once, with its nearest hit. When the buffer is too small the nearest hits
// are the ones kept. Circle casts stop within Box2D's contact slop (about 0.085 units) of the
// exact touching distance.
class Physics2D {
public:
    static constexpr float kMaxQueryDistance = 100000.0f;

    // ---------------------------------------------------------------- settings
    // World gravity in units per second squared; zero by default (the game is top-down).
    static Vector2 Gravity();
    static void SetGravity(Vector2 gravity);
    // Whether colliders on layers a and b touch at all (both directions); every pair by default.
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool GetLayerCollision(int layerA, int layerB);
    // On by default.
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool report);
    // Every setting above back to its default (tests).
    static void ResetSettings();

    // Attaches the physics system to the world now. Without this call it attaches itself at the
    // next frame start after the first body or collider appears, which is always in time for
    // the next physics step.
    static void Attach(World& world);
    // Moves bodies and static colliders to where their transforms are now, so queries made
    // before the next physics step see transforms moved since the last one.
    static void SyncTransforms();

    // ---------------------------------------------------------------- queries
    // The nearest hit along the ray; false (and `hit` cleared) when nothing is hit.
    static bool Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, RaycastHit2D& hit,
                        QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Rays from one origin along each of `directions` in a single pass: hits[i] is what Raycast
    // along directions[i] gives. Returns how many rays hit; rays without room in `hits` are not cast.
    static int RaycastFan(Vector2 origin, std::span<const Vector2> directions, float distance, int layerMask,
                          std::span<RaycastHit2D> hits, QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                          std::span<RaycastHit2D> results, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // A circle of `radius` swept from `origin` along the direction; a radius of 0 is a ray.
    static bool CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                           RaycastHit2D& hit, QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             std::span<RaycastHit2D> results,
                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Colliders touching or inside the circle; the single form returns the first created.
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask,
                                     QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapCircleAll(Vector2 point, float radius, int layerMask, std::span<Collider2D*> results,
                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    // A collider with an inside (circle, box, polygon; never an edge) containing the point.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask,
                                    QueryTriggers triggers = QueryTriggers::UseGlobal);
};

}  // namespace engine
