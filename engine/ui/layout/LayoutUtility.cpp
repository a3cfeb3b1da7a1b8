#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {
namespace {
template <class Getter>
float LayoutProperty(const RectTransform& rect, Getter getter) {
    float value = 0.0f;
    int bestPriority = INT_MIN;
    for (const auto& component : rect.gameObject().Components()) {
        if (!component->IsAlive() || !component->Enabled())
            continue;
        const auto* source = component->As<LayoutSource>();
        if (!source)
            continue;
        const int priority = source->LayoutPriority();
        if (priority < bestPriority)
            continue;
        const float property = getter(*source);
        if (property < 0.0f)
            continue;
        if (priority > bestPriority) {
            value = property;
            bestPriority = priority;
        } else if (property > value) {
            value = property;
        }
    }
    return value;
}
}  // namespace

float MinLayoutSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? LayoutProperty(rect, [](const LayoutSource& s) { return s.MinWidth(); })
               : LayoutProperty(rect, [](const LayoutSource& s) { return s.MinHeight(); });
}

float PreferredLayoutSize(const RectTransform& rect, Axis axis) {
    const float preferred =
        axis == Axis::Horizontal
            ? LayoutProperty(rect, [](const LayoutSource& s) { return s.PreferredWidth(); })
            : LayoutProperty(rect, [](const LayoutSource& s) { return s.PreferredHeight(); });
    return std::max(MinLayoutSize(rect, axis), preferred);
}

float FlexibleLayoutSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? LayoutProperty(rect, [](const LayoutSource& s) { return s.FlexibleWidth(); })
               : LayoutProperty(rect, [](const LayoutSource& s) { return s.FlexibleHeight(); });
}

bool IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.gameObject().Components()) {
        if (!component->IsAlive() || !component->Enabled())
            continue;
        if (const auto* ignorer = component->As<LayoutIgnorer>(); ignorer && ignorer->IgnoreLayout())
            return true;
    }
    return false;
}

}  // namespace engine::ui
