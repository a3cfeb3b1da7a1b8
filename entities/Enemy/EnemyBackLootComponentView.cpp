/*
 * Dresses a pooled loot pack and hands it back. Start puts the default material on, Initialized
 * chooses the picture by the diamond flag, and ReturnToPool files the object under the kind that
 * Setup stored. A missing renderer, asset controller or pool skips that step without stopping the
 * rest.
 */
#include "entities/Enemy/EnemyBackLootComponentView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "entities/Enemy/OptimizeEnemyMaterialView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(EnemyBackLootComponentView);

void EnemyBackLootComponentView::Start() {
    if (OptimizeEnemyMaterialView* materials = _optimizeEnemyMaterialView.Get())
        materials->SwitchToDefaultMaterial();
}

void EnemyBackLootComponentView::Initialized(bool containsDiamond) {
    containsDiamond_ = containsDiamond;
    engine::SpriteRenderer* first =
        _lootContentSpriteRenderList.empty() ? nullptr : _lootContentSpriteRenderList.front().Get();
    // The flag is already stored, so ShowsDiamond answers correctly even when there is no renderer
    // to dress.
    if (!first)
        return;
    const AssetController* assets = RequireInstance<AssetController>("the back loot's sprite");
    if (!assets)
        return;
    const auto list = containsDiamond ? SpriteAsset::SpriteListType::BackPackDiamondParts
                                      : SpriteAsset::SpriteListType::BackPackMetalParts;
    // When the list gives no sprite, the renderer keeps the one it had.
    if (const std::optional<std::string> sprite = assets->SpriteAsset.GetSprite(list, 0))
        first->SetSprite(*sprite);
}

void EnemyBackLootComponentView::ReturnToPool() {
    // The pools may already be gone while the scene is torn down; the loot goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
