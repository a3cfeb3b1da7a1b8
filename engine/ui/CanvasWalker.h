#pragma once

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalkPlan.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine::ui {

// The state of the walk at one object: groups and clips of its ancestors.
struct WalkState {
    GroupState group;
    RectF clip;  // screen pixels; meaningful when clipped
    bool clipped = false;
};

// Visits a sorting root's graphics in drawing order (parents before children, siblings in
// order), skipping inactive objects and canvases that sort on their own. When a draw list is
// given the clips of masks are pushed on it as the walk enters them.
template <class Visit>
class CanvasWalker {
public:
    CanvasWalker(Canvas& root, DrawList* list, Visit& visit)
        : root_(root),
          plan_(WalkPlanOf(root)),
          worldToScreen_(root.RootCanvas().WorldToScreen()),
          list_(list),
          visit_(visit) {}

    void Run() {
        WalkState state;
        if (Transform* parent = root_.transform().Parent())
            state.group = EffectiveGroupState(*parent);
        Walk(0, state);
    }

private:
    void Walk(std::uint32_t index, WalkState state) {
        const WalkNode& node = plan_.nodes[index];
        if (!node.object->ActiveSelf())
            return;
        if (index != 0) {
            const Canvas* nested = node.canvas;
            if (nested && nested->Enabled() && nested->IsSortingRoot())
                return;
        }
        if (const CanvasGroup* group = node.group; group && group->Enabled()) {
            if (!state.group.Add(*group)) {
                state.group = GroupState{};
                state.group.Add(*group);
            }
        }
        const Mask* mask = node.mask;
        const bool hideOwnGraphic = mask && mask->Enabled() && !mask->showMaskGraphic;
        for (std::uint32_t i = node.graphicsBegin; i < node.graphicsEnd; ++i) {
            Graphic* graphic = plan_.graphics[i];
            if (!hideOwnGraphic && graphic->IsAlive() && graphic->Enabled())
                visit_(*graphic, state);
        }
        const bool pushed = EnterClip(node, state);
        for (std::uint32_t child = index + 1; child < node.subtreeEnd; child = plan_.nodes[child].subtreeEnd)
            Walk(child, state);
        if (pushed && list_)
            list_->PopClipRect();
    }

    bool EnterClip(const WalkNode& node, WalkState& state) {
        const bool clips = (node.rectMask && node.rectMask->Enabled()) || (node.mask && node.mask->Enabled());
        if (!clips || !node.rect)
            return false;
        const Affine2 toScreen = worldToScreen_ * LocalToWorldAffine(node.object->transform());
        const RectF bounds = BoundsAfter(toScreen, node.rect->Rect());
        state.clip = state.clipped ? RectF::Intersection(state.clip, bounds) : bounds;
        state.clipped = true;
        if (list_)
            list_->PushClipRect(bounds);
        return true;
    }

    Canvas& root_;
    const WalkPlan& plan_;
    Affine2 worldToScreen_;
    DrawList* list_;
    Visit& visit_;
};

template <class Visit>
void WalkCanvas(Canvas& root, DrawList* list, Visit&& visit) {
    CanvasWalker<std::remove_reference_t<Visit>> walker(root, list, visit);
    walker.Run();
}

}  // namespace engine::ui
