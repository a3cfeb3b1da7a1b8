/*
 * Keeps a registry of enabled cameras and derives the view from the transform, field of view and
 * surface size. Distance and field of view give the visible half-height, which gives the pixels
 * per unit, and WorldToScreenMatrix combines that scale with roll and position. Point conversion
 * and visibility tests go through this matrix or its inverse, computed anew on each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/CreationOrderedList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/util/Log.h"

HOPLIN_REGISTER_COMPONENT(engine::Camera);

namespace engine {
namespace {

CreationOrderedList<Camera>& Registry() {
    static CreationOrderedList<Camera> cameras;
    return cameras;
}

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : Registry().Items()) {
        if (camera->IsAlive() && camera->IsActiveAndEnabled() &&
            camera->gameObject().CompareTag(kMainCameraTag))
            return camera;
    }
    return nullptr;
}

// Hands out a reference, so a caller that enables or disables cameras while iterating should copy
// the list first.
const std::vector<Camera*>& Camera::AllCameras() {
    return Registry().Items();
}

void Camera::SetFieldOfView(float degrees) {
    // The negated range test also rejects NaN, which fails both comparisons.
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log::Warning("Camera field of view must lie between 0 and 180 degrees; kept " +
                     std::to_string(fieldOfView_));
        return;
    }
    fieldOfView_ = degrees;
}

int Camera::ScreenWidth() const {
    return RenderSystem::Get().ScreenWidth();
}

int Camera::ScreenHeight() const {
    return RenderSystem::Get().ScreenHeight();
}

float Camera::Aspect() const {
    return static_cast<float>(ScreenWidth()) / static_cast<float>(std::max(1, ScreenHeight()));
}

float Camera::Distance() const {
    return std::max(kMinimumDistance, std::abs(transform().Position().z));
}

float Camera::OrthographicHalfHeight() const {
    // Field reading writes fieldOfView_ without going through SetFieldOfView, so the clamp here
    // keeps the tangent finite and positive. At 60 degrees and distance 10 the half-height is
    // about 5.77.
    const float fov = std::clamp(fieldOfView_, 0.01f, 179.0f);
    return Distance() * std::tan(fov * 0.5f * kDegreesToRadians);
}

float Camera::PixelsPerUnit() const {
    return static_cast<float>(ScreenHeight()) * 0.5f / OrthographicHalfHeight();
}

float Camera::RollRadians() const {
    return transform().EulerAngles().z * kDegreesToRadians;
}

Affine2 Camera::WorldToScreenMatrix() const {
    const float ppu = PixelsPerUnit();
    // The negative y scale turns y-up world units into y-down pixels, and the offset puts the
    // camera's position at the surface centre.
    const Affine2 toPixels{ppu, 0, 0, -ppu, ScreenWidth() * 0.5f, ScreenHeight() * 0.5f};
    const Vector3 position = transform().Position();
    // The rightmost map applies first: move the camera to the origin, undo its roll, then scale to
    // pixels.
    return toPixels * Affine2::Rotation(-RollRadians()) * Affine2::Translation({-position.x, -position.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = WorldToScreenMatrix().Apply(world.XY());
    return {screen.x, screen.y, world.z - transform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = WorldToScreenMatrix().Inverse().Apply(screen.XY());
    return {world.x, world.y, transform().Position().z + screen.z};
}

Bounds Camera::ViewBounds() const {
    const Affine2 toWorld = WorldToScreenMatrix().Inverse();
    const float w = static_cast<float>(ScreenWidth());
    const float h = static_cast<float>(ScreenHeight());
    const Vector2 first = toWorld.Apply({0, 0});
    // Starting from a real corner with zero extents keeps the world origin out of the box unless
    // it is in view.
    Bounds bounds{{first.x, first.y, 0}, {}};
    for (const Vector2 corner : {Vector2{w, 0}, Vector2{w, h}, Vector2{0, h}}) {
        const Vector2 p = toWorld.Apply(corner);
        bounds.Encapsulate({p.x, p.y, 0});
    }
    return bounds;
}

bool Camera::IsVisible(const Bounds& worldBounds) const {
    return ViewBounds().Intersects2D(worldBounds);
}

bool Camera::IsVisible(const BoundingSphere& sphere) const {
    const Bounds view = ViewBounds();
    // Distance from the sphere's centre to the view rectangle, in the plane.
    const float dx = std::max(0.0f, std::abs(sphere.position.x - view.center.x) - view.extents.x);
    const float dy = std::max(0.0f, std::abs(sphere.position.y - view.center.y) - view.extents.y);
    // Gaps of 3 and 4 with radius 5 give 25 <= 25, so a touching sphere counts as visible.
    return dx * dx + dy * dy <= sphere.radius * sphere.radius;
}

void Camera::OnEnable() {
    Registry().Add(this);
    RenderSystem::Get().Install(World::Get());
}

void Camera::OnDisable() {
    Registry().Remove(this);
}

void Camera::OnDestroy() {
    // The registry holds raw pointers, so a destroyed camera must not stay in it.
    Registry().Remove(this);
}

bool IsVisibleToCamera(const Bounds& worldBounds) {
    const Camera* camera = Camera::Main();
    return camera && camera->IsVisible(worldBounds);
}

}  // namespace engine
