#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/Material.h"

namespace engine {
class SpriteRenderer;
}

// Switches every sprite of an enemy between its highlighted material (the one its first sprite
// carries in the template: the hit flash) and the default sprite material.
class OptimizeEnemyMaterialView : public engine::Component {
    HOPLIN_COMPONENT(OptimizeEnemyMaterialView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    void SwitchToDefaultMaterial();
    void SwitchToAttackMaterial();
    bool IsOnScreen() const;
    bool IsOnAttackMaterial() const { return onAttackMaterial_; }

private:
    void Apply(const engine::MaterialPtr& material);

    std::vector<engine::Ref<engine::SpriteRenderer>> _enemySpriteRendererList;
    engine::MaterialPtr _attackMaterial;
    bool onAttackMaterial_ = false;
};
