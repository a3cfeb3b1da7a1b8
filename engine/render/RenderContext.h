#pragma once

#include "engine/render/Affine2.h"

namespace engine {

class Camera;
class DrawList;

// What a renderer is given to draw itself: the list (sort key, mask and effect already set for
// it) and the camera's world-to-screen map.
struct RenderContext {
    DrawList& list;
    const Camera& camera;
    Affine2 worldToScreen;
    float pixelsPerUnit = 1.0f;
};

}  // namespace engine
