#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectF.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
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
        : root_(root), worldToScreen_(root.RootCanvas().WorldToScreen()), list_(list), visit_(visit) {}

    void Run() {
        WalkState state;
        if (Transform* parent = root_.transform().Parent())
            state.group = EffectiveGroupState(*parent);
        Walk(root_.transform(), state);
    }

private:
    void Walk(Transform& node, WalkState state) {
        GameObject& object = node.gameObject();
        if (!object.ActiveSelf())
            return;
        if (&node != &root_.transform()) {
            const Canvas* nested = object.GetComponent<Canvas>();
            if (nested && nested->Enabled() && nested->IsSortingRoot())
                return;
        }
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->Enabled()) {
            if (!state.group.Add(*group)) {
                state.group = GroupState{};
                state.group.Add(*group);
            }
        }
        const Mask* mask = object.GetComponent<Mask>();
        const bool hideOwnGraphic = mask && mask->Enabled() && !mask->showMaskGraphic;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && !hideOwnGraphic && graphic->IsAlive() && graphic->Enabled())
                visit_(*graphic, state);
        }
        const bool pushed = EnterClip(object, state);
        for (Transform* child : node.Children())
            Walk(*child, state);
        if (pushed && list_)
            list_->PopClipRect();
    }

    bool EnterClip(GameObject& object, WalkState& state) {
        const auto* rectMask = object.GetComponent<RectMask2D>();
        const auto* mask = object.GetComponent<Mask>();
        const bool clips = (rectMask && rectMask->Enabled()) || (mask && mask->Enabled());
        const RectTransform* rect = object.GetComponent<RectTransform>();
        if (!clips || !rect)
            return false;
        const Affine2 toScreen = worldToScreen_ * LocalToWorldAffine(object.transform());
        const RectF bounds = BoundsAfter(toScreen, rect->Rect());
        state.clip = state.clipped ? RectF::Intersection(state.clip, bounds) : bounds;
        state.clipped = true;
        if (list_)
            list_->PushClipRect(bounds);
        return true;
    }

    Canvas& root_;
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
