/*
 * Draws the frame's UI: it brings every root canvas up to date, then walks the sorting roots and
 * hands each visible graphic the screen transform and its group alpha. One context serves a whole
 * canvas, with its alpha rewritten before each graphic.
 */
#include "engine/ui/CanvasDrawSource.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalker.h"

namespace engine::ui {

void CanvasDrawSource::EnsureInstalled() {
    static CanvasDrawSource source;
    RenderSystem::Get().AddDrawSource(&source);
    if (World* world = World::TryGet())
        RenderSystem::Get().Install(*world);
}

void CanvasDrawSource::Draw(DrawList& list) {
    static std::vector<Canvas*> roots;
    Canvas::ForceUpdateCanvases();
    Canvas::SortingRootsTopFirst(roots);
    // The roots arrive top-most first, so going backwards draws the top one last, over the others.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        Canvas& canvas = **it;
        list.ResetState();
        list.SetSortKey(canvas.DrawKey());
        UiDrawContext context{list, canvas.RootCanvas().WorldToScreen(), 1.0f,
                              canvas.ReferencePixelsPerUnit()};
        WalkCanvas(canvas, &list, [&](Graphic& graphic, const WalkState& state) {
            if (state.group.alpha <= 0.0f || (state.clipped && state.clip.IsEmpty()))
                return;
            context.alpha = state.group.alpha;
            graphic.Draw(context);
        });
    }
    list.ResetState();
}

}  // namespace engine::ui
