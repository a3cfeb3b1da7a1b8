#pragma once

#include "engine/core/Transform.h"
#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/TransformAffine.h"

namespace engine::ui {

// What a graphic is given to draw itself.
struct UiDrawContext {
    DrawList& list;
    Affine2 worldToScreen;  // the canvas's world frame to screen pixels (y down)
    float alpha = 1.0f;     // product of the canvas groups above the graphic
    // Canvas units per sprite unit: sprites are defined in world units, so a 1x1 sprite with a
    // 0.1 corner radius keeps a 10-unit corner at the default 100.
    float referencePixelsPerUnit = 100.0f;

    Affine2 LocalToScreen(const Transform& t) const { return worldToScreen * LocalToWorldAffine(t); }
};

}  // namespace engine::ui
