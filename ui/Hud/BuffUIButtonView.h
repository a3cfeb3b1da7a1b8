#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "foundation/data/BuffTypes.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"

// A HUD button with an icon, a count-down slider with its time label and a short description
// shown instead of the slider. It follows one of the player's running buffs, or any count-down
// another part feeds it, or a plain text state; its icon can jiggle to draw attention.
class BuffUIButtonView : public engine::Component {
    HOPLIN_COMPONENT(BuffUIButtonView)
public:
    // One jiggle: 0.2 s up, three 0.2 s wiggles, 0.2 s down, 0.1 s back.
    static constexpr float kJiggleSeconds = 1.1f;
    static constexpr float kJigglePauseSeconds = 7.0f;

    template <class V>
    void Fields(V& v) {
        v("_buffImage", _buffImage);
        v("_buffSlider", _buffSlider);
        v("_buffSliderObject", _buffSliderObject);
        v("_buffRemainingTimeText", _buffRemainingTimeText);
        v("_stateDescriptionText", _stateDescriptionText);
        v("_stateDescriptionObject", _stateDescriptionObject);
        v("_buffButton", _buffButton);
        v("_buffRootObject", _buffRootObject);
        v("_enableJiggle", _enableJiggle);
    }

    void Awake() override;
    void Update() override;

    // Binds the widget to the player's running record of the buff; hidden when the buff table or
    // the player has none.
    void SetBuff(BuffTypes::BuffType id);
    void ShowBuff(bool show);
    void SetText(const std::string& text);
    void SetCountDownTime(float remainDuration, float originalDuration);
    void SetProgressTime(float elapsedDuration, float originalDuration);
    void SetOnClickEvent(std::function<void()> action);
    void ShowDescription();

    void EnableJiggle(bool enable) { _enableJiggle = enable; }
    bool EnableButtonJiggle() const { return _enableJiggle; }
    void StartJiggleLoop();
    void StopJiggleLoop();
    void JiggleOneShot();
    bool IsJiggling() const { return _jiggleLoop.IsActive(); }

    BuffTypes::BuffType BuffID() const { return _buffID; }

private:
    void ShowSlider(bool slider);
    void SetSliderAndLabel(float fraction, float secondsShown);
    engine::Sequence BuildJiggle();
    engine::GameObject* Root();
    engine::Transform& IconTransform();

    engine::Ref<engine::ui::Image> _buffImage;
    engine::Ref<engine::ui::Slider> _buffSlider;
    engine::Ref<engine::GameObject> _buffSliderObject;
    engine::Ref<engine::ui::Text> _buffRemainingTimeText;
    engine::Ref<engine::ui::Text> _stateDescriptionText;
    engine::Ref<engine::GameObject> _stateDescriptionObject;
    engine::Ref<engine::ui::Button> _buffButton;
    engine::Ref<engine::GameObject> _buffRootObject;
    BuffTypes::BuffType _buffID = BuffTypes::BuffType::None;
    // Set by SetBuff when the buff table had the row: the frame update then follows the record.
    bool followsBuff_ = false;
    engine::Vector3 _originalScale{1.0f, 1.0f, 1.0f};
    engine::Vector3 _originalEuler{};
    engine::Sequence _jiggleLoop;
    bool _enableJiggle = false;
};
