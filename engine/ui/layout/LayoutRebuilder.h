#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/layout/LayoutInputBytes.h"

namespace engine {
class Component;
}

namespace engine::ui {

class RectTransform;
class LayoutSource;
class LayoutController;
class UnmarkedLayoutInputs;

// What a canvas's last pass read, as far as it can change without the object structure version
// moving: the versions of the marked inputs, and the bytes of the unmarked ones (whether each
// source and controller could be called, then the layout components' own unmarked inputs).
struct LayoutInputRecord {
    bool taken = false;
    std::uint64_t inputsVersion = 0;   // LayoutInputs::Version()
    std::uint64_t spritesVersion = 0;  // SpriteLibrary::Generation(): images and inline sprites size by it
    LayoutInputBytes unmarked;
};

// What one layout pass over a tree calls: the sources and the controllers of its active objects.
// Found again only when the structure of the root's tree changes (Transform::TreeStructureVersion);
// whether a component is enabled is read when it is called.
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
    std::vector<Entry<UnmarkedLayoutInputs>> unmarked;
    const RectTransform* root = nullptr;
    std::uint64_t version = 0;
    LayoutInputRecord lastPass;
};

// Runs layout over a tree: every source's input children first, then every controller parents
// first, for widths and then for heights (heights may depend on the widths just set, as
// wrapped text does). On one object the controllers of its own rectangle (fitters) run before
// the others. Canvases run it before raycasts and drawing, keeping their plan, and skip it
// while nothing it reads has changed since their last pass; code that reads sizes right after
// changing content forces it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    // Runs the pass unless the plan's last pass read the same inputs. Returns whether it had to.
    static bool RebuildLayout(RectTransform& root, LayoutPlan& plan);
    // The passes RebuildLayout has run (not those it skipped), for tests and benchmarks.
    static std::uint64_t PassCount();
};

}  // namespace engine::ui
