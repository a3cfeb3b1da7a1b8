#pragma once

#include "engine/render/Affine2.h"

namespace engine {

class Transform;

// A transform as a 2D map from local units to world units (x and y; parents' rotation and
// scale included).
Affine2 LocalToWorldAffine(const Transform& transform);

}  // namespace engine
