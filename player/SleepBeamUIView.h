/*
 * Holds the scene references of the button and two independent flags, one for visibility and one
 * for the power-up, which the methods combine into what is drawn.
 */
#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"

// The sleep-beam button of the game screen: shown while the character sleeps, with a stronger
// look while the sleep-beam power-up is active.
class SleepBeamUIView : public engine::Component {
    HOPLIN_COMPONENT(SleepBeamUIView)
public:
    engine::TransformRef _rootTransform;
    engine::Ref<engine::ui::Image> _backGroundGlowImage;
    engine::Ref<engine::ParticleSystem> _fxParticleSystem;
    engine::Ref<engine::ui::Image> _SleepBeamImage;
    // UpdateBuffAppearance picks this sprite while the power-up is off and _BoostBeamSprite while
    // it is on.
    std::string _NormalBeamSprite;
    std::string _BoostBeamSprite;

    template <class V>
    void Fields(V& v) {
        v("_rootTransform", _rootTransform);
        v("_backGroundGlowImage", _backGroundGlowImage);
        v("_fxParticleSystem", _fxParticleSystem);
        v("_SleepBeamImage", _SleepBeamImage);
        v("_NormalBeamSprite", _NormalBeamSprite);
        v("_BoostBeamSprite", _BoostBeamSprite);
    }

    void ShowButton();
    void HideButton();
    void SetBuff(bool active);
    // Safe to repeat: it derives the look from the stored flag alone.
    void UpdateBuffAppearance();
    void OnClickInfoButton();

    bool IsShowing() const { return isShowing_; }
    bool SleepBeamActive() const { return sleepBeamActive_; }

private:
    bool sleepBeamActive_ = false;
    // Follows the last ShowButton or HideButton call, not the object's active state, which lags
    // behind during the hide tween.
    bool isShowing_ = false;
};
