/*
 * Collects the graphics under a screen point, canvas by canvas from the top. Each canvas is walked
 * in drawing order, with flag and clip tests ahead of the exact test in the graphic's own frame.
 * Its hits are then appended in reverse, so the last drawn comes first.
 */
#include "engine/ui/UiRaycast.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

const std::string& RaycastResult::Tag() const {
    // Static, so the returned reference outlives the call when there is no object.
    static const std::string kNone;
    return gameObject ? gameObject->Tag() : kNone;
}

void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    static std::vector<Canvas*> roots;
    Canvas::SortingRootsTopFirst(roots);
    static std::vector<RaycastResult> canvasHits;
    for (Canvas* canvas : roots) {
        if (!canvas->Raycasting())
            continue;
        canvas->UpdateCanvasIfStale();
        const Affine2 worldToScreen = canvas->RootCanvas().WorldToScreen();
        canvasHits.clear();
        int depth = 0;
        WalkCanvas(*canvas, nullptr, [&](Graphic& graphic, const WalkState& state) {
            // Counted ahead of the tests, so skipped graphics still use up an index and depth
            // follows drawing order.
            const int own = depth++;
            if (!graphic.RaycastTarget() || !state.group.blocksRaycasts)
                return;
            if (state.clipped && !RectContainsInclusive(state.clip, screenPoint))
                return;
            const Affine2 toScreen = worldToScreen * LocalToWorldAffine(graphic.transform());
            // A transform flattened to zero area, such as a zero scale on one axis, has no inverse
            // to bring the point into local space.
            if (toScreen.Determinant() == 0.0f)
                return;
            if (!graphic.HitsLocalPoint(toScreen.Inverse().Apply(screenPoint)))
                return;
            RaycastResult hit;
            hit.gameObject = &graphic.gameObject();
            hit.graphic = &graphic;
            hit.canvas = canvas;
            hit.screenPosition = screenPoint;
            hit.worldPosition = worldToScreen.Inverse().Apply(screenPoint);
            hit.depth = own;
            canvasHits.push_back(std::move(hit));
        });
        // Later-drawn graphics are on top.
        results.insert(results.end(), canvasHits.rbegin(), canvasHits.rend());
    }
}

}  // namespace engine::ui
