/*
 * Runs a panel's show and hide as separate effects: tweens on the content's position and scale, a
 * canvas group alpha stepped by Update, and a tween on the alpha of the background obtained from
 * UIController. Awake caches the content, the group and the child animators, and DisplayAnimation
 * and HideAnimation work from those caches, so it has to run first. The tweens carry the object
 * they change as their target, which is how a later call finds and stops them. One _fadeTimer
 * serves both fade directions and goes back to zero when a display or hide begins a fade.
 */
#include "ui/UIAnimator.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "ui/RectTransformSequenceAnimator.h"
#include "ui/UIController.h"

HOPLIN_REGISTER_COMPONENT(UIAnimator);

void UIAnimator::Awake() {
    Background();
    ReadContent();
    // The content starts transparent and, as _isFadeInAnimating begins true, the first Updates
    // fade it in even before a DisplayAnimation. The group is looked up only here, so a fade
    // switched on later through SetUseFade has no group to act on.
    if (_useFade) {
        if (engine::ui::CanvasGroup* group =
                gameObject().GetComponentInChildren<engine::ui::CanvasGroup>(true)) {
            _canvasGroup = group;
            group->alpha = 0.0f;
        }
    }
    CollectChildAnimators();
}

// Takes whichever child stands first at the time of the call. With no child the cache becomes
// null, and the methods that move the content then skip it.
engine::ui::RectTransform* UIAnimator::ReadContent() {
    engine::Transform& root = transform();
    _uiRectTransform = root.ChildCount() > 0
                           ? root.GetChild(0)->gameObject().GetComponent<engine::ui::RectTransform>()
                           : nullptr;
    return _uiRectTransform.Get();
}

// The controller may come later than a panel made from a prefab, so the background is looked up
// again until it is found.
engine::ui::RectTransform* UIAnimator::Background() {
    if (!_backgroundRectTransform) {
        if (const UIController* controller = RequireInstance<UIController>("the panel's background")) {
            _backgroundRectTransform = controller->UIBackgroundRectTransform();
            if (engine::GameObject* background = controller->UIBackgroundGO())
                _backgroundButton = background->GetComponent<engine::ui::Button>();
        }
    }
    return _backgroundRectTransform.Get();
}

// The button is cached only together with the background's rect, so that lookup has to run first.
engine::ui::Button* UIAnimator::BackgroundButton() {
    Background();
    return _backgroundButton.Get();
}

// Both lists are replaced as a whole, and only Awake calls this, so animators added to the panel
// later are not switched by SetActiveAnimators.
void UIAnimator::CollectChildAnimators() {
    std::vector<engine::Animator*> animators;
    gameObject().GetComponentsInChildren(animators);
    _uiAnimatorArray.assign(animators.begin(), animators.end());
    std::vector<RectTransformSequenceAnimator*> sequencers;
    gameObject().GetComponentsInChildren(sequencers);
    _uiRectTransformSequenceAnimatorArray.assign(sequencers.begin(), sequencers.end());
}

void UIAnimator::Update() {
    if (_useFade)
        StepContentFade(engine::Time::DeltaTime());
}

// The alpha is computed before the frame's time is added, so a fade's first step shows its
// starting value. With _fadeInDuration 0.25 and frames of 0.1 s the alpha goes 0, 0.4, 0.8; the
// timer then stands at 0.3, so that third step ends the fade at 1. A duration of zero avoids the
// division and finishes in one step.
void UIAnimator::StepContentFade(float deltaTime) {
    engine::ui::CanvasGroup* group = _canvasGroup.Get();
    if (_isFadeInAnimating) {
        const float alpha =
            _fadeInDuration > 0.0f ? std::clamp(_fadeTimer / _fadeInDuration, 0.0f, 1.0f) : 1.0f;
        if (group)
            group->alpha = alpha;
        _fadeTimer += deltaTime;
        if (_fadeTimer >= _fadeInDuration) {
            if (group)
                group->alpha = 1.0f;
            _isFadeInAnimating = false;
        }
    } else if (_isFadeOutAnimating) {
        const float alpha =
            1.0f - (_fadeOutDuration > 0.0f ? std::clamp(_fadeTimer / _fadeOutDuration, 0.0f, 1.0f) : 1.0f);
        if (group)
            group->alpha = alpha;
        _fadeTimer += deltaTime;
        if (_fadeTimer >= _fadeOutDuration) {
            if (group)
                group->alpha = 0.0f;
            _isFadeOutAnimating = false;
            // OnlyFade starts no tween on the content, so the end of the fade calls HideUI
            // instead. This kind therefore depends on _useFade, without which no step runs.
            if (_hideAnimation == HideAnimationType::OnlyFade)
                HideUI();
        }
    }
}

void UIAnimator::DisplayBackgroundAnimation() {
    engine::ui::RectTransform* background = Background();
    if (!background)
        return;
    // Moves the shared background here from whichever panel had it last, then puts it first among
    // the children so that the content lies over it.
    background->SetParent(&transform(), false);
    engine::Transform& backgroundTransform = background->transform();
    backgroundTransform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    backgroundTransform.SetAsFirstSibling();
    engine::ui::Button* button = BackgroundButton();
    if (button)
        button->SetInteractable(true);
    // A hide that ran to its end left the background at y -1000 and inactive, so both have to be
    // undone before it can be seen.
    background->SetAnchoredPosition({0.0f, 0.0f});
    background->gameObject().SetActive(true);
    engine::ui::Image* image = background->gameObject().GetComponent<engine::ui::Image>();
    // Must come before the new tween, or two tweens would write the same alpha.
    KillBackgroundFade(image);
    if (!image)
        return;
    // Starts from the alpha the image has now: a hide stopped at 0.3 is taken from 0.3 up to 0.85,
    // without a jump to 0.
    _backgroundFadeTweener =
        engine::Tween::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); },
                          kBackgroundAlpha, _fadeInDuration)
            .SetTarget(image)
            .SetUpdate(false);
}

void UIAnimator::HideBackgroundAnimation() {
    engine::ui::RectTransform* background = Background();
    if (!background)
        return;
    // Switched off as the fade begins, not when it ends, so a fading background no longer takes
    // clicks.
    if (engine::ui::Button* button = BackgroundButton())
        button->SetInteractable(false);
    engine::ui::Image* image = background->gameObject().GetComponent<engine::ui::Image>();
    KillBackgroundFade(image);
    if (!image)
        return;
    engine::Ref<engine::ui::RectTransform> kept(background);
    _backgroundFadeTweener =
        engine::Tween::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, 0.0f,
                          _fadeOutDuration)
            .SetTarget(image)
            .SetUpdate(false)
            .OnComplete([kept] {
                // Moved away and deactivated only once the fade has ended, so that the whole fade
                // is seen. The Ref is read again here because the background may be gone by then.
                if (engine::ui::RectTransform* rect = kept.Get()) {
                    rect->SetAnchoredPosition({0.0f, kOffScreen});
                    rect->gameObject().SetActive(false);
                }
            });
}

// The background is shared, so the fade to stop may be another panel's: it is found by its
// target. Killed without completing, so the put-away of a hide still fading never happens.
void UIAnimator::KillBackgroundFade(const engine::ui::Image* image) {
    // This panel's own tween is stopped by its handle, which also works when there is no image to
    // search by.
    _backgroundFadeTweener.Kill(false);
    if (image)
        engine::Tweens::Kill(image, false);
}

void UIAnimator::KillContentTweens() {
    // Slides and scales both have the content as their target, so this stops either kind,
    // including a delayed scale that has not begun.
    if (engine::ui::RectTransform* content = _uiRectTransform.Get())
        engine::Tweens::Kill(content);
}

void UIAnimator::SlideContentTo(float x, float y, float duration, engine::Ease ease) {
    engine::ui::RectTransform* content = _uiRectTransform.Get();
    if (!content)
        return;
    engine::Tween::To([content] { return content->AnchoredPosition(); },
                      [content](engine::Vector2 p) { content->SetAnchoredPosition(p); },
                      engine::Vector2{x, y}, duration)
        .SetTarget(content)
        .SetEase(ease)
        .SetUpdate(true);
}

void UIAnimator::ScaleContentTo(float x, float y, float duration, engine::Ease ease, float delay) {
    engine::ui::RectTransform* content = _uiRectTransform.Get();
    if (!content)
        return;
    engine::Transform* contentTransform = &content->transform();
    // Depth follows x: a scale to (2, 2) ends at (2, 2, 1), and one to (0, 0) ends at (0, 0, 0).
    engine::Tween::To([contentTransform] { return contentTransform->LocalScale(); },
                      [contentTransform](engine::Vector3 s) { contentTransform->SetLocalScale(s); },
                      engine::Vector3{x, y, x == 0.0f ? 0.0f : 1.0f}, duration)
        .SetTarget(content)
        .SetEase(ease)
        .SetDelay(delay)
        .SetUpdate(true);
}

void UIAnimator::DisplayAnimation() {
    KillContentTweens();
    engine::ui::RectTransform* content = _uiRectTransform.Get();
    // A scale hide ends at zero and a slide changes only the position, so without this reset the
    // content would slide in at no size.
    if (content)
        content->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Places the content off screen at once, then tweens it to the centre. As kOffScreen is -1000,
    // TopToCenter starts at y 1000 and BottomToCenter at y -1000.
    const auto slideFrom = [&](float x, float y) {
        if (content)
            content->SetAnchoredPosition({x, y});
        SlideContentTo(0.0f, 0.0f, _displayDuration, _displayEase);
    };
    const auto scaleFrom = [&](engine::Vector3 scale) {
        if (!content)
            return;
        // An earlier slide hide may have left the content off screen, where a scale alone would
        // grow it out of sight.
        content->SetAnchoredPosition({0.0f, 0.0f});
        content->transform().SetLocalScale(scale);
        // The scale-in eases like the hides, as the panels were tuned with.
        ScaleContentTo(1.0f, 1.0f, _displayDuration, _hideEase);
    };
    switch (_displayAnimation) {
        case DisplayAnimationType::TopToCenter:
            slideFrom(0.0f, -kOffScreen);
            break;
        case DisplayAnimationType::RightToCenter:
            slideFrom(-kOffScreen, 0.0f);
            break;
        case DisplayAnimationType::BottomToCenter:
            slideFrom(0.0f, kOffScreen);
            break;
        case DisplayAnimationType::LeftToCenter:
            slideFrom(kOffScreen, 0.0f);
            break;
        case DisplayAnimationType::ScaleSmallToNormalAtCenter:
            scaleFrom({0.0f, 0.0f, 0.0f});
            break;
        case DisplayAnimationType::ScaleBigToNormalAtCenter:
            scaleFrom({2.0f, 2.0f, 1.0f});
            break;
        case DisplayAnimationType::OnlyFade:
            break;
    }
    SetActiveAnimators(true);
    if (_useFade) {
        _isFadeInAnimating = true;
        _fadeTimer = 0.0f;
    }
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
        group->interactable = true;
}

// Starts from the content's present position and scale, so a display cut short turns back from
// where it stood. The end points match the starts in DisplayAnimation: CenterToLeft ends at x
// -1000, where LeftToCenter begins.
void UIAnimator::HideAnimation() {
    KillContentTweens();
    switch (_hideAnimation) {
        case HideAnimationType::CenterToTop:
            SlideContentTo(0.0f, -kOffScreen, _hideDuration, _hideEase);
            break;
        case HideAnimationType::CenterToRight:
            SlideContentTo(-kOffScreen, 0.0f, _hideDuration, _hideEase);
            break;
        case HideAnimationType::CenterToBottom:
            SlideContentTo(0.0f, kOffScreen, _hideDuration, _hideEase);
            break;
        case HideAnimationType::CenterToLeft:
            SlideContentTo(kOffScreen, 0.0f, _hideDuration, _hideEase);
            break;
        case HideAnimationType::ScaleNormalToSmallAtCenter:
            ScaleContentTo(0.0f, 0.0f, _hideDuration, _hideEase);
            break;
        case HideAnimationType::ScaleNormalToBigAtCenter:
            // Grows, then vanishes.
            ScaleContentTo(2.0f, 2.0f, _hideDuration, _hideEase);
            // The delay keeps the two tweens apart: with _hideDuration 0.09 the first reaches 2 at
            // 0.09 s, and this one, of zero length, then sets 0. A display made in between kills
            // both, so its content is not cut to zero.
            ScaleContentTo(0.0f, 0.0f, 0.0f, _hideEase, _hideDuration);
            break;
        case HideAnimationType::OnlyFade:
            break;
    }
    // The child animators stop when the hide starts, so they stand still while the content leaves.
    SetActiveAnimators(false);
    if (_useFade) {
        _isFadeOutAnimating = true;
        _fadeTimer = 0.0f;
    }
    // Blocks input to the content while it is on its way out; DisplayAnimation allows it again.
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get())
        group->interactable = false;
}

void UIAnimator::DisplayUI() {
    // Looks up the first child itself, so the move does not depend on Awake having run; the
    // animator lists do, and are empty before it.
    if (engine::ui::RectTransform* content = ReadContent())
        content->SetAnchoredPosition({0.0f, 0.0f});
    SetActiveAnimators(true);
}

void UIAnimator::HideUI() {
    if (engine::ui::RectTransform* content = ReadContent())
        content->SetAnchoredPosition({0.0f, kOffScreen});
    SetActiveAnimators(false);
}

void UIAnimator::DisplayUIAndHideOthers() {
    // Must come before DisplayUI: should the controller put this panel away along with the rest,
    // the next call brings it back.
    if (UIController* controller = RequireInstance<UIController>("hiding the other panels"))
        controller->HideAllUI();
    DisplayUI();
}

void UIAnimator::SetActiveAnimators(bool active) {
    for (const engine::Ref<engine::Animator>& ref : _uiAnimatorArray) {
        if (engine::Animator* animator = ref.Get())
            animator->SetEnabled(active);
    }
    // Sequencers need more than the enabled flag: they are stopped explicitly, and started again
    // only while their object is active in the hierarchy. References that have become null are
    // skipped.
    for (const engine::Ref<RectTransformSequenceAnimator>& ref : _uiRectTransformSequenceAnimatorArray) {
        RectTransformSequenceAnimator* sequencer = ref.Get();
        if (!sequencer)
            continue;
        sequencer->SetEnabled(active);
        if (!active)
            sequencer->StopAnimation();
        else if (sequencer->gameObject().ActiveInHierarchy())
            sequencer->StartAnimation();
    }
}

// Starts nothing by itself; the kinds are read at the next display or hide. The hide kind is also
// read when a running fade-out ends, so changing it midway decides whether HideUI is called.
void UIAnimator::SetAnimations(DisplayAnimationType display, HideAnimationType hide) {
    _displayAnimation = display;
    _hideAnimation = hide;
}
