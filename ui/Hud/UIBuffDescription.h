#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "foundation/data/BuffTypes.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// The pop-up that names a buff and says what it does, shown for a few seconds of game time when
// its HUD button is tapped. Tapping the buff already shown only restarts the timer.
class UIBuffDescription : public engine::Component {
    HOPLIN_COMPONENT(UIBuffDescription)
public:
    static constexpr float kFadeOutSeconds = 0.35f;

    template <class V>
    void Fields(V& v) {
        v("_rectTransform", _rectTransform);
        v("_titleText", _titleText);
        v("_descriptionText", _descriptionText);
        v("_canvasGroup", _canvasGroup);
        v("_showDuration", _showDuration);
    }

    void Update() override;

    void ShowBuffDescription(float position_x, float position_y, BuffTypes::BuffType buffID);
    void ShowBuffDescription(BuffTypes::BuffType buffID);
    void Hide();

    BuffTypes::BuffType CurrentID() const { return _currentID; }
    bool IsShowing() const { return _isShowing; }

private:
    void FadeOut();

    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    BuffTypes::BuffType _currentID = BuffTypes::BuffType::None;
    bool _isShowing = false;
    float _showTimer = 0.0f;
    float _showDuration = 3.0f;
};
