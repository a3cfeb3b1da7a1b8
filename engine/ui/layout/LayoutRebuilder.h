#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Component;
}

namespace engine::ui {

class RectTransform;
class LayoutSource;
class LayoutController;

// What one layout pass over a tree calls: the sources and the controllers of its active objects.
// Found again only when
// the object structure changes (GameObject::StructureVersion); whether a component is enabled is
// read when it is called.
struct LayoutPlan {
    template <class Part>
    struct Entry {
        Component* component;
        Part* part;
    };
    // In tree order, each object's in component order; an object's run ends at its entry in
    // the matching ...Ends list.
    std::vector<Entry<LayoutSource>> sources;
    std::vector<std::uint32_t> sourceObjectEnds;
    std::vector<Entry<LayoutController>> controllers;
    std::vector<std::uint32_t> controllerObjectEnds;
    const RectTransform* root = nullptr;
    std::uint64_t version = 0;
};

// Runs layout over a tree: every source's input children first, then every controller parents
// first, for widths and then for heights (heights may depend on the widths just set, as
// wrapped text does). On one object the controllers of its own rectangle (fitters) run before
// the others. Canvases run it once a frame before raycasts and drawing, keeping their plan;
// code that reads sizes right after changing content forces it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void RebuildLayout(RectTransform& root, LayoutPlan& plan);
};

}  // namespace engine::ui
