/*
 * Drives a pooled marker made of a bobbing image, a text that can be hidden and a group alpha.
 * Awake finds these parts, Link ties the marker to an enemy and starts the bob, and the owner then
 * moves it, sets its alpha and toggles its text until ReturnToPool stops the bob and forgets the
 * enemy. A part that Awake does not find stays null, and the methods that use it skip it.
 */
#include "entities/Enemy/MissionEnemyIndicatorView.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(MissionEnemyIndicatorView);

void MissionEnemyIndicatorView::Awake() {
    _text = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    _canvasGroup = gameObject().GetComponent<engine::ui::CanvasGroup>();
    if (transform().ChildCount() > 0)
        _rect = transform().GetChild(0);
}

void MissionEnemyIndicatorView::Link(EnemyView& enemy, int textId) {
    _targetEnemy = &enemy;
    if (textId == -1) {
        if (engine::ui::Text* text = _text.Get())
            text->SetText("");
        HideText();
    } else {
        SetText(textId);
    }
    // The bob moves the first child, so it does not fight with MovePosition, which sets the
    // marker's own transform. Killing first keeps a relinked marker from running two endless
    // tweens on one child.
    if (engine::Transform* image = _rect.Get()) {
        engine::Tweens::Kill(image);
        engine::DOLocalMoveY(*image, 0.5f, 1.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void MissionEnemyIndicatorView::SetText(int textId) {
    engine::ui::Text* text = _text.Get();
    if (!text)
        return;
    if (const AssetController* assets = RequireInstance<AssetController>("the mission marker's text"))
        assets->HoplinGameDataAsset.SetText(*text, textId);
}

void MissionEnemyIndicatorView::HideText() {
    ShowText(false);
}

void MissionEnemyIndicatorView::ShowText(bool show) {
    textShown_ = show;
    if (engine::ui::Text* text = _text.Get())
        text->gameObject().SetActive(show);
}

void MissionEnemyIndicatorView::MovePosition(float x, float y) {
    transform().SetPosition({x, y, 0.0f});
}

void MissionEnemyIndicatorView::SetAlpha(float alpha) {
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
        group->alpha = alpha;
}

void MissionEnemyIndicatorView::ReturnToPool() {
    // The bob loops without end, so unless it is stopped here it would go on moving the child of a
    // marker that is back in the pool.
    if (engine::Transform* image = _rect.Get())
        engine::Tweens::Kill(image);
    _targetEnemy = nullptr;
    HideText();
    // The pools may already be gone while the scene is torn down; the marker goes with it.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
