/*
 * Declares a pooled component that remembers two things between calls: the kind it is pooled under
 * and whether it shows diamonds. Setup writes the first and ReturnToPool reads it, so Setup must
 * come before the return whenever the kind differs from the default.
 */
#pragma once

#include <vector>
#include "engine/render/SpriteRenderer.h"
#include "entities/Enemy/OptimizeEnemyMaterialView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class SpriteRenderer;
}
class OptimizeEnemyMaterialView;

// The loot pack an elite carries on its back: diamond parts when its pack drops diamonds,
// metal parts otherwise.
class EnemyBackLootComponentView : public PooledObject {
    HOPLIN_COMPONENT(EnemyBackLootComponentView)
public:
    // Initialized changes the sprite of the front entry only; an empty list is allowed.
    std::vector<engine::Ref<engine::SpriteRenderer>> _lootContentSpriteRenderList;
    engine::Ref<OptimizeEnemyMaterialView> _optimizeEnemyMaterialView;

    template <class V>
    void Fields(V& v) {
        v("_lootContentSpriteRenderList", _lootContentSpriteRenderList);
        v("_optimizeEnemyMaterialView", _optimizeEnemyMaterialView);
    }

    void Start() override;
    void Setup(WorldTypes::ObjectType kind) override { kind_ = kind; }
    void ReturnToPool() override;

    void Initialized(bool containsDiamond);
    bool ShowsDiamond() const { return containsDiamond_; }

private:
    // Names the pool the object goes back to.
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::EnemyBackLootComponent;
    bool containsDiamond_ = false;
};
