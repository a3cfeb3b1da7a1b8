#pragma once

#include <functional>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/VideoPlayer.h"
#include "ui/UICustomInfoStyle.h"
#include "ui/UIPanel.h"
#include "ui/data/UICustomInfoTypes.h"

namespace engine {
class GameObject;
}

// The rich message dialog: a title, an optional subtitle, a content text, an optional video clip,
// three optional border frames and one or two buttons. It carries the quit prompt, help pages
// with a video, shop messages and the loot-box drop rates. A second setup while it is showing
// replaces the content in place.
class UICustomInfo : public UIPanel, public UICustomInfoTypes {
    HOPLIN_COMPONENT(UICustomInfo)
public:
    using Action = std::function<void()>;

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_subTitleText", _subTitleText);
        v("_contentText", _contentText);
        v("_videoGameObject", _videoGameObject);
        v("_subTitleGameObject", _subTitleGameObject);
        v("_contentGameObject", _contentGameObject);
        v("_videoBorderGameObject", _videoBorderGameObject);
        v("_subTitleBorderGameObject", _subTitleBorderGameObject);
        v("_contentBorderGameObject", _contentBorderGameObject);
        v("_videoPlayer", _videoPlayer);
        v("confirmButton", confirmButton);
        v("_confirmButtonText", _confirmButtonText);
        v("noButton", noButton);
        v("_noButtonText", _noButtonText);
        v("_yesNoConfirmColor", _yesNoConfirmColor);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::CustomInfo; }
    void Awake() override;

    void Setup(const std::string& titleString, const std::string& subTitleString,
               const std::string& contentString, const std::string& videoClip, ConfirmButtonType button,
               Action onConfirmEvent, const UICustomInfoStyle& style);
    void Setup(const std::string& title, const std::string& content, ConfirmButtonType button,
               Action onConfirmEvent, const UICustomInfoStyle& style);
    void Setup(int titleTextID, int contentTextID, ConfirmButtonType button, Action onConfirmEvent,
               const UICustomInfoStyle& style);
    // videoId: a SpriteAsset::VideoType number; None (0) shows no clip.
    void SetupDetail(int titleTextID, int subTitleID, int contentTextID, int videoId,
                     ConfirmButtonType button, Action onConfirmEvent, const UICustomInfoStyle& style);
    void SetupDetail(const std::string& title, const std::string& subTitle, const std::string& content,
                     int videoId, ConfirmButtonType button, Action onConfirmEvent,
                     const UICustomInfoStyle& style);
    void SetupVideo(const std::string& clip);
    void SetupStyle(const UICustomInfoStyle& style);
    void SetupButton(ConfirmButtonType button, Action onConfirmEvent);

    void Display(bool displayUIBackground) override;
    void Hide(bool hideUIBackground) override;

    // The no button closes the dialog like the back action.
    void OnNoButton();

private:
    void RestartVideo();
    bool HasClip() const;
    engine::ui::Image* ConfirmFace() const;

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _subTitleText;
    engine::Ref<engine::ui::Text> _contentText;
    engine::Ref<engine::GameObject> _videoGameObject;
    engine::Ref<engine::GameObject> _subTitleGameObject;
    engine::Ref<engine::GameObject> _contentGameObject;
    engine::Ref<engine::GameObject> _videoBorderGameObject;
    engine::Ref<engine::GameObject> _subTitleBorderGameObject;
    engine::Ref<engine::GameObject> _contentBorderGameObject;
    engine::Ref<engine::ui::VideoPlayer> _videoPlayer;
    engine::Ref<engine::ui::Button> confirmButton;
    engine::Ref<engine::ui::Text> _confirmButtonText;
    engine::Ref<engine::ui::Button> noButton;
    engine::Ref<engine::ui::Text> _noButtonText;
    engine::Ref<engine::GameObject> _noButtonGameObject;
    // The confirm face of a yes-or-no question, whose yes does what cannot be undone (quit); clear
    // keeps the face's own colour.
    engine::Color _yesNoConfirmColor = engine::Color::Clear();
    engine::Color confirmFaceColour_ = engine::Color::White();
};
