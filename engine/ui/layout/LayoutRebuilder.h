#pragma once

namespace engine::ui {

class RectTransform;

// Runs layout over a tree: every source's input children first, then every controller parents
// first, for widths and then for heights (heights may depend on the widths just set, as
// wrapped text does). Canvases run it once a frame before raycasts and drawing; code that reads
// sizes right after changing content forces it.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui
