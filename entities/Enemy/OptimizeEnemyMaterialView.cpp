/*
 * Collects an enemy's sprites once in Awake and afterwards swaps one shared material on all of
 * them. The flag onAttackMaterial_ records which side is applied, so a repeated switch returns
 * early without touching a renderer.
 */
#include "entities/Enemy/OptimizeEnemyMaterialView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

HOPLIN_REGISTER_COMPONENT(OptimizeEnemyMaterialView);

void OptimizeEnemyMaterialView::Awake() {
    std::vector<engine::SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren<engine::SpriteRenderer>(renderers, true);
    _enemySpriteRendererList.clear();
    for (engine::SpriteRenderer* renderer : renderers)
        _enemySpriteRendererList.emplace_back(renderer);
    // Has to be read before any switch, since Apply replaces the material it is read from. An
    // enemy without sprites keeps a null material.
    if (!renderers.empty())
        _attackMaterial = renderers.front()->SharedMaterial();
    SwitchToAttackMaterial();
}

void OptimizeEnemyMaterialView::Apply(const engine::MaterialPtr& material) {
    for (const auto& renderer : _enemySpriteRendererList)
        if (engine::SpriteRenderer* r = renderer.Get())
            r->SetSharedMaterial(material);
}

void OptimizeEnemyMaterialView::SwitchToDefaultMaterial() {
    if (!onAttackMaterial_)
        return;
    onAttackMaterial_ = false;
    Apply(nullptr);
}

void OptimizeEnemyMaterialView::SwitchToAttackMaterial() {
    if (onAttackMaterial_)
        return;
    onAttackMaterial_ = true;
    Apply(_attackMaterial);
}

bool OptimizeEnemyMaterialView::IsOnScreen() const {
    // One visible sprite is enough; an empty list gives false.
    for (const auto& renderer : _enemySpriteRendererList)
        if (const engine::SpriteRenderer* r = renderer.Get(); r && r->IsVisible())
            return true;
    return false;
}
