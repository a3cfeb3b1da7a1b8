#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector3.h"
#include "engine/render/LineRenderer.h"
#include "foundation/pools/PooledBases.h"
#include "player/data/ZapperBeamTypes.h"

// A pooled beam: a wobbling line from a start transform to a target transform, styled by its
// beam row (width, curve, texture, draw order). The character's zapper, the helper bot, the
// charging pads and the repair animation share it. The points are recomputed on every second
// frame; a beam whose end is gone is hidden rather than drawn to a stale point.
class ZapperBeamView : public PooledObject, public ZapperBeamTypes {
    HOPLIN_COMPONENT(ZapperBeamView)
public:
    // Editor-set fields.
    int _pointCount = 20;
    float _noiseScale = 0.1f;
    float _noiseSpeed = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("_pointCount", _pointCount);
        v("_noiseScale", _noiseScale);
        v("_noiseSpeed", _noiseSpeed);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;

    void InitializeLaser(engine::Transform* startTransform, engine::Transform* targetTransform,
                         ZapperBeamType beamType);
    // Restyles only when the type changes.
    void UpdateBeam(ZapperBeamType beamType);
    // Hidden, both ends cleared, back to the pool.
    void EndLaser();

    ZapperBeamType BeamType() const { return _zapperBeamType; }
    bool LineShown() const;
    int PointCount() const { return _pointCount; }
    engine::Transform* TargetTransform() const { return _targetTransform.Get(); }
    engine::Transform* StartTransform() const { return _startTransform.Get(); }

    // A pooled beam under the parent at its local origin, or null without a spawner: the one way
    // the zapper, the charging pads and the bots get their beams.
    static ZapperBeamView* SpawnUnder(engine::Transform* parent);

    // A row's point count; the placement divides by the count minus one, so at least 2.
    static int UsablePointCount(int pointMaxCount);

private:
    void SetupBeam(ZapperBeamType beamType);
    void PlacePoints();
    void HideLineAndClearEnds();
    void ShowLine(bool shown);

    engine::Ref<engine::LineRenderer> _LaserLineRendererType;
    ZapperBeamType _zapperBeamType = ZapperBeamType::None;
    engine::TransformRef _targetTransform;
    engine::TransformRef _startTransform;
    std::vector<engine::Vector3> _positionsVector3Array;
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::ZapperBeam;
};
