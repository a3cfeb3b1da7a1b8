#pragma once

#include "economy/Currency.h"
#include "economy/PartsCollectableTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector3.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/pools/PooledBases.h"

// A pooled collectable piece: one Currency entry of a drop, a reward, a farm acorn or an unload
// flight. So far it is set up only as a room's reward piece, which stands where it was spawned
// and carries what it is worth and the reward pack it belongs to; the flights, the pick-up and
// the payout come with the player's cargo.
class PartsCollectableView : public PooledObject, public PartsCollectableTypes {
    HOPLIN_COMPONENT(PartsCollectableView)
public:
    using ItemType = CurrencyTypes::ItemType;
    using IDType = HoplinGameDataKeys::IDType;

    template <class V>
    void Fields(V& /*v*/) {}

    void Setup(WorldTypes::ObjectType kind) override;
    void ReturnToPool() override;

    // A reward-pack piece where it stands: collectable at once, for ever.
    void InitializeCollectableReward(const Currency& currencyValue, IDType rewardId,
                                     CollectableSourceType source);
    // A piece a defeated enemy drops: it lands on the ground a random way out within the drop
    // radius and stays collectable for its lifetime.
    void InitializeCollectableDrop(const Currency& currencyValue, engine::Vector3 startPosition,
                                   engine::Vector3 groundPosition, float dropRadius, float lifetime, bool muteSound,
                                   CollectableSourceType source);

    StateType CurrentState() const { return _currentState; }
    ItemType CurrentCollectableType() const { return _currentCollectableType; }
    const Currency& CurrencyValue() const { return _currencyValueType; }
    CollectableSourceType SourceType() const { return _sourceType; }
    bool IsRewardPack() const { return _isRewardPack; }
    IDType RewardPackID() const { return _rewardPackID; }
    bool isCollected() const { return _collectedByPlayer; }
    // -1: stays for ever.
    float LiveDuration() const { return _liveDuration; }

    // The item a piece of this entry shows: the currency's own piece, a mission entry's item, a
    // loot-box key; any other entry keeps the current item.
    static ItemType ItemTypeOf(const Currency& entry, ItemType current);

private:
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::PartsCollectable;
    StateType _currentState = StateType::NA;
    ItemType _currentCollectableType = ItemType::MetalParts;
    Currency _currencyValueType;
    CollectableSourceType _sourceType = CollectableSourceType::World;
    float _liveDuration = 0.0f;
    float _liveTimer = 0.0f;
    bool _collectedByPlayer = false;
    bool _isRewardPack = false;
    IDType _rewardPackID = IDType::ID0;
};
