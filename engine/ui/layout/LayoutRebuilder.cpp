#include "engine/ui/layout/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {
namespace {
void CollectActive(RectTransform& rect, std::vector<RectTransform*>& out) {
    out.push_back(&rect);
    for (Transform* child : rect.transform().Children()) {
        if (!child->gameObject().ActiveSelf())
            continue;
        if (RectTransform* childRect = RectOf(*child))
            CollectActive(*childRect, out);
    }
}

template <class T, class Fn>
void ForEachEnabled(RectTransform& rect, Fn&& fn) {
    for (const auto& component : rect.gameObject().Components()) {
        if (!component->IsAlive() || !component->Enabled())
            continue;
        if (auto* typed = dynamic_cast<T*>(component.get()))
            fn(*typed);
    }
}

void CalculateInputs(const std::vector<RectTransform*>& order, bool horizontal) {
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        ForEachEnabled<LayoutSource>(**it, [horizontal](LayoutSource& source) {
            if (horizontal)
                source.CalculateLayoutInputHorizontal();
            else
                source.CalculateLayoutInputVertical();
        });
    }
}

void SetLayouts(const std::vector<RectTransform*>& order, bool horizontal) {
    for (RectTransform* rect : order) {
        for (const bool ownRect : {true, false}) {
            ForEachEnabled<LayoutController>(*rect, [horizontal, ownRect](LayoutController& controller) {
                if (controller.ControlsOwnRect() != ownRect)
                    return;
                if (horizontal)
                    controller.SetLayoutHorizontal();
                else
                    controller.SetLayoutVertical();
            });
        }
    }
}
}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    // Layout never re-enters itself, so one scratch list serves every call without allocating.
    static std::vector<RectTransform*> order;
    order.clear();
    if (!root.gameObject().ActiveInHierarchy())
        return;
    CollectActive(root, order);
    CalculateInputs(order, true);
    SetLayouts(order, true);
    CalculateInputs(order, false);
    SetLayouts(order, false);
}

}  // namespace engine::ui
