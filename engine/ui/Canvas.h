#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Affine2.h"
#include "engine/render/SortKey.h"
#include "engine/ui/CanvasWalkPlan.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine::ui {

class RectTransform;

enum class CanvasRenderMode : int {
    // Drawn over the world; the canvas's frame is screen pixels (y-up, origin bottom-left), so a
    // rect's world position is its pixel position.
    ScreenSpaceOverlay = 0,
    // Laid out like an overlay but sorted with the world by sorting layer and order, so world
    // sprites can draw over it.
    ScreenSpaceCamera = 1,
    // A rectangle in the world, seen through the main camera (labels and bars over objects).
    WorldSpace = 2,
};
HOPLIN_ENUM(CanvasRenderMode, ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace)

// The root of a UI tree. A screen-space canvas sizes its own rectangle to the screen divided by
// the scale factor (from the CanvasScaler on the object, else its own ScaleFactor) and places
// itself so canvas units times the factor are screen pixels. Canvases lay out their tree once a
// frame before raycasts and again before drawing, each time only when something the layout reads
// has changed since their last pass (see LayoutRebuilder). A canvas inside another one is part of it
// unless it overrides the sorting, when it draws (and takes raycasts) with its own order.
class Canvas : public Component {
    HOPLIN_COMPONENT(Canvas)
public:
    template <class V>
    void Fields(V& v) {
        v("RenderMode", renderMode_);
        v("ScaleFactor", scaleFactor_);
        v("SortingLayerName", sortingLayerName_);
        v("SortingOrder", sortingOrder_);
        v("OverrideSorting", overrideSorting_);
        v("ReferencePixelsPerUnit", referencePixelsPerUnit_);
        v("Raycasting", raycasting_);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    CanvasRenderMode RenderMode() const;
    void SetRenderMode(CanvasRenderMode mode) { renderMode_ = mode; }
    // The factor in use: the scaler's when there is one, else the field (settable).
    float ScaleFactor() const;
    void SetScaleFactor(float factor);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    bool Raycasting() const { return raycasting_; }
    void SetRaycasting(bool value) { raycasting_ = value; }

    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    // Draws and takes raycasts by itself: a root canvas or one that overrides the sorting.
    bool IsSortingRoot() const;
    RectTransform* Rect() const;

    // The canvas's world frame to screen pixels (top-left origin).
    Affine2 WorldToScreen() const;
    // A screen point in the canvas's world frame (for a world-space canvas, on its plane).
    Vector2 ScreenToWorldPoint(Vector2 screenPoint) const;
    Vector2 WorldToScreenPoint(Vector2 worldPoint) const;
    SortKey DrawKey() const;

    // Scaler, screen rectangle and layout, now (the layout pass only when its inputs changed).
    void UpdateCanvas();
    // Once a frame at most (raycasts call it).
    void UpdateCanvasIfStale();

    // Every enabled canvas in enable order.
    static const std::vector<Canvas*>& ActiveCanvases();
    // Updates every root canvas now.
    static void ForceUpdateCanvases();
    // Every sorting root, top-most first.
    static void SortingRootsTopFirst(std::vector<Canvas*>& out);

    // Engine-internal: where the canvas walk keeps its plan of this canvas's tree.
    WalkPlan& CachedWalkPlan() { return walkPlan_; }

private:
    void DriveScreenRect();
    // The nearest canvas above this one, kept until the object structure changes.
    Canvas* ParentCanvas() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    std::string sortingLayerName_ = "Default";
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float referencePixelsPerUnit_ = 100.0f;
    bool raycasting_ = true;
    std::int64_t updatedFrame_ = -1;
    Vector2 drivenScreen_;
    float drivenScale_ = 0.0f;
    LayoutPlan layoutPlan_;
    WalkPlan walkPlan_;
    mutable Canvas* parentCanvas_ = nullptr;
    mutable std::uint64_t parentCanvasVersion_ = 0;
};

}  // namespace engine::ui
