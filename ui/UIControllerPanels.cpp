/*
 * Lets player code read the active panel and raise the custom message through the
 * PlayerConcerns::Panels interface, with UIController doing the work.
 */
#include "ui/UIControllerPanels.h"

#include "player/PlayerConcerns.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"

namespace {

class UIControllerPanels : public PlayerConcerns::Panels {
public:
    explicit UIControllerPanels(const UIController& controller) : controller_(controller) {}

    UITypes::UIType ActivePanel() const override { return controller_.ActiveUI(); }

    void DisplayCustomInfo(int titleTextId, int subtitleTextId, int contentTextId, int video,
                           UICustomInfoTypes::ConfirmButtonType button) override {
        UICustomInfo* info = controller_.GetUICustomInfo();
        // DisplayUICustom is not const and the stored reference is, so the opening call goes
        // through the singleton.
        UIController* controller = UIController::Instance();
        if (!info || !controller)
            return;
        // The content goes in before the panel opens; the null action leaves a confirm button that
        // closes it.
        info->SetupDetail(titleTextId, subtitleTextId, contentTextId, video, button, nullptr,
                          UICustomInfoStyle{});
        controller->DisplayUICustom();
    }

private:
    const UIController& controller_;
};

}  // namespace

std::unique_ptr<PlayerConcerns::Panels> MakeUIControllerPanels(const UIController& controller) {
    return std::make_unique<UIControllerPanels>(controller);
}
