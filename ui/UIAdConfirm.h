#pragma once

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "ui/UIPanel.h"

// The offer of the pop-up rewarded advertisement. While it is up, the on-screen offer button
// steps aside.
class UIAdConfirm : public UIPanel {
    HOPLIN_COMPONENT(UIAdConfirm)
public:
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::AdConfirm; }
    void Hide(bool hideUIBackground) override;

    // The offer's watch button: closes the offer and plays its rewarded ad, whose reward the
    // ads controller grants; with the no-ad buff the reward is granted at once.
    void Watch();
    // Closes the offer and hides the offer button; the given action is not run, the ads
    // controller grants the offer when the ad was watched.
    void WatchAd(const std::function<void()>& action);

protected:
    void OnDisplayed() override;
};
