#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui
class RectTransformSequenceAnimator;

// Shows and hides a panel's content (the first child of its object) with a short slide or scale
// tween, optionally fades the content's canvas group, switches the content's child animators
// with it, and brings the one shared dim background of the panel stack under the panel. Panels
// never animate themselves; their Display and Hide call these operations.
class UIAnimator : public engine::Component {
    HOPLIN_COMPONENT(UIAnimator)
public:
    enum class DisplayAnimationType : int {
        TopToCenter = 0,
        RightToCenter = 1,
        BottomToCenter = 2,
        LeftToCenter = 3,
        ScaleSmallToNormalAtCenter = 4,
        ScaleBigToNormalAtCenter = 5,
        OnlyFade = 6,
    };
    HOPLIN_NESTED_ENUM(DisplayAnimationType, TopToCenter, RightToCenter, BottomToCenter, LeftToCenter,
                       ScaleSmallToNormalAtCenter, ScaleBigToNormalAtCenter, OnlyFade)
    enum class HideAnimationType : int {
        CenterToTop = 0,
        CenterToRight = 1,
        CenterToBottom = 2,
        CenterToLeft = 3,
        ScaleNormalToSmallAtCenter = 4,
        ScaleNormalToBigAtCenter = 5,
        OnlyFade = 6,
    };
    HOPLIN_NESTED_ENUM(HideAnimationType, CenterToTop, CenterToRight, CenterToBottom, CenterToLeft,
                       ScaleNormalToSmallAtCenter, ScaleNormalToBigAtCenter, OnlyFade)

    // Where hidden content waits, below the screen.
    static constexpr float kOffScreen = -1000.0f;
    // The dim background's alpha while a panel is up.
    static constexpr float kBackgroundAlpha = 0.85f;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_displayAnimation", _displayAnimation);
        v("_hideAnimation", _hideAnimation);
        v("_displayEase", _displayEase);
        v("_hideEase", _hideEase);
        v("_displayDuration", _displayDuration);
        v("_hideDuration", _hideDuration);
        v("_useFade", _useFade);
        v("_fadeInDuration", _fadeInDuration);
        v("_fadeOutDuration", _fadeOutDuration);
    }

    void Awake() override;
    void Update() override;

    void DisplayBackgroundAnimation();
    void HideBackgroundAnimation();
    void DisplayAnimation();
    void HideAnimation();
    // At once, no tween: the content at the centre with its animators running, or off screen with
    // them stopped.
    void DisplayUI();
    void HideUI();
    // A layout aid: every panel put away, this one shown.
    void DisplayUIAndHideOthers();
    void SetActiveAnimators(bool active);

    // How long a hide takes to finish on screen.
    float TotalHideUIDuration() const { return _fadeOutDuration + _hideDuration; }
    float DisplayDuration() const { return _displayDuration; }
    float HideDuration() const { return _hideDuration; }
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }
    DisplayAnimationType DisplayAnimationKind() const { return _displayAnimation; }
    HideAnimationType HideAnimationKind() const { return _hideAnimation; }
    void SetAnimations(DisplayAnimationType display, HideAnimationType hide);
    void SetUseFade(bool useFade) { _useFade = useFade; }
    engine::ui::RectTransform* Content() const { return _uiRectTransform.Get(); }
    engine::ui::CanvasGroup* ContentGroup() const { return _canvasGroup.Get(); }

private:
    engine::ui::RectTransform* ReadContent();
    engine::ui::RectTransform* Background();
    engine::ui::Button* BackgroundButton();
    void CollectChildAnimators();
    void KillBackgroundFade(const engine::ui::Image* image);
    void KillContentTweens();
    void SlideContentTo(float x, float y, float duration, engine::Ease ease);
    void ScaleContentTo(float x, float y, float duration, engine::Ease ease, float delay = 0.0f);
    void StepContentFade(float deltaTime);

    DisplayAnimationType _displayAnimation = DisplayAnimationType::ScaleSmallToNormalAtCenter;
    HideAnimationType _hideAnimation = HideAnimationType::ScaleNormalToSmallAtCenter;
    engine::Ease _displayEase = engine::Ease::OutBack;
    engine::Ease _hideEase = engine::Ease::OutBack;
    float _displayDuration = 0.14f;
    float _hideDuration = 0.09f;
    bool _useFade = false;
    float _fadeInDuration = 0.25f;
    float _fadeOutDuration = 0.25f;

    engine::Ref<engine::ui::RectTransform> _backgroundRectTransform;
    engine::Ref<engine::ui::RectTransform> _uiRectTransform;
    engine::Ref<engine::ui::Button> _backgroundButton;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    float _fadeTimer = 0.0f;
    bool _isFadeInAnimating = true;
    bool _isFadeOutAnimating = false;
    std::vector<engine::Ref<engine::Animator>> _uiAnimatorArray;
    std::vector<engine::Ref<RectTransformSequenceAnimator>> _uiRectTransformSequenceAnimatorArray;
    engine::Tween _backgroundFadeTweener;
};
