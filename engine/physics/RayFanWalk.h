#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include <box2d/box2d.h>

// Physics-internal: several rays from one point, plus a box around that point, cast through
// Box2D's broad phase in a single walk of its tree.
namespace engine::physics_detail {

// Each ray is shown the leaves that b2DynamicTree::RayCast would show it alone, in the same order
// and with the same clipped input, and its callback's return value clips or ends it just as there.
// The start box is shown the leaves that b2DynamicTree::Query of that box would report.
//
// Why one walk gives the same leaves: Query and RayCast visit the tree depth first with the same
// stack and push order, so the leaves of a Query of a box holding every ray's segment come in an
// order that keeps each ray's own order; every ray runs its own overlap and separating-axis tests
// on each of those leaves, with its clip as it stands at that leaf. A leaf that passes a ray's
// tests also lies under inner nodes that pass them, a node's box holding its children's boxes;
// rounding could only tell otherwise for a ray grazing a box's edge, and the tree's boxes are
// fattened well beyond their shapes, so such a ray misses the shape inside anyway.
template <std::size_t MaxRays>
class RayFanWalk {
public:
    // Up to MaxRays segment ends; rays beyond are ignored.
    RayFanWalk(const b2BroadPhase& broadPhase, b2Vec2 from, std::span<const b2Vec2> ends)
        : broadPhase_(broadPhase), from_(from), rayCount_(std::min(ends.size(), MaxRays)) {
        for (std::size_t i = 0; i < rayCount_; ++i)
            rays_[i] = Ray(from, ends[i]);
    }

    // onRay(ray index, const b2RayCastInput&, proxyId) -> float, as b2DynamicTree::RayCast's
    // callback; onStart(proxyId) for the start box's leaves (none without a start box).
    template <class OnRay, class OnStart>
    void Run(const b2AABB* startBox, OnRay&& onRay, OnStart&& onStart) {
        if (rayCount_ == 0 && startBox == nullptr)
            return;
        Visitor<OnRay, OnStart> visitor{*this, startBox, onRay, onStart};
        broadPhase_.Query(&visitor, Bounds(startBox));
    }

private:
    struct Ray {
        b2Vec2 to{0.0f, 0.0f};
        b2Vec2 across{0.0f, 0.0f};  // perpendicular to the ray, unit length
        b2Vec2 acrossAbs{0.0f, 0.0f};
        float maxFraction = 1.0f;
        b2AABB segment{};
        bool ended = false;

        Ray() = default;
        Ray(b2Vec2 from, b2Vec2 end) : to(end) {
            b2Vec2 r = end - from;
            r.Normalize();
            across = b2Cross(1.0f, r);
            acrossAbs = b2Abs(across);
            Clip(from, maxFraction);
        }

        void Clip(b2Vec2 from, float fraction) {
            maxFraction = fraction;
            const b2Vec2 t = from + maxFraction * (to - from);
            segment.lowerBound = b2Min(from, t);
            segment.upperBound = b2Max(from, t);
        }

        bool Reaches(b2Vec2 from, const b2AABB& box) const {
            if (!b2TestOverlap(box, segment))
                return false;
            const b2Vec2 c = box.GetCenter();
            const b2Vec2 h = box.GetExtents();
            const float separation = b2Abs(b2Dot(across, from - c)) - b2Dot(acrossAbs, h);
            return separation <= 0.0f;
        }
    };

    template <class OnRay, class OnStart>
    struct Visitor {
        RayFanWalk& walk;
        const b2AABB* startBox;
        OnRay& onRay;
        OnStart& onStart;

        bool QueryCallback(int proxyId) {
            const b2AABB& box = walk.broadPhase_.GetFatAABB(proxyId);
            if (startBox != nullptr && b2TestOverlap(box, *startBox))
                onStart(proxyId);
            bool anyLeft = startBox != nullptr;
            for (std::size_t i = 0; i < walk.rayCount_; ++i) {
                Ray& ray = walk.rays_[i];
                if (!ray.ended && ray.Reaches(walk.from_, box))
                    walk.Offer(i, proxyId, onRay);
                anyLeft = anyLeft || !ray.ended;
            }
            return anyLeft;
        }
    };

    template <class OnRay>
    void Offer(std::size_t index, int proxyId, OnRay& onRay) {
        Ray& ray = rays_[index];
        b2RayCastInput input;
        input.p1 = from_;
        input.p2 = ray.to;
        input.maxFraction = ray.maxFraction;
        const float value = onRay(index, static_cast<const b2RayCastInput&>(input), proxyId);
        if (value == 0.0f) {
            ray.ended = true;
        } else if (value > 0.0f) {
            ray.Clip(from_, value);
        }
    }

    b2AABB Bounds(const b2AABB* startBox) const {
        b2AABB box = startBox != nullptr ? *startBox : rays_[0].segment;
        for (std::size_t i = 0; i < rayCount_; ++i)
            box.Combine(rays_[i].segment);
        return box;
    }

    const b2BroadPhase& broadPhase_;
    b2Vec2 from_;
    std::size_t rayCount_;
    std::array<Ray, MaxRays> rays_;
};

}  // namespace engine::physics_detail
