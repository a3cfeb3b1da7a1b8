#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Slider.h"

// The health bar over the character: it shows as soon as health drops below full, follows it
// with a fast bar and a slow trailing bar, and fades out one second after health is full again.
class PlayerUIBar : public engine::Component {
    HOPLIN_COMPONENT(PlayerUIBar)
public:
    engine::Ref<engine::ui::Slider> _healthSlider;
    engine::Ref<engine::ui::Slider> _bufferSlider;
    engine::Ref<engine::ui::Text> _HealthText;
    engine::Ref<engine::ui::CanvasGroup> _healthBarCanvasGroup;

    template <class V>
    void Fields(V& v) {
        v("_healthSlider", _healthSlider);
        v("_bufferSlider", _bufferSlider);
        v("_HealthText", _HealthText);
        v("_healthBarCanvasGroup", _healthBarCanvasGroup);
    }

    void Start() override;
    void LateUpdate() override;

    void UpdateHealthBarUI(float ratio, const std::string& format);
    void SetHealthBarUI(float ratio, const std::string& format);
    void MoveHealthBar(float x, float y);
    void OnHealthDecreasing() {}
    void OnHealthIncreasing() {}

    bool Hiding() const { return hiding_; }
    float TargetValue() const { return healthBartargetValue_; }
    // "0" gives whole numbers, "0.0" one decimal, and so on; then the percent sign.
    static std::string PercentText(float ratio, const std::string& format);

private:
    void ShowHealthBar(bool show, float delay);
    engine::Routine ShowRoutine(bool show, float delay);
    void SetText(float ratio, const std::string& format);

    bool hiding_ = true;
    float healthBartargetValue_ = 0.0f;
    engine::RoutineHandle showRoutine_;
    engine::Tween fadeTween_;
    engine::Tween healthTween_;
    engine::Tween bufferTween_;
};
