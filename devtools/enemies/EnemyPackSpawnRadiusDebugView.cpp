/*
 * Draws an ellipse with a line renderer and keeps it centred on a followed transform. Awake finds
 * the renderer, Setup readies a copy for use, and StartFollowing then places and draws it. After
 * that LateUpdate only moves the object, since the points are in its own space.
 */
#include "devtools/enemies/EnemyPackSpawnRadiusDebugView.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(EnemyPackSpawnRadiusDebugView);

void EnemyPackSpawnRadiusDebugView::Awake() {
    _lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = _lineRenderer.Get()) {
        line->SetLoop(true);
        line->SetUseWorldSpace(true);
        line->SetWidthMultiplier(_lineWidth);
    }
}

void EnemyPackSpawnRadiusDebugView::Setup(WorldTypes::ObjectType /*kind*/) {
    // SetPause may have left the line disabled in the copy's previous use.
    if (engine::LineRenderer* line = _lineRenderer.Get())
        line->SetEnabled(true);
    _followTransform = engine::TransformRef();
}

void EnemyPackSpawnRadiusDebugView::ReturnToPool() {
    // Cleared first, so a copy waiting in the pool holds no target.
    _followTransform = engine::TransformRef();
    // An optional developer view: without the pool (at teardown) there is nothing to return it to.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(WorldTypes::ObjectType::EnemyPackSpawnRadiusDebug, gameObject());
}

void EnemyPackSpawnRadiusDebugView::StartFollowing(engine::Transform* target, float width, float height,
                                                   engine::Color color, int segments) {
    // A null target stops the following and leaves the drawn shape as it was.
    _followTransform = target;
    if (!target)
        return;
    // Moved at once, so the outline does not wait for the next LateUpdate to reach its target.
    MoveOntoTarget();
    DrawEllipseLineRenderer(width, height, color, segments);
}

void EnemyPackSpawnRadiusDebugView::DrawEllipseLineRenderer(float width, float height, engine::Color color,
                                                            int segments) {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!line)
        return;
    // Remembered because SetPause overwrites the line's colours and needs this one to restore
    // them.
    _originalColor = color;
    // A negative count becomes zero and gives an empty line.
    const int count = segments > 0 ? segments : 0;
    std::vector<engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With width 20, height 15 and 4 segments the points are (10, 0), (0, 7.5), (-10, 0) and
        // (0, -7.5). The first is not repeated, as the loop setting closes the line.
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back({static_cast<float>(std::cos(angle) * width / 2.0),
                          static_cast<float>(std::sin(angle) * height / 2.0), 0.0f});
    }
    // Replaces the world space set in Awake; otherwise moving the object would not carry the
    // outline along.
    line->SetUseWorldSpace(false);
    line->SetLoop(true);
    line->SetPositions(std::move(points));
    line->SetColors(color, color);
    line->SetWidthMultiplier(_lineWidth);
}

void EnemyPackSpawnRadiusDebugView::SetPause(bool enable) {
    engine::LineRenderer* line = _lineRenderer.Get();
    if (!line)
        return;
    if (enable) {
        line->SetEnabled(false);
        const engine::Color clear{1.0f, 1.0f, 1.0f, 0.0f};
        line->SetColors(clear, clear);
        return;
    }
    line->SetEnabled(true);
    line->SetColors(_originalColor, _originalColor);
}

void EnemyPackSpawnRadiusDebugView::LateUpdate() {
    MoveOntoTarget();
}

void EnemyPackSpawnRadiusDebugView::MoveOntoTarget() {
    if (const engine::Transform* target = _followTransform.Get()) {
        const engine::Vector3 at = target->Position();
        // Keeps its own z, so following never changes the outline's depth.
        transform().SetPosition({at.x, at.y, transform().Position().z});
    }
}
