/*
 * Builds the map by rotating each scaled unit axis; the translation becomes the origin unchanged.
 */
#include "engine/math/Affine3.h"

namespace engine {

Affine3 Affine3::Turned(Vector3 translation, Quaternion rotation, Vector3 scale) {
    return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0},
            rotation * Vector3{0, 0, scale.z}, translation};
}

}  // namespace engine
