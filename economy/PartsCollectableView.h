#pragma once

#include "economy/data/Currency.h"
#include "economy/data/PartsCollectableTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/physics/PhysicsLayers.h"
#include "foundation/pools/PooledBases.h"

class FurnaceView;

// A pooled collectable piece: one Currency entry of a drop, a reward, a farm acorn or an unload
// flight. A drop arcs out to free ground, floats there and, unless it lasts, blinks and vanishes
// after its live time. Carriers take landed pieces: cargo pieces fly into the carrier's
// transmitter and on into its bucket, farm acorns into the character's body, where they pay into
// the wallet. An unload piece shows at the bucket, hovers at the transmitter, is pulled to a
// furnace magnet, drops into the lava and sinks there. Pieces never bank cargo: the carrier
// banks what it unloads. Everything moves only while the world is playing.
class PartsCollectableView : public PooledObject, public PartsCollectableTypes {
    HOPLIN_COMPONENT(PartsCollectableView)
public:
    using ItemType = CurrencyTypes::ItemType;
    using IDType = HoplinGameDataKeys::IDType;

    // Editor-set fields.
    // Seconds of a drop's arc.
    float _movementDuration = 0.6f;
    // Heights of a drop's arc, drawn per drop.
    engine::Vector2 _movementYRangeVector2{6.0f, 10.0f};
    // Seconds an unload piece hovers at the transmitter and at the magnet, drawn per piece.
    engine::Vector2 _displayDurationRangeVector2{0.15f, 0.35f};
    // The visible part, scaled and floated apart from the piece's own position.
    engine::TransformRef _partsRootTransform;
    engine::Ref<engine::SpriteRenderer> _partsSpriteRenderer;
    engine::Ref<engine::GameObject> _glowBehindGameObject;
    engine::Ref<engine::GameObject> _glowTrailGameObject;
    // Flag "Blink", trigger "Sink".
    engine::Ref<engine::Animator> _partsAnimator;
    // Where a drop may not land: a circle of 3 units there must touch nothing on these layers.
    int _nonDropSurfaceLayer = PhysicsLayers::MaskOf(PhysicsLayers::kWall);
    // Seconds a sinking piece stays in the lava before it goes back to its pool.
    float _sinkDuration = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("_movementDuration", _movementDuration);
        v("_movementYRangeVector2", _movementYRangeVector2);
        v("_displayDurationRangeVector2", _displayDurationRangeVector2);
        v("_partsRootTransform", _partsRootTransform);
        v("_partsSpriteRenderer", _partsSpriteRenderer);
        v("_glowBehindGameObject", _glowBehindGameObject);
        v("_glowTrailGameObject", _glowTrailGameObject);
        v("_partsAnimator", _partsAnimator);
        v("_nonDropSurfaceLayer", _nonDropSurfaceLayer);
        v("_sinkDuration", _sinkDuration);
    }

    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;
    void Update() override;

    // Set-ups, each right after the piece is taken from its pool.
    // A drop from `start` to a free point within `dropRadius` of `ground`; liveDuration -1 lasts.
    void InitializeCollectableDrop(const Currency& currencyValue, engine::Vector3 start,
                                   engine::Vector3 ground, float dropRadius, float liveDuration, bool muteSFX,
                                   CollectableSourceType sourceType);
    void InitializePickableAcorn(const Currency& currencyValue, engine::Vector3 start, engine::Vector3 ground,
                                 float dropRadius, float liveDuration, bool muteSFX,
                                 CollectableSourceType sourceType);
    // A reward-pack piece where it stands: collectable at once, for ever.
    void InitializeCollectableReward(const Currency& currencyValue, IDType rewardId,
                                     CollectableSourceType source);
    // A cargo entry that shows at the bucket after `delay` seconds and ends in the furnace's lava.
    void InitializeCollectableUnloadFurnace(const Currency& currencyValue, engine::Transform* bucket,
                                            engine::Transform* transmitter, engine::Transform* magnet,
                                            FurnaceView* furnace, float delay,
                                            CollectableSourceType sourceType);
    // The same chain towards a given lava point, with no furnace to count the melt.
    void InitializeCollectableUnload(const Currency& currencyValue, engine::Transform* bucket,
                                     engine::Transform* transmitter, engine::Transform* magnet,
                                     engine::Transform* lava, float delay, CollectableSourceType sourceType);

    // A carrier takes the piece into its cargo; a second call does nothing.
    void SetPartsCollectByPlayer(engine::Transform* transmitter, engine::Transform* bucket);
    // The piece flies into the character's body and pays out (farm acorns); not for metal parts.
    void SetItemCollectByPlayer();
    // The end of the sinking piece.
    void SetCollectedByPlayer() { AddCurrencyToPlayer(_sourceType); }
    // Pays the piece's entry into the wallet once, then the piece goes back to its pool.
    void AddCurrencyToPlayer(CollectableSourceType source);

    engine::Transform& PartsTransform() const { return transform(); }
    StateType CurrentState() const { return _currentState; }
    ItemType CurrentCollectableType() const { return _currentCollectableType; }
    const Currency& CurrencyValue() const { return _currencyValueType; }
    CollectableSourceType SourceType() const { return _sourceType; }
    bool IsRewardPack() const { return _isRewardPack; }
    IDType RewardPackID() const { return _rewardPackID; }
    bool isCollected() const { return _collectedByPlayer; }
    bool IsBlinking() const { return _isBlinking; }
    bool IsWaiting() const { return _isDelaying; }
    // -1: stays for ever.
    float LiveDuration() const { return _liveDuration; }
    float LiveTimer() const { return _liveTimer; }

    // The item a piece of this entry shows: the currency's own piece, a mission entry's item, a
    // loot-box key; any other entry keeps the current item.
    static ItemType ItemTypeOf(const Currency& entry, ItemType current);
    // Mission items that stay on the floor whatever the dropper asked.
    static bool LastsForEver(const Currency& entry);
    // A free landing point near `ground`: a random point of a widening ellipse around its
    // nearest navigation point whose 3-unit circle touches no surface on `blockedLayers`; the
    // navigation point itself after 100 tries.
    static engine::Vector2 GetDropDestination(engine::Vector2 ground, float radius, int blockedLayers);
    // A random point of the ellipse of horizontal radius r and vertical 0.75 r around `origin`.
    static engine::Vector2 GetPositionAroundRadius(engine::Vector2 origin, float radius);

private:
    void SetupAppearance(const Currency& entry);
    void BeginUnload(const Currency& currencyValue, engine::Transform* bucket, engine::Transform* transmitter,
                     engine::Transform* magnet, engine::Transform* lava, FurnaceView* furnace, float delay,
                     CollectableSourceType sourceType);
    void PlayFloatingAnimation();
    void SetBlink(bool blink);
    void SetRootScale(float scale);
    void SetRootLocalHeight(float height);
    void SetSortingOrder(int order);
    void SetGlow(bool behind, bool trail);
    void SetVisible(bool visible);
    void PlaceAt(engine::Vector3 position);
    engine::Vector3 Position() const;
    // Moves the piece straight towards `target` so it arrives when the budget runs out;
    // true on arrival.
    bool MoveWithinBudget(engine::Vector3 target, float dt);

    void StepDropping(float dt);
    void StepCollectable(float dt);
    void StepFloat(float dt);
    void StepToTransmitter(float dt);
    void StepToBucket(float dt);
    void StepToPlayerBody(float dt);
    void StepWaiting(float dt);
    void StepUnloadDisplay(float dt);
    void StepUnloadMagnet(float dt);
    void StepUnloadLava(float dt);
    void StepUnloadFurnace(float dt);

    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::PartsCollectable;
    StateType _currentState = StateType::NA;
    ItemType _currentCollectableType = ItemType::MetalParts;
    Currency _currencyValueType;
    CollectableSourceType _sourceType = CollectableSourceType::World;
    engine::Vector3 _startPositionVector3;
    engine::Vector3 _destinationPositionVector3;
    float _liveDuration = 0.0f;
    float _liveTimer = 0.0f;
    float _movementTimer = 0.0f;
    float _movementY = 0.0f;
    float _displayDuration = 0.0f;
    float _displayTimer = 0.0f;
    float _tweenTimer = 0.0f;
    bool _collectedByPlayer = false;
    bool _haveAddedCurrency = false;
    bool _isBlinking = false;
    bool _isRewardPack = false;
    IDType _rewardPackID = IDType::ID0;
    engine::TransformRef _targetTransform;
    engine::TransformRef _bucketTransform;
    engine::TransformRef _transmitterTransform;
    engine::TransformRef _lavaTransform;
    engine::Ref<FurnaceView> _targetFurnace;
    engine::Vector3 _destinationOffsetVector3;
    bool _isDelaying = false;
    float _delayTimer = 0.0f;
    float _delayDuration = 0.0f;
    // The straight pull from the transmitter to the magnet (eased in and out).
    engine::Vector3 pullFrom_;
    float pullElapsed_ = 0.0f;
    bool magnetReached_ = false;
    float sinkSpeed_ = 0.0f;
    float floatTimer_ = 0.0f;
    bool floating_ = false;
};
