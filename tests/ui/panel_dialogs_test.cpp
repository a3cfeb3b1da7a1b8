// The dialogs: the confirm dialog's buttons and its one listener per setup, its delayed reward
// and ad-less failure, the custom info dialog's replace-in-place and its parts, and the collect
// card's amounts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "economy/data/Currency.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/VideoPlayer.h"
#include "engine/util/LogCapture.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "panel_fixture.h"
#include "ui/UICollect.h"
#include "ui/UIConfirm.h"
#include "ui/UICustomInfo.h"
#include "ui/UIInfo.h"

namespace {

using ::testing::HasSubstr;
using UIType = UITypes::UIType;

// Drives the dialogs through the names of their scene objects. A name missing from the scene makes
// FindObject return null, which these helpers follow unchecked, so renaming an object in the
// content means renaming it here.
class PanelDialogs : public PanelScene {
protected:
    static UIConfirm& Confirm() { return *Stack().GetUIConfirm(); }
    static UICustomInfo& CustomInfo() { return *Stack().GetUICustomInfo(); }
    // Looks at the object's own flag and not at its parents. A button can therefore count as shown
    // while its dialog is still closed, which lets a test check a Setup before anything is
    // displayed.
    static bool Shown(const std::string& name) { return FindObject(name)->ActiveSelf(); }
    static std::string TextOf(const std::string& name) {
        return FindObject(name)->GetComponent<engine::ui::Text>()->GetText();
    }
    // Goes through the button component rather than the dialog's method, so the listeners that
    // Setup attached are tested too.
    static void Press(const std::string& name) {
        FindObject(name)->GetComponent<engine::ui::Button>()->Press();
    }
};

TEST_F(PanelDialogs, TheConfirmShowsOnlyTheButtonOfItsSetupAndRunsOneHandlerPerTap) {
    StartGame();
    int taps = 0;
    Confirm().Setup(UIConfirm::ConfirmType::WatchAds, 199, 200, UIConfirm::ConfirmButtonType::WatchAd,
                    [&taps] { ++taps; });
    EXPECT_TRUE(Shown("confirm_watch"));
    EXPECT_FALSE(Shown("confirm_yes"));
    EXPECT_FALSE(Shown("confirm_no"));
    EXPECT_THAT(TextOf("confirm_watch_label"), HasSubstr("Watch Ad"));
    EXPECT_THAT(TextOf("confirm_title"), HasSubstr("Megabot"));

    // Set up again, as a dialog shown twice is.
    Confirm().Setup(UIConfirm::ConfirmType::WatchAds, 199, 200, UIConfirm::ConfirmButtonType::WatchAd,
                    [&taps] { ++taps; });
    Stack().DisplayUIConfirm();
    StepSeconds(0.3f);
    Press("confirm_watch");
    EXPECT_EQ(taps, 1);

    // No handler is passed here. The button type alone decides which object is visible: ClaimFree
    // uses the yes button with another label, and the watch button of the earlier setup has to go.
    Confirm().Setup(UIConfirm::ConfirmType::ResetGame, 173, 183, UIConfirm::ConfirmButtonType::ClaimFree);
    EXPECT_TRUE(Shown("confirm_yes"));
    EXPECT_FALSE(Shown("confirm_watch"));
    EXPECT_THAT(TextOf("confirm_yes_label"), HasSubstr("Claim Free"));
}

TEST_F(PanelDialogs, ARefusedConfirmStaysSetUpButHidden) {
    StartGame();
    Show(UIType::Stats);
    // The capture starts after Stats is open, so the message found can only come from the refused
    // confirm.
    const engine::LogCapture log;
    // The dialog is set up first and the stack is asked to open it second. Stats refuses it, yet
    // Purpose already holds the new type, so Purpose doesn't tell whether the dialog is on screen.
    Confirm().ChangeLanguageToFR();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Stats);
    EXPECT_EQ(Confirm().Purpose(), UIConfirm::ConfirmType::ChangeLanguageFR);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "The display for this UI is not implemented yet..."));
}

TEST_F(PanelDialogs, TheDelayedRewardWaitsForTheHideAndWithoutAnAdServiceTellsThePlayer) {
    StartGame();
    int rewards = 0;
    // The final false asks the dialog to stay open after the tap, which the check after Press
    // relies on.
    Confirm().WatchAd(
        199, 200, [&rewards] { ++rewards; }, false);
    StepSeconds(0.3f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::Confirm);
    Press("confirm_watch");
    EXPECT_EQ(Stack().ActiveUI(), UIType::Confirm) << "kept on screen when asked to";
    // The outcome is due 0.34 s after the tap. The first look comes at 0.2 s and the second at 0.5
    // s, one on each side of it.
    StepSeconds(0.2f);
    // Nothing has set up the info dialog in this test, so Hacked is merely the value it starts
    // with and stands for "no info yet".
    EXPECT_EQ(Stack().GetUIInfo()->LastInfoType(), UIInfo::InfoType::Hacked) << "nothing yet before 0.34 s";
    StepSeconds(0.3f);
    EXPECT_EQ(rewards, 0) << "no ad was watched, so no reward";
    EXPECT_EQ(Stack().GetUIInfo()->LastInfoType(), UIInfo::InfoType::FailedInternetConnection);
}

TEST_F(PanelDialogs, ASecondCustomInfoWhileOneShowsReplacesItInPlaceAndRestartsTheVideo) {
    StartGame();
    int confirms = 0;
    // The subtitle id of -1 has no text, so its part is hidden instead of being shown empty. The 1
    // picks a clip, which brings up the video part.
    CustomInfo().SetupDetail(284, -1, 285, 1, UICustomInfo::ConfirmButtonType::OK, nullptr,
                             UICustomInfoStyle{});
    Stack().DisplayUICustom();
    StepSeconds(0.3f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::CustomInfo);
    // Taken while the dialog is open; the replacement must leave the stack at this depth.
    const std::size_t depth = StackContents().size();
    EXPECT_FALSE(Shown("custom_subtitle")) << "a text id without a text hides its part";
    EXPECT_TRUE(Shown("custom_video"));
    EXPECT_FALSE(Shown("custom_no"));
    // The pointer is kept across the replacement: the same player must be rewound, not exchanged
    // for another.
    auto* video = FindObject("custom_video_image")->GetComponent<engine::ui::VideoPlayer>();
    // Lets the clip run well past 0.5 s, so that a time under 0.05 s after the second setup can
    // only come from a restart.
    StepSeconds(1.0f);
    EXPECT_GT(video->Time(), 0.5);

    UICustomInfoStyle noContentBorder;
    noContentBorder.ContentBorder = false;
    CustomInfo().SetupDetail(
        "Help", "Sub", "Body", 1, UICustomInfo::ConfirmButtonType::YesNo, [&confirms] { ++confirms; },
        noContentBorder);
    // The dialog is already on top, and the stack ignores a second push of its top entry. Display
    // therefore only refreshes what is on screen.
    CustomInfo().Display(true);
    EXPECT_EQ(StackContents().size(), depth) << "no second push";
    EXPECT_LT(video->Time(), 0.05);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_TRUE(Shown("custom_subtitle"));
    EXPECT_TRUE(Shown("custom_no"));
    EXPECT_FALSE(Shown("custom_body_border"));
    EXPECT_THAT(TextOf("custom_title"), HasSubstr("Help"));
    EXPECT_THAT(TextOf("custom_no_label"), HasSubstr("No"));
    Press("custom_confirm");
    EXPECT_EQ(confirms, 1);

    // The no button has to close the dialog by itself, since only the confirm button was given an
    // action.
    Press("custom_no");
    StepSeconds(0.3f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
    EXPECT_FALSE(video->IsPlaying()) << "the video stops with the dialog";
}

TEST_F(PanelDialogs, WithoutAnActionTheCustomInfoButtonClosesIt) {
    StartGame();
    // A null action is allowed: the button then closes the dialog instead of calling it.
    CustomInfo().Setup(353, 354, UICustomInfo::ConfirmButtonType::OK, nullptr, UICustomInfoStyle{});
    Stack().DisplayUICustom();
    StepSeconds(0.3f);
    EXPECT_THAT(TextOf("custom_confirm_label"), HasSubstr("OK"));
    EXPECT_FALSE(Shown("custom_video")) << "no clip, no video";
    Press("custom_confirm");
    StepSeconds(0.3f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
}

TEST_F(PanelDialogs, TheCollectCardCutsRewardsToWholeNumbers) {
    // The fraction is dropped and not rounded: 12.7 gives the text of 12, where rounding would
    // give 13. AmountText is static, so this needs no open panel.
    EXPECT_EQ(UICollect::AmountText(12.7f), FormatStringExtension::FormatToFourCharString(12.0, false));
    EXPECT_EQ(UICollect::AmountText(12345.9f), FormatStringExtension::FormatToFourCharString(12345.0, false));

    StartGame();
    // The call fills the card and opens it over the HUD in one go. The reward of 40.5 must read as
    // 40 on the card.
    Stack().GetUICollect()->CollectMissionReward(
        {Currency{CurrencyTypes::CurrencyType::AcornCurrency, CurrencyTypes::ItemType::None, 40.5f, 3}});
    StepSeconds(0.3f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Collect);
    EXPECT_EQ(Stack().GetUICollect()->LastCollectType(), UICollect::CollectType::MissionReward);
    EXPECT_EQ(TextOf("collect_amount"), UICollect::AmountText(40.0f));
    Press("collect_ok");
    StepSeconds(0.3f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
}

TEST_F(PanelDialogs, AHardResetLeavesNoOldProgressBehindEvenThoughTheWayOutSaves) {
    StartGame();
    SaveGameController& save = *SaveGameController::Instance();
    // The 7 marks the old game, so the save read at the end can be told from a fresh one.
    save.SaveGameData().GamePlayCounter = 7;
    // The true writes at once; the file has to exist on the next lines to be copied.
    save.SaveGame(true);
    const std::filesystem::path file = SaveGameController::SaveFilePath();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The backup is made by hand, so the test doesn't depend on when the game would write one. The
    // folder is created first because copy_file doesn't create it.
    std::filesystem::create_directories(dataFolder() / "backup");
    std::filesystem::copy_file(file, dataFolder() / "backup" / UIConfirm::kSaveFileName);
    // Leaves a write of the old data waiting. If the reset removed only the files, quitting would
    // write the 7 back to disk.
    save.SaveGame(false);  // a deferred save still pending

    Confirm().HardResetGame();
    StepSeconds(0.3f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::Confirm);
    Press("confirm_yes");
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "backup" / UIConfirm::kSaveFileName));

    save.OnApplicationQuit();
    std::string text;
    // Either outcome is accepted: no file at all, or a file without the old counter. The search
    // runs on the raw text, so the needle depends on how the save spells it, down to the space
    // after the colon.
    if (engine::ReadTextFile(file, text)) {
        EXPECT_EQ(text.find("\"GamePlayCounter\": 7"), std::string::npos) << "the old game came back";
    }
}

}  // namespace
