/*
 * Drives one pooled piece of currency from its appearance to its return to the pool. Setup clears
 * the piece, an Initialize call picks its first state, and Update then runs one step method per
 * frame. A dropped piece arcs to the ground and waits, then flies through the transmitter to the
 * bucket, or to the player's body, where it pays. An unloaded piece travels from the bucket past
 * transmitter and magnet into the lava. The states share their timers, start position and offset,
 * so each transition has to leave these ready for the next step.
 */
#include "economy/PartsCollectableView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "devtools/logging/RequireInstance.h"
#include "economy/CurrencyController.h"
#include "economy/FurnaceView.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Ease.h"
#include "engine/util/Random.h"
#include "entities/Navigation/NavigationController.h"
#include "entities/Navigation/NavigationPointView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/pools/PoolController.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/spawning/RewardPackView.h"

HOPLIN_REGISTER_COMPONENT(PartsCollectableView);

HOPLIN_METHODS(PartsCollectableView) {
    // The string is the name this method is registered under, so it has to change together with
    // whatever looks it up. StepUnloadFurnace calls the method directly.
    m.Add("SetCollectedByPlayer", &PartsCollectableView::SetCollectedByPlayer);
}

namespace {

constexpr int kDropTries = 100;
constexpr float kDropMarginStep = 2.0f;
constexpr float kSurfaceProbeRadius = 3.0f;
constexpr float kLandedScale = 2.0f;
constexpr float kBlinkFromFraction = 0.75f;
constexpr float kFloatHeight = 0.89f;
constexpr float kFloatHalfPeriod = 0.75f;
constexpr float kNearDistance = 1.0f;
constexpr float kBucketFlightSeconds = 0.2f;
constexpr float kBodyHoverSeconds = 0.2f;
constexpr float kUnloadAppearRadius = 5.0f;
constexpr float kUnloadDisplayBudget = 0.2f;
constexpr float kMagnetPullSeconds = 1.0f;
constexpr float kLavaNearDistance = 2.5f;
// Floor for divisors and the shortest length that still counts as a direction.
constexpr float kTiny = 0.00001f;

engine::Vector2 Flat(engine::Vector3 p) {
    return {p.x, p.y};
}

engine::Vector3 Lift(engine::Vector2 p) {
    return {p.x, p.y, 0.0f};
}

float PlanarDistance(engine::Vector3 a, engine::Vector3 b) {
    return (Flat(a) - Flat(b)).Magnitude();
}

// Fraction of the way covered, capped at 1. A path of almost no length counts as finished, which
// avoids a division by zero when start and target coincide.
float Progress(float travelled, float whole) {
    return whole > kTiny ? std::min(travelled / whole, 1.0f) : 1.0f;
}

engine::Vector3 Lerp(engine::Vector3 a, engine::Vector3 b, float t) {
    return a + (b - a) * t;
}

void PlaySound(AudioTypes::SoundEffectType sound) {
    if (AudioController* audio = RequireInstance<AudioController>("a drop's sound"))
        audio->PlaySoundEffect(sound);
}

// Diamonds, acorns, cheese and keys chime as they pay; other pieces pay quietly.
void PlayPayoutSound(CurrencyTypes::ItemType item) {
    using Item = CurrencyTypes::ItemType;
    switch (item) {
        case Item::DiamondParts:
        case Item::PickableAcorn:
        case Item::YellowCheeseParts:
        case Item::LootBoxKeyItem_Tier1:
        case Item::LootBoxKeyItem_Tier2:
        case Item::LootBoxKeyItem_Tier3:
            PlaySound(AudioTypes::SoundEffectType::CoinCollected);
            return;
        default:
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------- pool

void PartsCollectableView::Setup(WorldTypes::ObjectType kind) {
    // Kept for ReturnToPool, which has to hand the object back under the same kind.
    kind_ = kind;
    // Update does nothing in this state, so the piece stands idle until an Initialize call picks
    // another.
    _currentState = StateType::NA;
    _liveTimer = 0.0f;
    _displayTimer = 0.0f;
    _movementTimer = 0.0f;
    _tweenTimer = 0.0f;
    _isDelaying = false;
    _isBlinking = false;
    // InitializeCollectableDrop clears neither this flag nor _haveAddedCurrency. Without the reset
    // here, a reused reward piece would record its old pack again when picked up as a plain drop,
    // and a piece that had already paid would not pay again.
    _isRewardPack = false;
    _haveAddedCurrency = false;
    floating_ = false;
    magnetReached_ = false;
    SetSortingOrder(2);
    SetGlow(false, true);
    SetVisible(true);
    SetBlink(false);
}

void PartsCollectableView::ReturnToPool() {
    floating_ = false;
    // At teardown the pool may go first; the drop then just switches off.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
    else
        gameObject().SetActive(false);
}

// ---------------------------------------------------------------- set-ups

void PartsCollectableView::InitializeCollectableDrop(const Currency& currencyValue, engine::Vector3 start,
                                                     engine::Vector3 ground, float dropRadius,
                                                     float liveDuration, bool muteSFX,
                                                     CollectableSourceType sourceType) {
    PlaceAt(start);
    _startPositionVector3 = start;
    _currencyValueType = currencyValue;
    _sourceType = sourceType;
    // Also resets the root scale to 1, the size from which StepDropping grows the piece.
    SetupAppearance(currencyValue);
    _destinationPositionVector3 = Lift(GetDropDestination(Flat(ground), dropRadius, _nonDropSurfaceLayer));
    _movementY = engine::Random::Range(_movementYRangeVector2.x, _movementYRangeVector2.y);
    _movementTimer = 0.0f;
    _currentState = StateType::Dropping;
    SetSortingOrder(2);
    // A duration of -1 marks a piece that never expires; StepCollectable tests for exactly this
    // value.
    _liveDuration = LastsForEver(currencyValue) ? -1.0f : liveDuration;
    _liveTimer = 0.0f;
    _collectedByPlayer = false;
    SetGlow(false, true);
    if (!muteSFX)
        PlaySound(AudioTypes::SoundEffectType::Pops);
}

void PartsCollectableView::InitializePickableAcorn(const Currency& currencyValue, engine::Vector3 start,
                                                   engine::Vector3 ground, float dropRadius,
                                                   float liveDuration, bool muteSFX,
                                                   CollectableSourceType sourceType) {
    // The shared set-up has to run first, because the lines below override its choices: it would
    // show an AcornCurrency entry as MetalParts and could replace the given duration with -1.
    InitializeCollectableDrop(currencyValue, start, ground, dropRadius, liveDuration, muteSFX, sourceType);
    _liveDuration = liveDuration;
    _currentCollectableType = ItemType::PickableAcorn;
    if (const AssetController* assets = RequireInstance<AssetController>("the acorn's sprite"))
        if (auto sprite = assets->GameDropItemsAsset.GetDropItemSprite(ItemType::PickableAcorn))
            if (engine::SpriteRenderer* renderer = _partsSpriteRenderer.Get())
                renderer->SetSprite(*sprite);
    _haveAddedCurrency = false;
}

void PartsCollectableView::InitializeCollectableReward(const Currency& currencyValue, IDType rewardId,
                                                       CollectableSourceType source) {
    _currencyValueType = currencyValue;
    // The piece stays where it stands, so it has to be placed before this call.
    _destinationPositionVector3 = Position();
    _collectedByPlayer = false;
    SetSortingOrder(2);
    _sourceType = source;
    _rewardPackID = rewardId;
    _isRewardPack = true;
    SetupAppearance(currencyValue);
    SetGlow(true, false);
    // Has to come after SetupAppearance, which sets the scale back to 1. The piece starts at the
    // size a drop has once it has landed.
    SetRootScale(kLandedScale);
    _liveDuration = -1.0f;
    _liveTimer = 0.0f;
    _movementTimer = 0.0f;
    _currentState = StateType::Collectable;
    PlayFloatingAnimation();
}

void PartsCollectableView::InitializeCollectableUnloadFurnace(const Currency& currencyValue,
                                                              engine::Transform* bucket,
                                                              engine::Transform* transmitter,
                                                              engine::Transform* magnet, FurnaceView* furnace,
                                                              float delay, CollectableSourceType sourceType) {
    // Without a furnace the lava is null too, and StepUnloadLava then returns the piece to the
    // pool instead of sinking it.
    BeginUnload(currencyValue, bucket, transmitter, magnet, furnace ? furnace->LavaTransform() : nullptr,
                furnace, delay, sourceType);
}

void PartsCollectableView::InitializeCollectableUnload(const Currency& currencyValue,
                                                       engine::Transform* bucket,
                                                       engine::Transform* transmitter,
                                                       engine::Transform* magnet, engine::Transform* lava,
                                                       float delay, CollectableSourceType sourceType) {
    // With no furnace given, the piece still sinks into the lava but no melt is counted.
    BeginUnload(currencyValue, bucket, transmitter, magnet, lava, nullptr, delay, sourceType);
}

void PartsCollectableView::BeginUnload(const Currency& currencyValue, engine::Transform* bucket,
                                       engine::Transform* transmitter, engine::Transform* magnet,
                                       engine::Transform* lava, FurnaceView* furnace, float delay,
                                       CollectableSourceType sourceType) {
    _delayTimer = 0.0f;
    _delayDuration = delay;
    // While this is set, Update runs only StepWaiting, so the UnloadDisplay state chosen below
    // does not start until the delay has passed.
    _isDelaying = true;
    SetVisible(false);
    SetGlow(true, true);
    _sourceType = sourceType;
    _currencyValueType = currencyValue;
    SetupAppearance(currencyValue);
    // Marks the piece as taken from the outset, so both pick-up methods refuse it while it is
    // being unloaded.
    _collectedByPlayer = true;
    _bucketTransform = bucket;
    _transmitterTransform = transmitter;
    _targetTransform = magnet;
    _targetFurnace = furnace;
    _lavaTransform = lava;
    // Drawn once per piece and used twice: for the stay at the transmitter and again for the hold
    // at the magnet. The random length keeps pieces unloaded together from moving in step.
    _displayDuration = engine::Random::Range(_displayDurationRangeVector2.x, _displayDurationRangeVector2.y);
    _displayTimer = 0.0f;
    _destinationOffsetVector3 = {engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                 0.0f};
    _currentState = StateType::UnloadDisplay;
    // Time budget that MoveWithinBudget spends on the way from the bucket to the transmitter.
    _movementTimer = kUnloadDisplayBudget;
    _tweenTimer = 0.0f;
    magnetReached_ = false;
    sinkSpeed_ = 0.0f;
    SetSortingOrder(2);
    _haveAddedCurrency = false;
}

// ---------------------------------------------------------------- pick-up and payout

void PartsCollectableView::SetPartsCollectByPlayer(engine::Transform* transmitter,
                                                   engine::Transform* bucket) {
    // A second pick-up would restart the flight and report the piece to the missions twice.
    if (_collectedByPlayer)
        return;
    _collectedByPlayer = true;
    if (_isRewardPack)
        RewardPackView::RecordPackFound(_rewardPackID);
    // StepToTransmitter measures its shrinking from this point.
    _startPositionVector3 = Position();
    _bucketTransform = bucket;
    _transmitterTransform = transmitter;
    // The transmitter is only the first leg. The bucket waits in _bucketTransform until
    // StepToTransmitter makes it the target.
    _targetTransform = transmitter;
    floating_ = false;
    // Takes out the float height, so the drawn piece sits on the position that the flight moves.
    // With floating_ off, StepFloat no longer writes it.
    SetRootLocalHeight(0.0f);
    SetGlow(false, true);
    if (MissionController* missions =
            RequireInstance<MissionController>("the mission progress of a collected piece"))
        missions->CheckAndAddObjective(_currentCollectableType, false);
    // No flight time is set here: StepToTransmitter counts down whatever _movementTimer holds. For
    // a landed drop that is the time StepDropping counted up, about _movementDuration.
    _currentState = StateType::CollectingToTransmitter;
}

void PartsCollectableView::SetItemCollectByPlayer() {
    // Metal parts are refused here, so they can only be collected through SetPartsCollectByPlayer.
    if (_collectedByPlayer || _currentCollectableType == ItemType::MetalParts)
        return;
    PlayerController* player = PlayerController::Instance();
    _collectedByPlayer = true;
    _startPositionVector3 = Position();
    _targetTransform = player ? player->PlayerBodyTransform() : nullptr;
    floating_ = false;
    SetGlow(false, true);
    // This timer sets the growing speed of the flight and _displayTimer the short stay at the
    // body, so both have to start from zero.
    _tweenTimer = 0.0f;
    _displayTimer = 0.0f;
    _currentState = StateType::CollectingToPlayerBody;
}

void PartsCollectableView::AddCurrencyToPlayer(CollectableSourceType source) {
    // Guards the payout, so a repeated call credits nothing more. The return to the pool below
    // happens either way.
    if (!_haveAddedCurrency) {
        _haveAddedCurrency = true;
        PlayPayoutSound(_currentCollectableType);
        if (CurrencyController* wallet =
                RequireInstance<CurrencyController>("the credit of a collected currency"))
            wallet->AddPlayerCurrency(_currencyValueType);
        // Reports the currency and whether it came from the furnace, whereas
        // SetPartsCollectByPlayer reports the item type at the moment of pick-up.
        if (MissionController* missions =
                RequireInstance<MissionController>("the mission progress of a collected currency"))
            missions->CheckAndAddObjective(_currencyValueType, source == CollectableSourceType::Furnace);
    }
    ReturnToPool();
}

// ---------------------------------------------------------------- per frame

void PartsCollectableView::Update() {
    const WorldController* world = WorldController::Instance();
    // Outside play nothing advances, neither movement nor lifetimes nor delays, and all of it
    // resumes where it stopped.
    if (!world || !world->GamePlaying())
        return;
    const float dt = engine::Time::DeltaTime();
    if (_isDelaying) {
        StepWaiting(dt);
        return;
    }
    // A piece can be picked up in the middle of its blinking, so every other state switches the
    // blink off.
    if (_currentState != StateType::Collectable)
        SetBlink(false);
    // Floating changes only the root's local height, so it can run beside the state steps, which
    // move the piece itself.
    StepFloat(dt);
    switch (_currentState) {
        case StateType::Dropping:
            return StepDropping(dt);
        case StateType::Collectable:
            return StepCollectable(dt);
        case StateType::CollectingToTransmitter:
            return StepToTransmitter(dt);
        case StateType::CollectingToBucket:
            return StepToBucket(dt);
        case StateType::CollectingToPlayerBody:
            return StepToPlayerBody(dt);
        case StateType::UnloadDisplay:
            return StepUnloadDisplay(dt);
        case StateType::UnloadMagnet:
            return StepUnloadMagnet(dt);
        case StateType::UnloadLava:
            return StepUnloadLava(dt);
        case StateType::UnloadFurnace:
            return StepUnloadFurnace(dt);
        default:
            return;
    }
}

void PartsCollectableView::StepDropping(float dt) {
    _movementTimer += dt;
    const float t = std::clamp(_movementTimer / std::max(_movementDuration, kTiny), 0.0f, 1.0f);
    const engine::Vector3 start = _startPositionVector3;
    const engine::Vector3 landing = _destinationPositionVector3;
    // Control point of a quadratic curve, set above the midpoint. It weighs one half at t = 0.5,
    // so a _movementY of 4 lifts the middle of the arc by 2.
    const engine::Vector3 control = (start + landing) * 0.5f + engine::Vector3{0.0f, _movementY, 0.0f};
    const float u = 1.0f - t;
    engine::Vector3 point = start * (u * u) + control * (2.0f * t * u) + landing * (t * t);
    point.z = 0.0f;
    PlaceAt(point);
    // Grows from 1 towards 2.5 with the distance from the start; the landing below then settles
    // the size at kLandedScale.
    SetRootScale(1.0f + 1.5f * Progress(PlanarDistance(point, start), PlanarDistance(landing, start)));
    if (t < 1.0f)
        return;
    SetRootScale(kLandedScale);
    // The lifetime counts from the landing, not from the start of the drop.
    _liveTimer = 0.0f;
    SetGlow(false, false);
    _currentState = StateType::Collectable;
    PlayFloatingAnimation();
}

void PartsCollectableView::StepCollectable(float dt) {
    // The exact comparison works because -1 is assigned as a marker and is never computed.
    if (_liveDuration == -1.0f)
        return;
    _liveTimer += dt;
    // With a duration of 20 seconds the blinking starts at 15 and the piece goes back to the pool
    // at 20.
    if (_liveTimer >= kBlinkFromFraction * _liveDuration)
        SetBlink(true);
    if (_liveTimer >= _liveDuration)
        ReturnToPool();
}

void PartsCollectableView::PlayFloatingAnimation() {
    SetGlow(true, false);
    floating_ = true;
    floatTimer_ = 0.0f;
}

void PartsCollectableView::StepFloat(float dt) {
    if (!floating_)
        return;
    floatTimer_ = std::fmod(floatTimer_ + dt, 2.0f * kFloatHalfPeriod);
    // Folds the running time into a phase that climbs from 0 to 1 and back. At 0.375 s it is 0.5,
    // at 0.75 s it is 1, and at 1.125 s it is 2 - 1.5 = 0.5 again on the way down.
    const float phase = floatTimer_ <= kFloatHalfPeriod ? floatTimer_ / kFloatHalfPeriod
                                                        : 2.0f - floatTimer_ / kFloatHalfPeriod;
    SetRootLocalHeight(kFloatHeight * engine::Evaluate(engine::Ease::InOutSine, phase));
}

void PartsCollectableView::StepToTransmitter(float dt) {
    const engine::Transform* transmitter = _targetTransform.Get();
    if (!transmitter)
        return;
    const engine::Vector3 target = transmitter->Position();
    const engine::Vector3 here = Position();
    // Shrinks from 2.5 to 0.75 as the piece nears the transmitter, measured from where it was
    // picked up.
    SetRootScale(2.5f - 1.75f * Progress(PlanarDistance(here, _startPositionVector3),
                                         PlanarDistance(target, _startPositionVector3)));
    SetGlow(true, true);
    SetSortingOrder(4);
    // Re-planned every frame from where the piece is, bowed through the midpoint, so the flight
    // follows a moving carrier and still ends within the drop's time budget.
    if (_movementTimer > dt) {
        // The share of the remaining time this frame takes: with 0.5 s left and a frame of 0.1 s,
        // the piece advances to t = 0.2 on the fresh curve.
        const float t = dt / _movementTimer;
        const engine::Vector3 middle = (here + target) * 0.5f;
        // One control point lies below the midpoint and the other above it, which gives the path
        // its S shape.
        const engine::Vector3 c1 = middle - engine::Vector3{0.0f, 1.0f, 0.0f};
        const engine::Vector3 c2 = middle + engine::Vector3{0.0f, 1.0f, 0.0f};
        const float u = 1.0f - t;
        PlaceAt(here * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) +
                target * (t * t * t));
        _movementTimer -= dt;
        return;
    }
    PlaceAt(target);
    // The second leg gets its own fixed budget, since the first has used up the timer.
    _movementTimer = kBucketFlightSeconds;
    _displayTimer = 0.0f;
    SetRootScale(1.0f);
    _targetTransform = _bucketTransform;
    _currentState = StateType::CollectingToBucket;
}

// Moves towards the target so that it arrives when _movementTimer runs out, and returns true on
// arrival. The caller has to set the timer beforehand.
bool PartsCollectableView::MoveWithinBudget(engine::Vector3 target, float dt) {
    const engine::Vector3 here = Position();
    if (_movementTimer > dt) {
        // Dividing by the time left gives an even speed towards a resting target and still catches
        // a moving one. With 0.2 s left and frames of 0.05 s, the steps cover 1/4, 1/3 and 1/2 of
        // the remaining way, then the rest.
        PlaceAt(Lerp(here, target, dt / _movementTimer));
        _movementTimer -= dt;
        return false;
    }
    // A timer left at zero makes a further call jump straight to its target.
    _movementTimer = 0.0f;
    PlaceAt(target);
    return true;
}

void PartsCollectableView::StepToBucket(float dt) {
    const engine::Transform* bucket = _targetTransform.Get();
    if (!bucket)
        return;
    SetSortingOrder(3);
    if (!MoveWithinBudget(bucket->Position(), dt))
        return;
    // This path credits no currency: the piece makes its sound and leaves the scene.
    PlaySound(AudioTypes::SoundEffectType::Collect);
    ReturnToPool();
}

void PartsCollectableView::StepToPlayerBody(float dt) {
    const engine::Transform* body = _targetTransform.Get();
    if (!body)
        return;
    const engine::Vector3 target = body->Position();
    const engine::Vector3 here = Position();
    const engine::Vector2 toBody = Flat(target) - Flat(here);
    const float distance = toBody.Magnitude();
    SetRootScale(2.0f - Progress(PlanarDistance(here, _startPositionVector3),
                                 PlanarDistance(target, _startPositionVector3)));
    if (distance > kNearDistance) {
        _tweenTimer += dt;
        // The speed factor grows with flight time, from 1 at the start to 4.5 after one second.
        // That makes 90 units per second sideways and 67.5 up or down, so a moving player is soon
        // caught.
        const float k = _tweenTimer * 3.5f + 1.0f;
        const engine::Vector2 direction = distance > kTiny ? toBody * (1.0f / distance) : engine::Vector2{};
        const engine::Vector2 step{direction.x * 20.0f * k * dt, direction.y * 15.0f * k * dt};
        // A step that would reach or pass the body ends on it, so the piece cannot overshoot and
        // swing back.
        PlaceAt(step.Magnitude() >= distance ? target : here + Lift(step));
        return;
    }
    // Close to the body the piece sticks to it, and it pays only after kBodyHoverSeconds.
    _displayTimer += dt;
    PlaceAt(target);
    if (_displayTimer <= kBodyHoverSeconds)
        return;
    _displayTimer = 0.0f;
    SetRootScale(1.0f);
    AddCurrencyToPlayer(_sourceType);
}

void PartsCollectableView::StepWaiting(float dt) {
    _delayTimer += dt;
    // The comparison includes equality, so even a delay of zero lasts until some time has passed.
    if (_delayTimer <= _delayDuration)
        return;
    _isDelaying = false;
    // The position is read only now, so the piece appears around the bucket's present place and
    // not where it stood when the unload was set up.
    if (const engine::Transform* bucket = _bucketTransform.Get())
        PlaceAt(Lift(GetPositionAroundRadius(Flat(bucket->Position()), kUnloadAppearRadius)));
    SetVisible(true);
}

void PartsCollectableView::StepUnloadDisplay(float dt) {
    const engine::Transform* transmitter = _transmitterTransform.Get();
    if (!transmitter)
        return;
    // Recomputed each frame from the transmitter, so the piece follows a moving carrier.
    const engine::Vector3 hover = transmitter->Position() + _destinationOffsetVector3;
    if (PlanarDistance(Position(), hover) > kNearDistance) {
        MoveWithinBudget(hover, dt);
        return;
    }
    _displayTimer += dt;
    if (_displayTimer <= _displayDuration) {
        PlaceAt(transmitter->Position());
        return;
    }
    SetSortingOrder(12);
    _displayTimer = 0.0f;
    _startPositionVector3 = Position();
    pullFrom_ = Position();
    // The offset now means a place around the magnet instead of the transmitter, so pieces spread
    // out there instead of stacking up.
    _destinationOffsetVector3 = {engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-1.0f, 1.0f),
                                 0.0f};
    // Upper limit for the pull. StepUnloadMagnet counts it down while pullElapsed_ counts up to
    // drive the easing.
    _tweenTimer = kMagnetPullSeconds;
    pullElapsed_ = 0.0f;
    _currentState = StateType::UnloadMagnet;
}

void PartsCollectableView::StepUnloadMagnet(float dt) {
    const engine::Transform* magnet = _targetTransform.Get();
    if (!magnet)
        return;
    const engine::Vector3 hold = magnet->Position() + _destinationOffsetVector3;
    // The pull ends when the piece comes near enough or its time runs out. The flag then keeps it
    // held, even if the magnet moves away faster than kNearDistance allows.
    if (!magnetReached_ && PlanarDistance(Position(), hold) > kNearDistance && _tweenTimer > 0.0f) {
        _tweenTimer -= dt;
        pullElapsed_ += dt;
        // Eased from the fixed starting point pullFrom_, not from the present position, because
        // the easing expects the share of the whole way.
        const float t =
            engine::Evaluate(engine::Ease::InOutSine, std::min(pullElapsed_ / kMagnetPullSeconds, 1.0f));
        PlaceAt(Lerp(pullFrom_, hold, t));
        SetRootScale(2.0f - 0.2f * Progress(PlanarDistance(Position(), _startPositionVector3),
                                            PlanarDistance(hold, _startPositionVector3)));
        return;
    }
    SetRootScale(1.8f);
    PlaceAt(hold);
    // The piece passes here on every frame of the hold, so the flag also keeps the sound to a
    // single play.
    if (!magnetReached_) {
        magnetReached_ = true;
        PlaySound(AudioTypes::SoundEffectType::Magnet);
    }
    _displayTimer += dt;
    if (_displayTimer <= _displayDuration)
        return;
    SetSortingOrder(6);
    _displayTimer = 0.0f;
    _startPositionVector3 = Position();
    const engine::Transform* lava = _lavaTransform.Get();
    // Horizontal distance from the lava's origin. Added to the lava's position later, it makes the
    // piece sink roughly below the spot where it hung, at most 2.8 to either side.
    const float localX = lava ? Position().x - lava->Position().x : 0.0f;
    _destinationOffsetVector3 = {localX + engine::Random::Range(-2.8f, 2.8f),
                                 engine::Random::Range(-0.45f, 0.65f), 0.0f};
    sinkSpeed_ = 0.0f;
    _currentState = StateType::UnloadLava;
}

void PartsCollectableView::StepUnloadLava(float dt) {
    const engine::Transform* lava = _lavaTransform.Get();
    if (!lava) {
        // Nothing to sink into: the piece's flight ends here.
        ReturnToPool();
        return;
    }
    const engine::Vector3 sinking = lava->Position() + _destinationOffsetVector3;
    const engine::Vector3 here = Position();
    const float distance = PlanarDistance(here, sinking);
    // Close to the surface the piece drops to a lower sorting order and keeps only its trail.
    if (distance <= kLavaNearDistance) {
        SetSortingOrder(2);
        SetGlow(false, true);
    }
    // Only a piece above its sinking point has to fall; one already level with it or below goes
    // straight on to the melting.
    if (here.y > sinking.y) {
        // Falls in as a body pulled by a force clamped to 30..100 would.
        const float pull = std::clamp(100.0f / std::max(distance * distance, kTiny), 30.0f, 100.0f);
        // The pull adds to a speed, so the fall accelerates. At a distance of 2 the formula gives
        // 25, raised to 30; at 1.5 it gives about 44; from 1 inwards it stays at 100.
        sinkSpeed_ += pull * dt;
        const engine::Vector2 toward = Flat(sinking) - Flat(here);
        const engine::Vector2 direction = distance > kTiny ? toward * (1.0f / distance) : engine::Vector2{};
        const engine::Vector2 step = direction * (sinkSpeed_ * dt);
        PlaceAt(step.Magnitude() >= distance ? sinking : here + Lift(step));
        if (Position().y > sinking.y)
            return;
    }
    _currentState = StateType::UnloadFurnace;
    PlaceAt(sinking);
    SetGlow(false, false);
    // With this set, AddCurrencyToPlayer credits nothing and only returns the piece to the pool.
    _haveAddedCurrency = true;
    _displayTimer = 0.0f;
    if (engine::Animator* animator = _partsAnimator.Get())
        animator->SetTrigger("Sink");
    // Runs once per piece, since the state has already changed and this step is not entered again.
    if (FurnaceView* furnace = _targetFurnace.Get())
        furnace->AddMeltCount();
}

void PartsCollectableView::StepUnloadFurnace(float dt) {
    // Keeps the piece fixed to the lava while it shrinks, should the lava move.
    if (const engine::Transform* lava = _lavaTransform.Get())
        PlaceAt(lava->Position() + _destinationOffsetVector3);
    // Shrinks evenly from 1.8, the size held at the magnet, so the change shows no jump. Halfway
    // through _sinkDuration the scale is 0.9, and it never falls below 0.
    SetRootScale(std::max(0.0f, 1.8f * (1.0f - _displayTimer / std::max(_sinkDuration, kTiny))));
    _displayTimer += dt;
    if (_displayTimer >= _sinkDuration)
        SetCollectedByPlayer();
}

// ---------------------------------------------------------------- helpers

engine::Vector2 PartsCollectableView::GetDropDestination(engine::Vector2 ground, float radius,
                                                         int blockedLayers) {
    // The search is centred on the nearest navigation point, and on the given ground point only
    // when none is found.
    engine::Vector2 origin = ground;
    if (NavigationController* navigation =
            RequireInstance<NavigationController>("placing a drop by the nearest navigation point"))
        if (const NavigationPointView* point = navigation->GetNearestNavPoint(ground, true))
            origin = Flat(point->transform().Position());
    float margin = 0.0f;
    for (int attempt = 0; attempt < kDropTries; ++attempt) {
        const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        // Each try picks a random spot in a flattened ring. With a radius of 4, the first reaches
        // up to 4 sideways and 3 upwards; after two blocked tries the margin is 4 and the ranges
        // are 4.05 to 8 and 4.0375 to 7.
        const float across = engine::Random::Range(margin + 0.05f, margin + radius);
        const float up = engine::Random::Range(margin + 0.0375f, margin + 0.75f * radius);
        const engine::Vector2 candidate =
            origin + engine::Vector2{std::cos(angle) * across, std::sin(angle) * up};
        if (!engine::Physics2D::OverlapCircle(candidate, kSurfaceProbeRadius, blockedLayers))
            return candidate;
        // Moving the ring outwards lets the search leave a blocked area that covers the whole
        // first ring.
        margin += kDropMarginStep;
    }
    // When every try is blocked, the centre itself is returned without being probed.
    return origin;
}

engine::Vector2 PartsCollectableView::GetPositionAroundRadius(engine::Vector2 origin, float radius) {
    const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float across = engine::Random::Range(0.05f, radius);
    // The vertical reach is three quarters of the horizontal one, as in GetDropDestination, but no
    // surface is probed here.
    const float up = engine::Random::Range(0.0375f, 0.75f * radius);
    return origin + engine::Vector2{std::cos(angle) * across, std::sin(angle) * up};
}

bool PartsCollectableView::LastsForEver(const Currency& entry) {
    // The item type is looked at only for Items entries; other currencies always expire.
    if (entry.CurrencyType != CurrencyTypes::CurrencyType::Items)
        return false;
    switch (entry.ItemType) {
        case ItemType::MissionTinyTimWings:
        case ItemType::MissionScientistHat:
        case ItemType::MissionMadGoggles:
        case ItemType::MissionBigJohnPylon:
        case ItemType::MissionGoldenChefSpatular:
        case ItemType::MissionGoldenChefHat:
            return true;
        default:
            return false;
    }
}

void PartsCollectableView::SetupAppearance(const Currency& entry) {
    // An entry that maps to no item leaves the earlier type and sprite in place, but the scale is
    // still reset below.
    const ItemType shown = ItemTypeOf(entry, ItemType::None);
    if (shown != ItemType::None) {
        _currentCollectableType = shown;
        const AssetController* assets = AssetController::Instance();
        engine::SpriteRenderer* renderer = _partsSpriteRenderer.Get();
        // The type is stored even when the asset or renderer is absent, because the pick-up and
        // payout rules depend on it and not on the picture.
        if (assets && renderer)
            if (auto sprite = assets->GameDropItemsAsset.GetDropItemSprite(shown))
                renderer->SetSprite(*sprite);
    }
    SetRootScale(1.0f);
}

// Maps a currency to the item that represents it. Items entries carry their own type, and a
// currency without a mapping gives back the caller's fallback.
PartsCollectableView::ItemType PartsCollectableView::ItemTypeOf(const Currency& entry, ItemType current) {
    using Kind = CurrencyTypes::CurrencyType;
    switch (entry.CurrencyType) {
        case Kind::AcornCurrency:
            return ItemType::MetalParts;
        case Kind::YellowCheeseCurrency:
            return ItemType::YellowCheeseParts;
        case Kind::DiamondCurrency:
            return ItemType::DiamondParts;
        case Kind::BlueCheeseCurrency:
            return ItemType::BlueCheeseParts;
        case Kind::WhiteCheeseCurrency:
            return ItemType::WhiteCheeseParts;
        case Kind::Items:
            return entry.ItemType;
        case Kind::LootBoxKeyTier1:
            return ItemType::LootBoxKeyItem_Tier1;
        case Kind::LootBoxKeyTier2:
            return ItemType::LootBoxKeyItem_Tier2;
        case Kind::LootBoxKeyTier3:
            return ItemType::LootBoxKeyItem_Tier3;
        default:
            return current;
    }
}

void PartsCollectableView::SetBlink(bool blink) {
    _isBlinking = blink;
    // A copy set up in its pool has an animator that has not loaded its controller yet; it
    // starts steady once it wakes.
    if (engine::Animator* animator = _partsAnimator.Get(); animator && animator->IsActiveAndEnabled())
        animator->SetBool("Blink", blink);
}

void PartsCollectableView::SetRootScale(float scale) {
    if (engine::Transform* root = _partsRootTransform.Get())
        root->SetLocalScale({scale, scale, 1.0f});
}

// Sets the height relative to the piece, so floating never disturbs the position that PlaceAt
// controls.
void PartsCollectableView::SetRootLocalHeight(float height) {
    if (engine::Transform* root = _partsRootTransform.Get())
        root->SetLocalPosition({0.0f, height, 0.0f});
}

void PartsCollectableView::SetSortingOrder(int order) {
    if (engine::SpriteRenderer* renderer = _partsSpriteRenderer.Get())
        renderer->SetSortingOrder(order);
}

// Sets both glows in one call, so a caller has to state the wanted value for each even when
// changing one.
void PartsCollectableView::SetGlow(bool behind, bool trail) {
    if (engine::GameObject* glow = _glowBehindGameObject.Get())
        glow->SetActive(behind);
    if (engine::GameObject* glow = _glowTrailGameObject.Get())
        glow->SetActive(trail);
}

// Switches the root's object. BeginUnload hides it this way for the delay, and Setup shows it
// again for the next use.
void PartsCollectableView::SetVisible(bool visible) {
    if (engine::Transform* root = _partsRootTransform.Get())
        root->gameObject().SetActive(visible);
}

void PartsCollectableView::PlaceAt(engine::Vector3 position) {
    transform().SetPosition(position);
}

engine::Vector3 PartsCollectableView::Position() const {
    return transform().Position();
}
