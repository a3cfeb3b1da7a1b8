#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

// A pooled elliptical outline that follows a transform (an enemy) and shows a range around it.
class EnemyPackSpawnRadiusDebugView : public PooledObject {
    HOPLIN_COMPONENT(EnemyPackSpawnRadiusDebugView)
public:
    // The line's width in world units; this world's units are small, so the prefab sets more.
    float _lineWidth = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("_lineWidth", _lineWidth);
    }

    void Awake() override;
    void LateUpdate() override;
    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;

    void StartFollowing(engine::Transform* target, float width, float height, engine::Color color,
                        int segments);
    // A closed loop of `segments` points in the object's own space, centred on it.
    void DrawEllipseLineRenderer(float width, float height, engine::Color color, int segments);
    // True hides the outline; false shows it again in the colour it was last drawn with.
    void SetPause(bool enable);

    engine::Transform* FollowTarget() const { return _followTransform.Get(); }
    engine::LineRenderer* Line() const { return _lineRenderer.Get(); }
    engine::Color OriginalColor() const { return _originalColor; }

private:
    void MoveOntoTarget();

    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::TransformRef _followTransform;
    engine::Color _originalColor = engine::Color::White();
};
