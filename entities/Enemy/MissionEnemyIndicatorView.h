#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/pools/PooledBases.h"

namespace engine {
class Transform;
namespace ui {
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine
class EnemyView;

// The bobbing marker over an enemy that carries a mission item, with the enemy's name while the
// camera focuses on it.
class MissionEnemyIndicatorView : public PooledObject {
    HOPLIN_COMPONENT(MissionEnemyIndicatorView)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void Setup(WorldTypes::ObjectType kind) override { kind_ = kind; }
    void ReturnToPool() override;

    void Link(EnemyView& enemy, int textId);
    void SetText(int textId);
    void HideText();
    void ShowText(bool show);
    void MovePosition(float x, float y);
    void SetAlpha(float alpha);

    EnemyView* TargetEnemy() const { return _targetEnemy.Get(); }
    bool TextShown() const { return textShown_; }

private:
    WorldTypes::ObjectType kind_ = WorldTypes::ObjectType::MissionEnemyIndicator;
    engine::Ref<engine::ui::Text> _text;
    engine::TransformRef _rect;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<EnemyView> _targetEnemy;
    bool textShown_ = false;
};
