/*
 * Flattens a canvas's object tree depth first into an array of nodes and one of graphics, and
 * keeps both on the canvas until the tree's structure version changes. A walk can then jump over a
 * whole subtree by its end index.
 */
#include "engine/ui/CanvasWalkPlan.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {
void Flatten(Transform& node, WalkPlan& plan) {
    GameObject& object = node.gameObject();
    // An index, not a reference, since adding the children may reallocate the array.
    const size_t index = plan.nodes.size();
    WalkNode entry;
    entry.object = &object;
    entry.canvas = object.GetComponent<Canvas>();
    entry.group = object.GetComponent<CanvasGroup>();
    entry.mask = object.GetComponent<Mask>();
    entry.rectMask = object.GetComponent<RectMask2D>();
    entry.rect = object.GetComponent<RectTransform>();
    entry.graphicsBegin = static_cast<std::uint32_t>(plan.graphics.size());
    for (const auto& component : object.Components()) {
        if (auto* graphic = component->As<Graphic>())
            plan.graphics.push_back(graphic);
    }
    entry.graphicsEnd = static_cast<std::uint32_t>(plan.graphics.size());
    plan.nodes.push_back(entry);
    for (Transform* child : node.Children())
        Flatten(*child, plan);
    // Known only once the descendants are in: a node at 3 with two descendants gets 6.
    plan.nodes[index].subtreeEnd = static_cast<std::uint32_t>(plan.nodes.size());
}
}  // namespace

const WalkPlan& WalkPlanOf(Canvas& root) {
    WalkPlan& plan = root.CachedWalkPlan();
    const std::uint64_t version = root.transform().TreeStructureVersion();
    // The empty check builds the first plan even when the version equals the initial 0.
    if (plan.version != version || plan.nodes.empty()) {
        plan.nodes.clear();
        plan.graphics.clear();
        Flatten(root.transform(), plan);
        plan.version = version;
    }
    return plan;
}

}  // namespace engine::ui
