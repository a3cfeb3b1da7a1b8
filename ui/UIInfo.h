#pragma once

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/reflect/EnumNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui/UIPanel.h"

// A one-button message with fixed English texts. The "Hacked" one blocks the game: neither its
// button nor the dim background closes it.
class UIInfo : public UIPanel {
    HOPLIN_COMPONENT(UIInfo)
public:
    enum class InfoType : int {
        Hacked = 0,
        FailedInternetConnection = 1,
        VersionInfo = 2,
        SentFeedback = 3,
        FailedToLoadRewardBasedVideoAd = 4,
        NotEnoughCurrency = 9,
    };
    HOPLIN_NESTED_ENUM(InfoType, Hacked, FailedInternetConnection, VersionInfo, SentFeedback,
                       FailedToLoadRewardBasedVideoAd, NotEnoughCurrency)

    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_contentText", _contentText);
        v("_okButton", _okButton);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::Info; }
    void Awake() override;

    void Setup(InfoType info, const std::string& titleText, const std::string& contentText);
    void Display(bool displayUIBackground) override;
    InfoType LastInfoType() const { return _info; }

    // Each sets the texts and opens the dialog through the panel stack.
    void Hacked();
    void FailedInternetConnection();
    void FailedToLoadRewardBasedVideoAd();
    void VersionInfo();
    void SentFeedback();
    void FailToPurchase();

    void OnOkButton();

private:
    void SetupAndOpen(InfoType info, const std::string& titleText, const std::string& contentText);

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _contentText;
    engine::Ref<engine::ui::Button> _okButton;
    InfoType _info = InfoType::Hacked;
};
