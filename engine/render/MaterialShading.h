#pragma once

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

// Every parameter Material::Shade reads, and nothing else: a drawing whose colours are the
// material's shades stays valid while the material's other parameters move (a greyscale tween
// changes only the draw effect, which the list applies to replayed triangles too). All floats,
// so equal shadings are equal bytes (DrawInputs); the colour change's values keep their defaults
// when the material changes no colour.
struct MaterialShading {
    Color tint;
    Color colorChangeTarget;
    Color colorChangeNewColor;
    float colorChangeTolerance = 0.0f;
    float colorChangeLuminosity = 0.0f;
    float changesColor = 0.0f;  // 1 when both colour-change colours are set
};

MaterialShading ShadingOf(const Material& material);

}  // namespace engine
