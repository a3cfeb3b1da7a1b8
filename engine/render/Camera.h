#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2.h"
#include "engine/render/Bounds.h"
#include "engine/render/RectF.h"

namespace engine {

// The game's camera. It is a perspective camera looking along +z with a vertical field of view;
// the rig zooms by moving the camera's transform along the view axis. The world is drawn
// orthographically at the z = 0 plane, with a visible half-height of
//     distance * tan(fieldOfView / 2),  distance = |camera z|
// so zooming by distance and drawing as sprites agree at that plane. Screen points are pixels
// of the render surface, origin top-left, y down; z of a screen point is the distance along
// the view axis. A camera rotated about z turns the view with it.
class Camera : public Component {
    HOPLIN_COMPONENT(Camera)
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    // Below this distance the view would collapse to a point; it is held there.
    static constexpr float kMinimumDistance = 0.01f;

    template <class V>
    void Fields(V& v) {
        v("FieldOfView", fieldOfView_);
        v("BackgroundColor", backgroundColor_);
    }

    // The first enabled camera tagged "MainCamera" in creation order; null when none.
    static Camera* Main();
    // Every enabled camera, in creation order.
    static const std::vector<Camera*>& AllCameras();

    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }

    // The render surface (540x960 without a back end).
    int ScreenWidth() const;
    int ScreenHeight() const;
    float Aspect() const;

    float Distance() const;
    float OrthographicHalfHeight() const;
    float OrthographicHalfWidth() const { return OrthographicHalfHeight() * Aspect(); }
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    // Inverse of WorldToScreenPoint: z of the result is the camera's z plus screen z.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Affine2 WorldToScreenMatrix() const;
    // The world rectangle seen at z = 0 (the bounding box when the camera is rotated).
    Bounds ViewBounds() const;
    bool IsVisible(const Bounds& worldBounds) const;
    bool IsVisible(const BoundingSphere& sphere) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float RollRadians() const;

    float fieldOfView_ = 60.0f;
    Color backgroundColor_ = Color::FromBytes(24, 26, 38);
};

// True when the bounds are in the main camera's view (false without a main camera).
bool IsVisibleToCamera(const Bounds& worldBounds);

}  // namespace engine
