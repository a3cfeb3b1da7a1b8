/*
 * Animates the sleep-beam button in and out and switches its look with the power-up. ShowButton
 * and HideButton tween the same root scale, so each kills the other's tween before starting its
 * own. The power-up state is stored apart from visibility, and UpdateBuffAppearance applies it
 * both on a change and on each show that has a root.
 */
#include "player/SleepBeamUIView.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/data/SpriteAsset.h"
#include "player/PlayerConcerns.h"

HOPLIN_REGISTER_COMPONENT(SleepBeamUIView);

HOPLIN_METHODS(SleepBeamUIView) {
    m.Add("ShowButton", &SleepBeamUIView::ShowButton);
    m.Add("HideButton", &SleepBeamUIView::HideButton);
    m.Add("SetBuff", &SleepBeamUIView::SetBuff);
    m.Add("OnClickInfoButton", &SleepBeamUIView::OnClickInfoButton);
}

namespace {
constexpr int kInfoTitleTextId = 284;
constexpr int kInfoContentTextId = 285;
constexpr int kNoSubtitle = -1;
// Both colours are the same cyan; only the alpha differs, so the pulse changes strength and not
// hue.
const engine::Color kGlowFaint{0.0f, 1.0f, 1.0f, 0.05f};
const engine::Color kGlowBright{0.0f, 1.0f, 1.0f, 0.3f};
}  // namespace

void SleepBeamUIView::ShowButton() {
    isShowing_ = true;
    engine::Transform* root = _rootTransform.Get();
    if (!root)
        return;
    root->gameObject().SetActive(true);
    UpdateBuffAppearance();
    // A hide still in progress would go on shrinking the root and switch the object off when it
    // completed.
    engine::Tweens::Kill(root);
    root->SetLocalScale({0.5f, 0.5f, root->LocalScale().z});
    engine::DOScale(*root, engine::Vector3{1.0f, 1.0f, root->LocalScale().z}, 0.5f)
        .SetEase(engine::Ease::OutBack);
    if (engine::ui::Image* glow = _backGroundGlowImage.Get()) {
        // The glow loops without end, so a repeated show would otherwise stack a second loop on
        // the image.
        engine::Tweens::Kill(glow);
        glow->SetColor(kGlowFaint);
        // The loop can outlive the image, so the lambdas hold a reference they can test instead of
        // a bare pointer.
        engine::Ref<engine::ui::Image> ref(glow);
        // Each leg takes 2 seconds and the loop runs back and forth, making a full pulse 4
        // seconds. SetTarget ties the tween to the image, which is how the Kill above finds it.
        engine::DOColor([ref] { return ref ? ref->GetColor() : engine::Color{}; },
                        [ref](engine::Color c) {
                            if (ref)
                                ref->SetColor(c);
                        },
                        kGlowBright, 2.0f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetTarget(glow);
    }
}

void SleepBeamUIView::HideButton() {
    // The flag changes at once, while the object stays active until the 0.2 second shrink
    // completes.
    isShowing_ = false;
    engine::Transform* root = _rootTransform.Get();
    if (!root)
        return;
    engine::Tweens::Kill(root);
    // Starts from full size, even when a show was interrupted partway.
    root->SetLocalScale({1.0f, 1.0f, root->LocalScale().z});
    engine::Ref<engine::GameObject> object(&root->gameObject());
    engine::DOScale(*root, engine::Vector3{0.5f, 0.5f, root->LocalScale().z}, 0.2f)
        .SetEase(engine::Ease::InBack)
        .OnComplete([object] {
            if (object)
                object->SetActive(false);
        });
}

void SleepBeamUIView::SetBuff(bool active) {
    // Stored even if the images are not assigned, so a later ShowButton can apply it.
    sleepBeamActive_ = active;
    UpdateBuffAppearance();
}

void SleepBeamUIView::UpdateBuffAppearance() {
    if (engine::ParticleSystem* fx = _fxParticleSystem.Get()) {
        if (sleepBeamActive_)
            fx->Play();
        else
            fx->StopAndClear();
    }
    if (engine::ui::Image* image = _SleepBeamImage.Get())
        image->SetSprite(sleepBeamActive_ ? _BoostBeamSprite : _NormalBeamSprite);
}

void SleepBeamUIView::OnClickInfoButton() {
    PlayerConcerns::GetPanels().DisplayCustomInfo(kInfoTitleTextId, kNoSubtitle, kInfoContentTextId,
                                                  static_cast<int>(SpriteAsset::VideoType::TovikSleepVideo),
                                                  UICustomInfoTypes::ConfirmButtonType::OK);
}
