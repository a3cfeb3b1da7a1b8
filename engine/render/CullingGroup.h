#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Bounds.h"

namespace engine {

class Camera;

struct CullingGroupEvent {
    int index = 0;
    bool isVisible = false;
    bool wasVisible = false;
    bool HasBecomeVisible() const { return isVisible && !wasVisible; }
    bool HasBecomeInvisible() const { return !isVisible && wasVisible; }
};

// Bounding spheres whose visibility to a camera is tested once a frame (in the render phase,
// before drawing); a change of a sphere calls OnStateChanged. Spheres start invisible, so the
// first test reports every sphere in view. The group keeps its own copy of the spheres; change
// them with SetSphere. Without a target camera the main camera is used.
class CullingGroup {
public:
    CullingGroup();
    ~CullingGroup();
    CullingGroup(const CullingGroup&) = delete;
    CullingGroup& operator=(const CullingGroup&) = delete;

    std::function<void(const CullingGroupEvent&)> OnStateChanged;

    void SetTargetCamera(Camera* camera) { camera_ = camera; }
    void SetBoundingSpheres(std::vector<BoundingSphere> spheres);
    // Only the first `count` spheres are tested (clamped to the spheres given).
    void SetBoundingSphereCount(int count);
    void SetSphere(int index, const BoundingSphere& sphere);
    int SphereCount() const { return count_; }
    bool IsVisible(int index) const;
    // Stops testing; the group can be reused by setting spheres again.
    void Dispose();

    // Tests every live group (the render system calls it).
    static void UpdateAll();

private:
    void Update();

    Ref<Camera> camera_;
    std::vector<BoundingSphere> spheres_;
    std::vector<bool> visible_;
    int count_ = 0;
};

}  // namespace engine
