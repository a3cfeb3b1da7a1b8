#include "engine/render/TransformAffine.h"

#include "engine/core/Transform.h"

namespace engine {

Affine2 LocalToWorldAffine(const Transform& transform) {
    const Vector3 origin = transform.TransformPoint({0, 0, 0});
    const Vector3 xAxis = transform.TransformPoint({1, 0, 0}) - origin;
    const Vector3 yAxis = transform.TransformPoint({0, 1, 0}) - origin;
    return {xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
}

}  // namespace engine
