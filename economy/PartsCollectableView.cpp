#include "economy/PartsCollectableView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/util/Random.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(PartsCollectableView);

void PartsCollectableView::Setup(WorldTypes::ObjectType kind) {
    kind_ = kind;
    _currentState = StateType::NA;
    _liveTimer = 0.0f;
    _isRewardPack = false;
}

void PartsCollectableView::ReturnToPool() {
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}

void PartsCollectableView::InitializeCollectableReward(const Currency& currencyValue, IDType rewardId,
                                                       CollectableSourceType source) {
    _currencyValueType = currencyValue;
    _collectedByPlayer = false;
    _sourceType = source;
    _rewardPackID = rewardId;
    _isRewardPack = true;
    _currentCollectableType = ItemTypeOf(currencyValue, _currentCollectableType);
    _liveDuration = -1.0f;
    _liveTimer = 0.0f;
    _currentState = StateType::Collectable;
}

void PartsCollectableView::InitializeCollectableDrop(const Currency& currencyValue, engine::Vector3 /*startPosition*/,
                                                     engine::Vector3 groundPosition, float dropRadius, float lifetime,
                                                     bool /*muteSound*/, CollectableSourceType source) {
    _currencyValueType = currencyValue;
    _collectedByPlayer = false;
    _sourceType = source;
    _isRewardPack = false;
    _currentCollectableType = ItemTypeOf(currencyValue, _currentCollectableType);
    _liveDuration = lifetime;
    _liveTimer = 0.0f;
    const engine::Vector2 direction = engine::Random::OnUnitCircle();
    transform().SetPosition({groundPosition.x + direction.x * dropRadius,
                             groundPosition.y + direction.y * dropRadius * 0.75f, groundPosition.z});
    _currentState = StateType::Collectable;
}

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
