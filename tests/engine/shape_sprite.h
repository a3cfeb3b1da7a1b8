#pragma once

#include <string>
#include <utility>

#include "engine/math/Color.h"
#include "engine/render/SpriteDefinition.h"

namespace engine::test {

// A drawn sprite of one shape and colour, for tests that register their own pictures.
inline SpriteDefinition ShapeSprite(std::string name, SpriteShape shape, Color color, float radius = 0.0f) {
    SpriteDefinition sprite;
    sprite.name = std::move(name);
    sprite.shape = shape;
    sprite.color = color;
    sprite.cornerRadius = radius;
    return sprite;
}

}  // namespace engine::test
