/*
 * Works out the sizes layout uses for an object by asking its live, enabled LayoutSource
 * components. Each size is picked separately, so the minimum may come from one component and the
 * preferred size from another. LayoutSizesOf gets all three in one visit of the components, while
 * the single-size functions make a visit for each property they need. IgnoresLayout visits the
 * same component list for a different question.
 */
#include "engine/ui/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine::ui {
namespace {
// One property's answer so far: the largest value among the sources of the highest priority
// that have an opinion (a negative value is none).
template <class Getter>
struct PropertyPick {
    Getter getter;
    float value = 0.0f;
    // Starts at the lowest int so that a source of any priority can give the first opinion.
    int bestPriority = INT_MIN;

    // Sources may come in any order. If priority 1 offers -1 and two sources of priority 0 offer
    // 40 and 60, the result is 60. If priority 1 offers 30 instead, the result is 30, even though
    // it is smaller.
    void Offer(const LayoutSource& source, int priority) {
        if (priority < bestPriority)
            return;
        const float property = getter(source);
        // Leaves bestPriority alone, so a high-priority source without an opinion doesn't block
        // lower ones. Zero counts as an opinion.
        if (property < 0.0f)
            return;
        if (priority > bestPriority) {
            value = property;
            bestPriority = priority;
        } else if (property > value) {
            value = property;
        }
    }
};

// Offers each source to every pick in turn, reading its priority once. The picks keep separate
// best priorities.
template <class... Getters>
void PickLayoutProperties(const RectTransform& rect, PropertyPick<Getters>&... picks) {
    for (const auto& component : rect.gameObject().Components()) {
        if (!component->IsAlive() || !component->Enabled())
            continue;
        const auto* source = component->As<LayoutSource>();
        if (!source)
            continue;
        const int priority = source->LayoutPriority();
        (picks.Offer(*source, priority), ...);
    }
}

template <class Getter>
float LayoutProperty(const RectTransform& rect, Getter getter) {
    PropertyPick<Getter> pick{getter};
    PickLayoutProperties(rect, pick);
    return pick.value;
}
}  // namespace

LayoutSizes LayoutSizesOf(const RectTransform& rect, Axis axis) {
    const auto pick = [&rect](auto min, auto preferred, auto flexible) {
        PropertyPick<decltype(min)> minPick{min};
        PropertyPick<decltype(preferred)> preferredPick{preferred};
        PropertyPick<decltype(flexible)> flexiblePick{flexible};
        PickLayoutProperties(rect, minPick, preferredPick, flexiblePick);
        // Raises the preferred size to the minimum: a minimum of 80 with a preferred size of 50
        // gives 80 for both. The flexible size is passed on as picked.
        return LayoutSizes{minPick.value, std::max(minPick.value, preferredPick.value), flexiblePick.value};
    };
    if (axis == Axis::Horizontal)
        return pick([](const LayoutSource& s) { return s.MinWidth(); },
                    [](const LayoutSource& s) { return s.PreferredWidth(); },
                    [](const LayoutSource& s) { return s.FlexibleWidth(); });
    return pick([](const LayoutSource& s) { return s.MinHeight(); },
                [](const LayoutSource& s) { return s.PreferredHeight(); },
                [](const LayoutSource& s) { return s.FlexibleHeight(); });
}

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
    // Applies the same floor as LayoutSizesOf, at the cost of a second visit for the minimum, so
    // both ways of asking agree.
    return std::max(MinLayoutSize(rect, axis), preferred);
}

float FlexibleLayoutSize(const RectTransform& rect, Axis axis) {
    return axis == Axis::Horizontal
               ? LayoutProperty(rect, [](const LayoutSource& s) { return s.FlexibleWidth(); })
               : LayoutProperty(rect, [](const LayoutSource& s) { return s.FlexibleHeight(); });
}

// One willing ignorer is enough; others on the object that answer false don't outvote it.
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
