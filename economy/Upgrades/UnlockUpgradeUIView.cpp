/*
 * Fills in the pop-up's picture and title, then fires its animator, skipping whichever of the
 * three is not there.
 */
#include "economy/Upgrades/UnlockUpgradeUIView.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

HOPLIN_REGISTER_COMPONENT(UnlockUpgradeUIView);

void UnlockUpgradeUIView::Awake() {
    // Show relies on this reference; called before Awake it has no animator to trigger.
    _animator = gameObject().GetComponent<engine::Animator>();
}

void UnlockUpgradeUIView::Show(const std::string& sprite, const std::string& text) {
    if (engine::ui::Image* image = _upgradeImage.Get()) {
        image->SetSprite(sprite);
    }
    if (engine::ui::Text* label = _upgradeText.Get()) {
        label->SetText(text);
    }
    if (engine::Animator* animator = _animator.Get()) {
        animator->SetTrigger("Show");
    }
}
