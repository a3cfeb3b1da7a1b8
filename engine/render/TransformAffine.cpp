/*
 * Flattens a transform's 3D local-to-world matrix to 2D by dropping the z terms.
 */
#include "engine/render/TransformAffine.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2 LocalToWorldAffine(const Transform& transform) {
    const Affine3& m = transform.LocalToWorldMatrix();
    return {m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
}

}  // namespace engine
