/*
 * Fills the custom info dialog it is given with fixed text ids, buttons and a confirm action, then
 * displays it. Setup comes before Display, so the dialog appears with its new contents.
 */
#include "ui/Controller/CustomInfoPrompts.h"

#include "engine/runtime/Application.h"
#include "ui/UICustomInfo.h"

namespace CustomInfoPrompts {

namespace {

constexpr int kLootBoxRateTitleTextId = 353;
constexpr int kLootBoxRateContentTextId = 354;
constexpr int kQuitTitleTextId = 493;
constexpr int kQuitContentTextId = 494;

// Does nothing when no application is current.
void QuitApplication() {
    if (engine::Application* application = engine::Application::Current())
        application->RequestQuit();
}

}  // namespace

void ShowQuitPrompt(UICustomInfo& dialog) {
    UICustomInfoStyle noBorders;
    noBorders.SubTitleBorder = false;
    noBorders.VideoBorder = false;
    noBorders.ContentBorder = false;
    dialog.Setup(kQuitTitleTextId, kQuitContentTextId, UICustomInfo::ConfirmButtonType::YesNo,
                 QuitApplication, noBorders);
    dialog.Display(true);
}

// No confirm action is passed, so OK has nothing further to run.
void ShowLootBoxRates(UICustomInfo& dialog) {
    dialog.Setup(kLootBoxRateTitleTextId, kLootBoxRateContentTextId, UICustomInfo::ConfirmButtonType::OK,
                 nullptr, UICustomInfoStyle{});
    dialog.Display(true);
}

}  // namespace CustomInfoPrompts
