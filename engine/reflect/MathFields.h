#pragma once

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Fields.h"

// Math types are written as small objects with the member names the editor uses.

namespace engine {

HOPLIN_EXTERNAL_FIELDS(Vector2, x, y)
HOPLIN_EXTERNAL_FIELDS(Vector3, x, y, z)
HOPLIN_EXTERNAL_FIELDS(Quaternion, x, y, z, w)
HOPLIN_EXTERNAL_FIELDS(Color, r, g, b, a)

}  // namespace engine
