#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

// The room controller's warning pop-up (a knock-out shows it): a dimmed background and a panel
// with a title, a message and a pulsing "tap" line. It takes no tap until its show time has
// passed, so a player who was tapping away cannot close it unread.
class RoomWarningPopUp {
public:
    static constexpr float kBackgroundFadeSeconds = 0.4f;
    static constexpr float kConfirmPulseSeconds = 0.75f;
    static constexpr float kConfirmPulseLowAlpha = 0.25f;
    static constexpr float kConfirmFadeSeconds = 0.25f;
    static constexpr float kCloseDelaySeconds = 0.5f;
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kClosedPanelScale = 0.7f;

    // Editor-set parts: the root, the tap button, the background's and the panel's fade groups,
    // the panel and its three texts.
    engine::Ref<engine::GameObject> _warningUIGameObject;
    engine::Ref<engine::ui::Button> _warningButton;
    engine::Ref<engine::ui::CanvasGroup> _warningBGCanvasGroup;
    engine::TransformRef _warningRectTransform;
    engine::Ref<engine::ui::CanvasGroup> _warningCanvasGroup;
    engine::Ref<engine::ui::Text> _warningTitleText;
    engine::Ref<engine::ui::Text> _warningContentText;
    engine::Ref<engine::ui::Text> _warningConfirmText;

    template <class V>
    void Fields(V& v) {
        v("_warningUIGameObject", _warningUIGameObject);
        v("_warningButton", _warningButton);
        v("_warningBGCanvasGroup", _warningBGCanvasGroup);
        v("_warningRectTransform", _warningRectTransform);
        v("_warningCanvasGroup", _warningCanvasGroup);
        v("_warningTitleText", _warningTitleText);
        v("_warningContentText", _warningContentText);
        v("_warningConfirmText", _warningConfirmText);
    }

    // Shows the three texts of the text table; after showDuration seconds a tap calls onTap.
    void Show(int titleId, int messageId, int confirmId, float showDuration, std::function<void()> onTap);
    // The tap: the pop-up fades and shrinks away and then hides.
    void Close();

    bool IsShowing() const;
    bool TakesTap() const { return takesTap_; }

private:
    void KillTweens();
    void SetButtonInteractable(bool interactable);

    engine::Sequence openSequence_;
    engine::Sequence closeSequence_;
    bool takesTap_ = false;
};
