// The panel stack: pushes and pops, the openers' "opens only over" rules, the back action with
// its kept or faded background, the background's moves from panel to panel, and the character's
// visibility.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/util/LogCapture.h"
#include "panel_fixture.h"
#include "ui/UIConfirm.h"
#include "ui/UICustomInfo.h"
#include "ui/UIInfo.h"

HOPLIN_REGISTER_COMPONENT(StackTestPanel);

namespace {

using UIType = UITypes::UIType;
// Compared with the log word for word, so it has to follow the stack's own message.
constexpr const char* kRefused = "The display for this UI is not implemented yet...";

class PanelStack : public PanelScene {};

TEST_F(PanelStack, StartsWithTheBottomEntryAndKeepsItThroughPops) {
    EXPECT_EQ(StackContents(), std::vector<UIType>{UIType::Display});
    EXPECT_EQ(Stack().ActiveUI(), UIType::Display);
    // With only the bottom entry left, a pop has no effect. Other code can thus ask for the active
    // type at any time.
    Stack().PopUI();
    EXPECT_EQ(StackContents(), std::vector<UIType>{UIType::Display}) << "the stack is never empty";

    StartGame();
    EXPECT_EQ(StackContents(), (std::vector<UIType>{UIType::Display, UIType::Game}));
    // The HUD is already on top, so this call must not add a third entry.
    Stack().DisplayUIGame();
    EXPECT_EQ(StackContents().size(), 2u) << "the HUD opens only over the bottom entry";
}

TEST_F(PanelStack, ASecondPushOfTheTopIsIgnoredAndAPopLeavesPreviousUIAlone) {
    StartGame();
    // PushUI only records the type and shows no panel, which suits a test of the bookkeeping
    // alone.
    Stack().PushUI(UIType::Options);
    Stack().PushUI(UIType::Confirm);
    Stack().PushUI(UIType::Confirm);
    EXPECT_EQ(StackContents(),
              (std::vector<UIType>{UIType::Display, UIType::Game, UIType::Options, UIType::Confirm}));
    // Had the repeated push been recorded, the previous type would now be Confirm, the entry that
    // was on top at that moment.
    EXPECT_EQ(Stack().PreviousUI(), UIType::Options) << "the ignored push changed nothing";

    Stack().PopUI();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Options);
    // Three values with different rules: ActiveUI is the top, PreviouslyUsedUI is what was just
    // popped, and PreviousUI is what lay on top at the last real push. After this pop the first
    // and the last are both Options.
    EXPECT_EQ(Stack().PreviouslyUsedUI(), UIType::Confirm);
    EXPECT_EQ(Stack().PreviousUI(), UIType::Options) << "a pop does not restore the previous type";
}

// One row of the opener table. The panels in opened are laid on with Show, past the openers'
// rules, so only the call in open is put to the test.
struct OpenerCase {
    const char* name;
    std::vector<UIType> opened;  // shown one after the other over the HUD before the opener
    std::function<void(UIController&)> open;
    UIType expectedTop;
    // Tells a refusal with a message from one without; the top of the stack looks the same in both
    // cases.
    bool logsRefusal;
};

TEST_F(PanelStack, EachOpenerOpensOnlyOverThePanelsItAllows) {
    // In a refusal row expectedTop equals the last panel opened. The info over the confirm is the
    // odd one: it is refused as well, but without a message.
    const std::vector<OpenerCase> cases = {
        {"confirm over the HUD", {}, [](UIController& c) { c.DisplayUIConfirm(); }, UIType::Confirm, false},
        {"confirm over options",
         {UIType::Options},
         [](UIController& c) { c.DisplayUIConfirm(); },
         UIType::Confirm,
         false},
        {"confirm over the upgrades",
         {UIType::PlayerUpgrades},
         [](UIController& c) { c.DisplayUIConfirm(); },
         UIType::PlayerUpgrades,
         true},
        {"custom info over stats",
         {UIType::Stats},
         [](UIController& c) { c.DisplayUICustom(); },
         UIType::Stats,
         true},
        {"collect over the shop",
         {UIType::PremiumShop},
         [](UIController& c) { c.DisplayUICollect(); },
         UIType::Collect,
         false},
        {"collect over options",
         {UIType::Options},
         [](UIController& c) { c.DisplayUICollect(); },
         UIType::Options,
         true},
        {"info over options",
         {UIType::Options},
         [](UIController& c) { c.DisplayUIInfo(); },
         UIType::Info,
         false},
        {"info over the confirm: silently nothing",
         {UIType::Confirm},
         [](UIController& c) { c.DisplayUIInfo(); },
         UIType::Confirm,
         false},
        {"upgrades over the HUD",
         {},
         [](UIController& c) { c.DisplayUIPlayerUpgrade(); },
         UIType::PlayerUpgrades,
         false},
        {"upgrades over options",
         {UIType::Options},
         [](UIController& c) { c.DisplayUIPlayerUpgrade(); },
         UIType::Options,
         true},
        {"stats over the HUD", {}, [](UIController& c) { c.DisplayStats(); }, UIType::Stats, false},
        {"tutorial over options",
         {UIType::Options},
         [](UIController& c) { c.DisplayUITutorial(); },
         UIType::Options,
         true},
    };
    for (const OpenerCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Each row gets a new world, as a stack or background left by the row before would change
        // what the opener sees. The restart drops the scene, so LoadPanels has to follow it.
        RestartWorld();
        LoadPanels();
        StartGame();
        for (UIType type : test.opened)
            Show(type);
        const std::size_t before = StackContents().size();
        // Begins after the setup, so messages from laying the panels on don't count as a refusal.
        const engine::LogCapture log;
        test.open(Stack());
        StepSeconds(0.5f);
        EXPECT_EQ(Stack().ActiveUI(), test.expectedTop);
        // Compares both ways: a row fails when the message is missing and also when it appears
        // unexpectedly.
        EXPECT_EQ(log.Contains(engine::LogType::Log, kRefused), test.logsRefusal);
        if (test.logsRefusal) {
            EXPECT_EQ(StackContents().size(), before) << "a refusal leaves the stack as it was";
        }
    }
}

TEST_F(PanelStack, ThreeOpenersNameTheActivePanelWhenTheyRefuse) {
    StartGame();
    Show(UIType::Stats);
    const engine::LogCapture log;
    Stack().DisplayUIAdConfirm();
    // The message carries the name of the type on top, so it depends on how the enum spells it.
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "Current Active UI: Stats"));
}

TEST_F(PanelStack, ThePremiumShopDoesNothingAtAllBeforeTheFirstRoomsTutorial) {
    StartGame();
    const engine::LogCapture log;
    Stack().DisplayUIPremiumShop();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
    // Stricter than looking for the refusal text: in this state the shop must log nothing of any
    // kind. Tests that need the shop open it with Show for this reason.
    EXPECT_EQ(log.Messages().size(), 0u);
}

TEST_F(PanelStack, TheLanguageListTakesTheOptionsPlaceAndClosesBackToTheHud) {
    RestartWorld();
    // A language list of the content plus stand-in options.
    LoadPanels();
    StartGame();
    Stack().DisplayUIOptions();
    StepSeconds(0.5f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::Options);
    Stack().DisplayUILanguage();
    StepSeconds(0.5f);
    // The options are taken off before the list goes on, so the stack has three entries and not
    // four. That also makes the HUD the previous type, and the HUD is where the back action leads.
    EXPECT_EQ(StackContents(), (std::vector<UIType>{UIType::Display, UIType::Game, UIType::Language}));
    EXPECT_EQ(Stack().PreviousUI(), UIType::Game);
    EXPECT_EQ(BackgroundParent(), &Stack().Panel(UIType::Language)->transform());

    Stack().UIHide();
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game) << "back to the HUD, not to the options";
    EXPECT_FALSE(Background()->ActiveSelf()) << "the background faded away with the list";
}

TEST_F(PanelStack, TheBackActionKeepsTheBackgroundForThePanelBeneathOnlyWhereTheRulesSay) {
    StartGame();
    Show(UIType::Options);
    // The confirm opens over the options while the background hangs under them, so the background
    // has to move to the dialog.
    Stack().DisplayUIConfirm();
    StepSeconds(0.5f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::Confirm);
    EXPECT_EQ(BackgroundParent(), &Stack().Panel(UIType::Confirm)->transform());
    // Siblings draw in order, first one at the back. At any other index the dimming could cover
    // parts of the dialog.
    EXPECT_EQ(Background()->transform().GetSiblingIndex(), 0) << "drawn behind the dialog's card";

    Stack().UIHide();  // a confirm over the options keeps the background
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Options);
    EXPECT_EQ(BackgroundParent(), &Stack().Panel(UIType::Options)->transform());
    EXPECT_TRUE(Background()->ActiveSelf());
    // The hide must not leave a fade-out running after the handover; the background would end up
    // transparent under the options.
    EXPECT_NEAR(Background()->GetComponent<engine::ui::Image>()->Alpha(), UIAnimator::kBackgroundAlpha, 1e-4);

    Stack().UIHide();  // the options never keep it
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
    EXPECT_FALSE(Background()->ActiveSelf());
}

TEST_F(PanelStack, ThePremiumShopOverTheUpgradesRefreshesThemAndHandsThemTheBackground) {
    StartGame();
    Show(UIType::PlayerUpgrades);
    // Opened directly, because the opener of the shop does nothing before the tutorial is done.
    Show(UIType::PremiumShop);
    Stack().UIHide();
    StepSeconds(0.5f);
    // Counted since the scene was loaded, so one refresh in total is expected, the one for closing
    // the shop.
    EXPECT_EQ(StandInPanel(UIType::PlayerUpgrades).updates, 1);
    EXPECT_EQ(Stack().ActiveUI(), UIType::PlayerUpgrades);
    EXPECT_TRUE(Background()->ActiveSelf());
    EXPECT_EQ(BackgroundParent(), &Stack().Panel(UIType::PlayerUpgrades)->transform());

    // The call is passed on to the upgrades panel, whose own count shows that it arrived.
    Stack().CheckNotifyShow();
    EXPECT_EQ(StandInPanel(UIType::PlayerUpgrades).badgeChecks, 1);
}

TEST_F(PanelStack, TheBackActionDoesNothingWhileDisabledOverTheHudOrOverAPanelWithoutAHideCase) {
    StartGame();
    Show(UIType::Options);
    // While hiding is disabled the back action must leave the stack alone; the same call works
    // again after EnableUIHide.
    Stack().DisableUIHide();
    Stack().UIHide();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Options);
    Stack().EnableUIHide();
    // The first call closes the options and the second meets the HUD, which must stay. No frame is
    // needed in between, as the stack changes at once and only the animation takes time.
    Stack().UIHide();
    Stack().UIHide();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game) << "the HUD stays for the whole run";

    // Puts a type on top that the back action has no case for. It must log that and keep the entry
    // rather than pop it.
    Stack().PushUI(UIType::Privacy);
    const engine::LogCapture log;
    Stack().UIHide();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Privacy);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "The hide for this UI is not implemented yet..."));
}

TEST_F(PanelStack, ATapOnTheBackgroundClosesThePanelOnTopButNotTheTutorial) {
    StartGame();
    Show(UIType::Tutorial);
    // Calls the tap handler directly. Only the tap is ignored for the tutorial: the UIHide that
    // follows does close it.
    Stack().UIBackground();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Tutorial);
    Stack().UIHide();
    StepSeconds(0.5f);
    Show(UIType::Options);
    // Presses the real button this time, so the link from the background object to the handler is
    // checked as well.
    Background()->GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);
}

TEST_F(PanelStack, AMovedBackgroundWithoutAPanelToGoToIsDetached) {
    StartGame();
    // Farm has no panel in this scene. With the options opened above it, it becomes the previous
    // type, and the background then has nowhere to go.
    Stack().PushUI(UIType::Farm);
    Show(UIType::Options);
    ASSERT_EQ(Stack().PreviousUI(), UIType::Farm);
    const engine::LogCapture log;
    Stack().SetUIBackgroundToPreviousUI();
    EXPECT_TRUE(
        log.Contains(engine::LogType::Log, "The UI background previous UI is not implemented yet..."));
    // The options held the background before the call, so a null parent shows that it was really
    // taken off and not just left where it was.
    EXPECT_EQ(BackgroundParent(), nullptr);
}

TEST_F(PanelStack, TheHackedInfoBlocksTheGame) {
    StartGame();
    Stack().GetUIInfo()->Hacked();
    StepSeconds(0.5f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::Info);
    EXPECT_EQ(Stack().GetUIInfo()->LastInfoType(), UIInfo::InfoType::Hacked);
    engine::ui::Button* ok = FindObject("info_ok")->GetComponent<engine::ui::Button>();
    EXPECT_FALSE(ok->Interactable());
    // Three ways to close are tried in turn: the disabled button, the handler behind it and a tap
    // on the background.
    ok->Press();
    // The direct call goes past the button's disabled state, so the handler needs its own check
    // for the hacked case.
    Stack().GetUIInfo()->OnOkButton();
    Background()->GetComponent<engine::ui::Button>()->Press();
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Info) << "nothing closes it";
}

TEST_F(PanelStack, OverTheHudTheBackKeyAsksBeforeQuittingWithYesAndNo) {
    StartGame();
    // Over the HUD the back key opens a yes/no prompt instead of quitting at once.
    Stack().OnBackKey();
    StepSeconds(0.5f);
    ASSERT_EQ(Stack().ActiveUI(), UIType::CustomInfo);
    EXPECT_TRUE(FindObject("custom_no")->ActiveSelf());
    EXPECT_FALSE(FindObject("custom_video_border")->ActiveSelf()) << "the prompt draws no borders";
    // A second key press must neither close the prompt nor answer it.
    Stack().OnBackKey();
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::CustomInfo) << "over a panel the back key does nothing";
    Stack().UIHide();
    StepSeconds(0.5f);
    EXPECT_EQ(Stack().ActiveUI(), UIType::Game);

    Show(UIType::Tutorial);
    // The same rule for an ordinary panel: the back key acts only when the HUD is on top.
    Stack().OnBackKey();
    EXPECT_EQ(Stack().ActiveUI(), UIType::Tutorial);
}

}  // namespace
