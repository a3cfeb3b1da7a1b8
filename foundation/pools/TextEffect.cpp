/*
 * Displays a pooled effect as an image, a text or both, driven by an animator. Awake looks up the
 * views once, Setup fills in those that were found for each use, and ReturnToPool hands the copy
 * back.
 */
#include "foundation/pools/TextEffect.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(TextEffect);

void TextEffect::Awake() {
    _image = gameObject().GetComponentInChildren<engine::ui::Image>(true);
    _text = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    _animator = gameObject().GetComponent<engine::Animator>();
}

void TextEffect::Setup(const TextEffectData& data, const std::string& text) {
    if (engine::ui::Image* image = _image.Get()) {
        // Written whether shown or hidden, because a reused copy keeps its last state: a text-only
        // use after an image-only one switches the image off here.
        image->SetEnabled(data.Shows(TextEffectData::DisplayFlags::Image));
        if (data.Shows(TextEffectData::DisplayFlags::Image)) {
            image->SetSprite(data.TextEffectSprite);
        }
    }
    if (engine::ui::Text* label = _text.Get()) {
        label->SetEnabled(data.Shows(TextEffectData::DisplayFlags::Text));
        if (data.Shows(TextEffectData::DisplayFlags::Text)) {
            label->SetText(text);
        }
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetController(data.AnimatorController);
    }
}

void TextEffect::ReturnToPool() {
    // At teardown the pool may go first; then there is nothing to give the copy back to.
    if (PoolController* pools = PoolController::Instance()) {
        pools->ReturnPooledDefault(WorldTypes::DefaultType::TextEffect, gameObject());
    }
}
