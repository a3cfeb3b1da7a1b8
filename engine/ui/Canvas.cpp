/*
 * Keeps a list of enabled canvases, fits screen-space roots to the screen and runs their layout,
 * and supplies the matrices and sort keys for drawing and picking order. Nested canvases hand
 * render mode, scale and updates to their root, found by climbing cached parent links. An update
 * first sizes the root's rect, then rebuilds the layout, then stamps the frame so that
 * UpdateCanvasIfStale can skip repeats.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/CanvasDrawSource.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Canvas);

namespace {
// Non-owning pointers: OnEnable adds a canvas and OnDisable removes it.
std::vector<Canvas*>& Active() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

Canvas* Canvas::ParentCanvas() const {
    // The cached parent, null included, holds until the structure version changes. The search
    // starts at the transform's parent, so a canvas does not find itself.
    if (parentCanvasVersion_ != GameObject::StructureVersion()) {
        const Transform* parent = transform().Parent();
        parentCanvas_ = parent ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
        parentCanvasVersion_ = GameObject::StructureVersion();
    }
    return parentCanvas_;
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>())
        gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    Active().push_back(this);
    // These resets drop what was remembered from before: the frame stamp no longer matches, and a
    // scale of 0 differs from any positive one, so DriveScreenRect writes the rect again.
    updatedFrame_ = -1;
    drivenScale_ = 0.0f;
    layoutPlan_.lastPass.taken = false;
    CanvasDrawSource::EnsureInstalled();
}

void Canvas::OnDisable() {
    std::erase(Active(), this);
}

const std::vector<Canvas*>& Canvas::ActiveCanvases() {
    return Active();
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = root->ParentCanvas())
        root = parent;
    return *root;
}

bool Canvas::IsSortingRoot() const {
    return overrideSorting_ || IsRootCanvas();
}

CanvasRenderMode Canvas::RenderMode() const {
    // A nested canvas's own renderMode_ is ignored. The cast is there because RootCanvas is not
    // const; the root is only read.
    return IsRootCanvas() ? renderMode_ : const_cast<Canvas*>(this)->RootCanvas().renderMode_;
}

RectTransform* Canvas::Rect() const {
    return gameObject().GetComponent<RectTransform>();
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas())
        return const_cast<Canvas*>(this)->RootCanvas().ScaleFactor();
    if (renderMode_ == CanvasRenderMode::WorldSpace)
        return scaleFactor_;
    // An enabled scaler takes precedence over scaleFactor_, though not in world space.
    const auto* scaler = gameObject().GetComponent<CanvasScaler>();
    if (scaler && scaler->Enabled())
        return scaler->ComputeScaleFactor(ScreenSize());
    // A factor of 0 or less reads as 1 here, because DriveScreenRect divides by the scale.
    return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
}

void Canvas::SetScaleFactor(float factor) {
    scaleFactor_ = factor;
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    // ScaleFactor prefers an enabled scaler, so the factor is stored there too; in the scaler's
    // other modes only scaleFactor_ changes.
    if (scaler && scaler->uiScaleMode == CanvasScaler::ScaleMode::ConstantPixelSize)
        scaler->scaleFactor = factor;
}

Affine2 Canvas::WorldToScreen() const {
    if (RenderMode() == CanvasRenderMode::WorldSpace) {
        if (const Camera* camera = Camera::Main())
            return camera->WorldToScreenMatrix();
    }
    // World y points up and screen y down: on a 1080 high screen, y = 0 maps to 1080 and 1080 to
    // 0. World space without a main camera also ends here.
    return {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, ScreenSize().y};
}

Vector2 Canvas::ScreenToWorldPoint(Vector2 screenPoint) const {
    return WorldToScreen().Inverse().Apply(screenPoint);
}

Vector2 Canvas::WorldToScreenPoint(Vector2 worldPoint) const {
    return WorldToScreen().Apply(worldPoint);
}

SortKey Canvas::DrawKey() const {
    const bool overlay = RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
    SortKey key;
    key.band = overlay ? RenderBand::ScreenOverlay : RenderBand::World;
    // Overlays ignore their sorting layer and are ordered by sortingOrder_, then by instance id.
    key.layer = overlay ? 0 : SortingLayers::PositionOf(sortingLayerName_);
    key.order = sortingOrder_;
    key.tiebreak = InstanceId();
    return key;
}

void Canvas::DriveScreenRect() {
    RectTransform* rect = Rect();
    if (!rect)
        return;
    const Vector2 screen = ScreenSize();
    const float scale = ScaleFactor();
    // While screen and scale stay the same nothing is written, so other changes to the transform
    // are not undone here.
    if (screen == drivenScreen_ && scale == drivenScale_)
        return;
    drivenScreen_ = screen;
    drivenScale_ = scale;
    Transform& t = transform();
    t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, t.Position().z});
    t.SetRotation(Quaternion::Identity());
    t.SetLocalScale({scale, scale, 1.0f});
    rect->SetPivotKeepAnchoredPosition({0.5f, 0.5f});
    // The local position is read after SetPosition above. A 1920 x 1080 screen at scale 2 gets a
    // size of 960 x 540, which the local scale brings back to full size.
    rect->SetDriven({0, 0}, {0, 0}, Xy(t.LocalPosition()), screen / scale);
}

void Canvas::UpdateCanvas() {
    if (!IsRootCanvas()) {
        RootCanvas().UpdateCanvas();
        return;
    }
    // Must come before the layout, which would otherwise work with the old size.
    if (renderMode_ != CanvasRenderMode::WorldSpace)
        DriveScreenRect();
    if (RectTransform* rect = Rect())
        LayoutRebuilder::RebuildLayout(*rect, layoutPlan_);
    updatedFrame_ = Time::FrameCount();
}

void Canvas::UpdateCanvasIfStale() {
    Canvas& root = RootCanvas();
    // Only the root's stamp counts, so canvases under one root share a single update per frame.
    if (root.updatedFrame_ != Time::FrameCount())
        root.UpdateCanvas();
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* canvas : Active()) {
        // Nested canvases are skipped because their root's update covers them; the frame stamp is
        // not consulted.
        if (canvas->IsRootCanvas() && canvas->gameObject().ActiveInHierarchy())
            canvas->UpdateCanvas();
    }
}

// Includes nested canvases that override sorting. The comparison swaps its operands, which puts
// the highest key first.
void Canvas::SortingRootsTopFirst(std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* canvas : Active()) {
        if (canvas->IsSortingRoot() && canvas->gameObject().ActiveInHierarchy())
            out.push_back(canvas);
    }
    // Keys end in the instance id, so no two are equal: a plain sort gives the stable order
    // without the buffer std::stable_sort allocates every frame.
    std::sort(out.begin(), out.end(),
              [](const Canvas* a, const Canvas* b) { return b->DrawKey() < a->DrawKey(); });
}

}  // namespace engine::ui
