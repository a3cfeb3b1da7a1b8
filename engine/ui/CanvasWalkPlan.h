#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;
class RectTransform;

// The parts of one object that a canvas walk reads.
struct WalkNode {
    GameObject* object = nullptr;
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    const Mask* mask = nullptr;
    const RectMask2D* rectMask = nullptr;
    const RectTransform* rect = nullptr;
    std::uint32_t graphicsBegin = 0;  // the object's graphics in WalkPlan::graphics
    std::uint32_t graphicsEnd = 0;
    std::uint32_t subtreeEnd = 0;  // the index after this object's last descendant
};

// A sorting root's tree flattened in walking order (parents before children, siblings in
// order), with each object's components found once. It is made again when the structure of the
// root's tree changes (Transform::TreeStructureVersion); activity and enabled flags are read
// during the walk.
struct WalkPlan {
    std::vector<WalkNode> nodes;
    std::vector<Graphic*> graphics;
    std::uint64_t version = 0;
};

// The current plan of `root` (kept in the canvas).
const WalkPlan& WalkPlanOf(Canvas& root);

}  // namespace engine::ui
