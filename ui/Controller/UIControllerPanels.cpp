/*
 * Adapts the controller to the PlayerConcerns::Panels interface: queries read the active panel and
 * the tutorial, and a help request fills the dialog first and then displays it.
 */
#include "ui/Controller/UIControllerPanels.h"

#include "player/PlayerConcerns.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"

namespace {

class UIControllerPanels : public PlayerConcerns::Panels {
public:
    explicit UIControllerPanels(const UIController& controller) : controller_(controller) {}

    UITypes::UIType ActivePanel() const override { return controller_.ActiveUI(); }

    UITutorialTypes::TutorialType ActiveTutorialType() const override {
        const UITutorial* tutorial = controller_.GetUITutorial();
        // With no tutorial panel the answer is Static.
        return tutorial ? tutorial->TutorialStyle() : UITutorialTypes::TutorialType::Static;
    }

    void DisplayCustomInfo(int titleTextId, int subtitleTextId, int contentTextId, int video,
                           UICustomInfoTypes::ConfirmButtonType button) override {
        UICustomInfo* info = controller_.GetUICustomInfo();
        // The stored reference is const, so the call that displays the dialog goes through the
        // instance.
        UIController* controller = UIController::Instance();
        if (!info || !controller)
            return;
        info->SetupDetail(titleTextId, subtitleTextId, contentTextId, video, button, nullptr,
                          UICustomInfoStyle{});
        controller->DisplayUICustom();
    }

private:
    // Not owned: the controller must outlive this object.
    const UIController& controller_;
};

}  // namespace

std::unique_ptr<PlayerConcerns::Panels> MakeUIControllerPanels(const UIController& controller) {
    return std::make_unique<UIControllerPanels>(controller);
}
