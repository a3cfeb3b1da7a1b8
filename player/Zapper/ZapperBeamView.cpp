/*
 * Draws the wobbling line between two transforms and recycles it through the pool. InitializeLaser
 * stores the ends, and SetupBeam applies the row's style, sizes the point array and places the
 * points; after that Update moves them until EndLaser clears the ends and returns the object. The
 * ends are held as references that are resolved again at each placement, so an end that has been
 * destroyed turns up as null and hides the line.
 */
#include "player/Zapper/ZapperBeamView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Perlin.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(ZapperBeamView);

namespace {

// Shorter beams get no direction, which avoids dividing by a length near zero; their wobble is
// then zero too.
constexpr float kTinyLength = 0.00001f;
constexpr int kOrderAboveTarget = 2;

engine::FloatCurve ToLineCurve(const engine::AnimationCurve& curve) {
    engine::FloatCurve line;
    for (const engine::Keyframe& key : curve.Keys())
        line.Keys.push_back({key.time, key.value});
    return line;
}

}  // namespace

ZapperBeamView* ZapperBeamView::SpawnUnder(engine::Transform* parent) {
    SpawnController* spawner = SpawnController::Instance();
    if (!spawner)
        return nullptr;
    return spawner->SpawnObject<ZapperBeamView>(WorldTypes::ObjectType::ZapperBeam, parent, engine::Vector2{},
                                                SpawnController::SpawnPositionType::LocalPosition);
}

int ZapperBeamView::UsablePointCount(int pointMaxCount) {
    return std::max(2, pointMaxCount);
}

void ZapperBeamView::Awake() {
    _LaserLineRendererType = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = _LaserLineRendererType.Get())
        line->SetPositionCount(UsablePointCount(_pointCount));
}

void ZapperBeamView::Start() {
    if (_zapperBeamType != ZapperBeamType::None)
        SetupBeam(_zapperBeamType);
}

void ZapperBeamView::Setup(WorldTypes::ObjectType kind) {
    kind_ = kind;
    HideLineAndClearEnds();
}

void ZapperBeamView::ReturnToPool() {
    // The ends are dropped before the pool gets the object, so a reused beam does not start out
    // attached to its former targets.
    HideLineAndClearEnds();
    // At teardown the pool may go first; the beam then just switches off.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
    else
        gameObject().SetActive(false);
}

void ZapperBeamView::InitializeLaser(engine::Transform* startTransform, engine::Transform* targetTransform,
                                     ZapperBeamType beamType) {
    ShowLine(false);
    _startTransform = startTransform;
    _targetTransform = targetTransform;
    SetupBeam(beamType);
}

void ZapperBeamView::UpdateBeam(ZapperBeamType beamType) {
    if (beamType != _zapperBeamType)
        SetupBeam(beamType);
}

void ZapperBeamView::EndLaser() {
    ReturnToPool();
}

bool ZapperBeamView::LineShown() const {
    const engine::LineRenderer* line = _LaserLineRendererType.Get();
    return line && line->Enabled();
}

void ZapperBeamView::SetupBeam(ZapperBeamType beamType) {
    _zapperBeamType = beamType;
    const AssetController* assets = AssetController::Instance();
    // Without a row the type still changes, but the beam keeps its former width, texture and
    // noise.
    const ZapperBeamData* row = assets ? assets->ZapperBeamAsset.GetBeam(beamType) : nullptr;
    engine::LineRenderer* line = _LaserLineRendererType.Get();
    if (row) {
        _pointCount = UsablePointCount(row->PointMaxCount);
        _noiseScale = static_cast<float>(row->NoiseScale);
        _noiseSpeed = static_cast<float>(row->NoiseSpeed);
        if (line) {
            line->SetTextureSprite(row->Texture);
            line->SetWidthMultiplier(row->WidthMultiplier);
            line->SetWidthCurve(ToLineCurve(row->Curve));
            line->SetSortingOrder(row->LayerSortingOrder);
        }
    }
    // Needed for the path without a row, where the editor-set count is still unchecked and could
    // be below 2.
    _pointCount = UsablePointCount(_pointCount);
    _positionsVector3Array.assign(static_cast<std::size_t>(_pointCount), engine::Vector3{});
    if (line)
        line->SetPositionCount(_pointCount);
    PlacePoints();
    ShowLine(true);
}

void ZapperBeamView::Update() {
    if (engine::Time::FrameCount() % 2 != 0)
        return;
    PlacePoints();
}

void ZapperBeamView::PlacePoints() {
    engine::LineRenderer* line = _LaserLineRendererType.Get();
    const engine::Transform* start = _startTransform.Get();
    const engine::Transform* target = _targetTransform.Get();
    if (!start || !target) {
        ShowLine(false);
        return;
    }
    const engine::Vector3 from = start->Position();
    const engine::Vector3 to = target->Position();
    const engine::Vector3 span = to - from;
    const float length = span.Magnitude();
    const engine::Vector3 along = length > kTinyLength ? span * (1.0f / length) : engine::Vector3{};
    const float time = static_cast<float>(engine::Time::TimeSinceStart());
    const int count = static_cast<int>(_positionsVector3Array.size());
    for (int i = 0; i < count; ++i) {
        // t runs from 0 at the start to 1 at the target: with 20 points, point 19 gives 19 / 19 =
        // 1. Before the first SetupBeam the array is empty and the loop does not run.
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(count - 1), 0.0f, 1.0f);
        // Stretches noise from 0..1 to -1..1, so 0.75 becomes 0.5 to one side and 0.25 becomes 0.5
        // to the other.
        const float wobble = 2.0f * engine::Perlin::Noise(time * _noiseSpeed, t * _noiseScale) - 1.0f;
        // (-y, x) is the direction turned a quarter, so the wobble pushes sideways: on a beam
        // along +x, 0.5 moves the point by (0, 0.5).
        const engine::Vector3 point =
            from + span * t + engine::Vector3{-along.y * wobble, along.x * wobble, 0.0f};
        _positionsVector3Array[static_cast<std::size_t>(i)] = point;
        if (line && i < line->PositionCount())
            line->SetPosition(i, point);
    }
    if (!line)
        return;
    // Replaces the row's draw order for these two types by height: a start below the target draws
    // at 2, one level with it or above it at -2.
    if (_zapperBeamType == ZapperBeamType::Pull || _zapperBeamType == ZapperBeamType::Repair)
        line->SetSortingOrder(from.y < to.y ? kOrderAboveTarget : -kOrderAboveTarget);
}

void ZapperBeamView::HideLineAndClearEnds() {
    ShowLine(false);
    _startTransform = nullptr;
    _targetTransform = nullptr;
}

void ZapperBeamView::ShowLine(bool shown) {
    if (engine::LineRenderer* line = _LaserLineRendererType.Get())
        line->SetEnabled(shown);
}
