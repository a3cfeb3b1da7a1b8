#pragma once

#include "engine/math/Vector2.h"

// Anything the spatial grid can file: a position in world units.
class ISpatialItem {
public:
    virtual ~ISpatialItem() = default;
    virtual engine::Vector2 Position() const = 0;
};
