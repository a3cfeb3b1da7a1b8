#pragma once

#include "economy/CurrencyItemDisplay.h"
#include "economy/data/CurrencyTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

// One currency counter of the HUD: the currency's icon and its amount, counted to each new
// balance the wallet reports. A new balance restarts the count, so the label always ends on the
// latest balance however quickly changes follow one another.
class CurrencyItemUIView : public CurrencyItemDisplay {
    HOPLIN_COMPONENT(CurrencyItemUIView)
public:
    using CurrencyType = CurrencyTypes::CurrencyType;

    static constexpr float kLabelSettleSeconds = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("_currencyType", _currencyType);
        v("_currencyImage", _currencyImage);
        v("_currencyText", _currencyText);
        v("_enableTopUpButton", _enableTopUpButton);
        v("_updateImageSprite", _updateImageSprite);
    }

    void Start() override;
    void OnDestroy() override;

    void UpdateDisplayText(float tweenDuration, float newValue) override;
    void OnClickTopUp();

    CurrencyType Currency() const { return _currencyType; }
    float CurrencyValue() const { return _currencyValue; }
    bool IsCounting() const { return countRoutine_.IsRunning(); }

private:
    engine::Routine CountToTarget(float startValue, float targetValue, float tweenDuration);
    void StopCounting();
    void ShowNumber(float value);

    CurrencyType _currencyType = CurrencyType::AcornCurrency;
    engine::Ref<engine::ui::Image> _currencyImage;
    engine::Ref<engine::ui::Text> _currencyText;
    bool _enableTopUpButton = false;
    engine::Ref<engine::ui::Button> _topUpButton;
    int topUpListener_ = -1;
    bool _updateImageSprite = false;
    float _currencyValue = 0.0f;
    // The count under way: one routine and one number tween, stopped together when a newer
    // balance arrives.
    engine::RoutineHandle countRoutine_;
    engine::Tween countTween_;
    float shownValue_ = 0.0f;
};
