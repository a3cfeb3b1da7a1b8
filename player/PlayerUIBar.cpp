/*
 * Drives a health bar from a ratio where 1.0 is full. UpdateHealthBarUI animates the sliders and
 * decides when to fade, while SetHealthBarUI writes the sliders directly and leaves visibility
 * alone. ShowRoutine sets hiding_ and UpdateHealthBarUI reads it, so a fade starts only when the
 * wanted state changes.
 */
#include "player/PlayerUIBar.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/tween/ColorTweens.h"

HOPLIN_REGISTER_COMPONENT(PlayerUIBar);

HOPLIN_METHODS(PlayerUIBar) {
    m.Add("OnHealthDecreasing", &PlayerUIBar::OnHealthDecreasing);
    m.Add("OnHealthIncreasing", &PlayerUIBar::OnHealthIncreasing);
}

namespace {
constexpr float kFadeSeconds = 0.2f;
constexpr float kHideDelaySeconds = 1.0f;
constexpr float kHealthSliderSeconds = 0.2f;
constexpr float kBufferSliderSeconds = 0.5f;

engine::Tween TweenSlider(engine::ui::Slider& slider, float value, float duration) {
    engine::Ref<engine::ui::Slider> ref(&slider);
    // Both lambdas test the reference at each step, so a tween that outlives its slider reads 0
    // and writes nothing.
    engine::Tween tween = engine::DOFloat([ref] { return ref ? ref->Value() : 0.0f; },
                                          [ref](float v) {
                                              if (ref)
                                                  ref->SetValue(v);
                                          },
                                          value, duration);
    tween.SetTarget(&slider);
    return tween;
}
}  // namespace

std::string PlayerUIBar::PercentText(float ratio, const std::string& format) {
    const auto point = format.find('.');
    // Counts the characters after the point: "0.0" gives 3 - 1 - 1 = 1, so 0.256 reads "25.6%".
    // With "0", rounding turns 0.999 into "100%".
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(format.size() - point - 1);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f%%", decimals, static_cast<double>(ratio * 100.0f));
    return buffer;
}

void PlayerUIBar::Start() {
    if (engine::ui::CanvasGroup* group = _healthBarCanvasGroup.Get())
        group->alpha = 0.0f;
    hiding_ = true;
}

void PlayerUIBar::SetText(float ratio, const std::string& format) {
    if (engine::ui::Text* text = _HealthText.Get())
        text->SetText(PercentText(ratio, format));
}

void PlayerUIBar::UpdateHealthBarUI(float ratio, const std::string& format) {
    healthBartargetValue_ = ratio;
    SetText(ratio, format);
    // The comparison is exact, so 0.999 still counts as hurt. Testing hiding_ as well keeps
    // repeated updates at full health from restarting the hide delay.
    if (hiding_ && ratio != 1.0f)
        ShowHealthBar(true, 0.0f);
    else if (!hiding_ && ratio == 1.0f)
        ShowHealthBar(false, kHideDelaySeconds);
    // The old tweens must stop first, or they would go on pulling the same sliders towards the
    // previous ratio.
    healthTween_.Kill();
    bufferTween_.Kill();
    if (engine::ui::Slider* slider = _healthSlider.Get())
        healthTween_ = TweenSlider(*slider, ratio, kHealthSliderSeconds);
    if (engine::ui::Slider* slider = _bufferSlider.Get())
        bufferTween_ = TweenSlider(*slider, ratio, kBufferSliderSeconds);
}

void PlayerUIBar::SetHealthBarUI(float ratio, const std::string& format) {
    healthBartargetValue_ = ratio;
    if (engine::ui::Slider* slider = _healthSlider.Get())
        slider->SetValue(ratio);
    if (engine::ui::Slider* slider = _bufferSlider.Get())
        slider->SetValue(ratio);
    SetText(ratio, format);
}

void PlayerUIBar::MoveHealthBar(float x, float y) {
    const engine::Vector3 p = transform().Position();
    transform().SetPosition({x, y, p.z});
}

void PlayerUIBar::ShowHealthBar(bool show, float delay) {
    // Drops a hide that is still waiting out its delay, so damage within that time keeps the bar
    // up.
    StopRoutine(showRoutine_);
    showRoutine_ = StartRoutine(ShowRoutine(show, delay));
}

engine::Routine PlayerUIBar::ShowRoutine(bool show, float delay) {
    hiding_ = !show;
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    engine::ui::CanvasGroup* group = _healthBarCanvasGroup.Get();
    if (!group)
        co_return;
    // Killed only after the wait, so a fade-in under way can go on during the hide delay.
    fadeTween_.Kill();
    const float goal = show ? 1.0f : 0.0f;
    // A hide cancelled during its delay can leave alpha at 1, with nothing to fade.
    if (show && group->alpha == 1.0f)
        co_return;
    engine::Ref<engine::ui::CanvasGroup> ref(group);
    fadeTween_ = engine::DOFloat([ref] { return ref ? ref->alpha : 0.0f; },
                                 [ref](float a) {
                                     if (ref)
                                         ref->alpha = a;
                                 },
                                 goal, kFadeSeconds);
    fadeTween_.SetTarget(group);
}

void PlayerUIBar::LateUpdate() {
    // With four children the last index is 3; the check avoids reordering when the bar is already
    // there.
    engine::Transform* parent = transform().Parent();
    if (parent && transform().GetSiblingIndex() != parent->ChildCount() - 1)
        transform().SetAsLastSibling();
}
