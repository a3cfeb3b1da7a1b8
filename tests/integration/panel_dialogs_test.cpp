// The panel stack in the running game: the real content from the loading scene, fingers on the
// screen and the back key. A confirm dialog answered yes and no, the back key closing the panel
// on top, and the quit prompt of the back key over the HUD.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/RectF.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "support/NewPlayerHelp.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "ui/UICustomInfo.h"
#include "world/WorldController.h"

namespace {

// Caps the wait for play at 3600 steps, so a game that gets stuck while loading fails its test
// instead of hanging it.
constexpr int kFrameLimit = 60 * 60;
// Long enough for a show or hide and the background's fade.
constexpr int kSettleFrames = 30;

// Each test gets a new fixture whose SetUp leaves the game on the HUD with the new player's help
// out of the way. Every tap and back press then steps the game until its animations have settled,
// so a test can read the panel straight after the call.
class PanelDialogsRun : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        // The loop ends on either condition and its counter does not tell which, so the assertion
        // after it asks Playing() again.
        while (frames++ < kFrameLimit && !Playing())
            game_.Step();
        ASSERT_TRUE(Playing()) << game_.app().StatusLine();
        engine::test::FinishNewPlayerHelp();
        Steps(kSettleFrames);
        ASSERT_NE(UIController::Instance(), nullptr);
    }

    // The world controller is null until its scene exists, and a LoadSceneController may still be
    // around when the world already plays; both have to agree before a finger is of use.
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i)
            game_.Step();
    }

    // Cuts the value out of a line of key=value fields. In "x panel=Game y" the match starts at 1,
    // the next blank is at 12, and 12 - 1 - 7 gives the four letters from index 8. The search for
    // the end starts at at + 1 because at itself is a blank; a field at the end of the line takes
    // all that is left.
    std::string Panel() {
        const std::string status = game_.app().StatusLine();
        const std::size_t at = status.find(" panel=");
        if (at == std::string::npos)
            return "(no panel field)";
        const std::size_t end = status.find(' ', at + 1);
        return status.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
    }

    // By name, shown or not.
    static engine::GameObject* Find(const std::string& name) {
        // Only objects with a RectTransform are looked through, and the first of that name wins.
        // Since hidden ones are returned too, finding an object does not prove that it is on the
        // screen; ask ActiveSelf for that.
        std::vector<engine::ui::RectTransform*> rects;
        engine::World::Get().FindObjectsOfType(rects, true);
        for (engine::ui::RectTransform* rect : rects) {
            if (rect->gameObject().Name() == name)
                return &rect->gameObject();
        }
        return nullptr;
    }

    // A finger down and up on the middle of the object's rectangle, as a player taps.
    void Tap(const std::string& objectName) {
        const engine::GameObject* object = Find(objectName);
        // A failed assertion leaves this helper alone, not the test that called it: no touch is
        // sent, and the caller runs on to its own check of the panel.
        ASSERT_NE(object, nullptr) << objectName;
        const auto* rect = object->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << objectName;
        // The rectangle is worked out at the moment of the tap, so it follows the current layout.
        // The touch carries just a point, not the object it was meant for.
        const engine::RectF box = engine::ui::ScreenRectOf(*rect);
        TapAt(box.Center());
    }

    void TapAt(engine::Vector2 point) {
        // The game runs two steps with the finger down before it is lifted, so press and release
        // fall into different frames.
        engine::Input::PushPointerDown(0, point);
        Steps(2);
        engine::Input::PushPointerUp(0, point);
        Steps(kSettleFrames);
    }

    void PressBack() {
        engine::Input::PushBack();
        Steps(kSettleFrames);
    }

    // Nothing in the game opens a confirm dialog yet, so a button on the interface canvas does,
    // and the test taps it.
    void AddOpener(std::function<void()> open) {
        engine::GameObject* canvas = Find("UI Canvas");
        ASSERT_NE(canvas, nullptr);
        engine::GameObject* opener = engine::GameObject::Create("Test Opener");
        auto* rect = opener->AddComponent<engine::ui::RectTransform>();
        opener->transform().SetParent(&canvas->transform(), false);
        // Both anchors sit on the canvas's upper left corner, which makes the size delta the
        // button's full size, 80 by 80, and the position an offset from that corner.
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetAnchoredPosition({60.0f, -60.0f});
        rect->SetSizeDelta({80.0f, 80.0f});
        // The image gives the button a face that a finger can hit.
        opener->AddComponent<engine::ui::Image>()->SetRaycastTarget(true);
        opener->AddComponent<engine::ui::Button>()->onClick.AddListener(std::move(open));
        // Last among its siblings, the opener lies over the HUD elements that share its parent.
        opener->transform().SetAsLastSibling();
    }

    // Looks the dialog up again on each call. The openers call it from inside their lambdas, so
    // that happens at the tap, not when the opener is added.
    static UIConfirm& Confirm() { return *UIController::Instance()->GetUIConfirm(); }

    // Read from the save data rather than from a label, so it tells what an answer really changed.
    static UIOptionsTypes::LanguageType SavedLanguage() {
        return SaveGameController::Instance()->SaveGameData().LanguageType;
    }

    // A missing character counts as not shown.
    static bool PlayerShown() {
        const PlayerController* player = PlayerController::Instance();
        return player && player->gameObject().ActiveSelf();
    }

    // Built before SetUp runs, so the scene load there has a game to go into.
    bench::HeadlessGame game_;
};

TEST_F(PanelDialogsRun, AConfirmDialogAnsweredYesCarriesOutItsPurposeAndNoLeavesEverythingAsItWas) {
    ASSERT_EQ(Panel(), "Game");
    ASSERT_NE(UIController::Instance()->GetUIConfirm(), nullptr);
    AddOpener([] { Confirm().ChangeLanguageToFR(); });
    const UIOptionsTypes::LanguageType before = SavedLanguage();
    // Were the language French already, yes and no would leave the same result and the checks
    // below would prove nothing.
    ASSERT_NE(before, UIOptionsTypes::LanguageType::FR);

    // No: the close button.
    Tap("Test Opener");
    EXPECT_EQ(Panel(), "Confirm");
    EXPECT_FALSE(PlayerShown()) << "the confirm dialog hides the character";
    Tap("confirm_close");
    EXPECT_EQ(Panel(), "Game");
    EXPECT_EQ(SavedLanguage(), before);
    EXPECT_TRUE(PlayerShown()) << "back on the HUD the character is there again";

    // No: a tap on the dim background beside the card.
    Tap("Test Opener");
    ASSERT_EQ(Panel(), "Confirm");
    TapAt({400.0f, 40.0f});  // above the card
    EXPECT_EQ(Panel(), "Game");
    EXPECT_EQ(SavedLanguage(), before);

    // Yes.
    Tap("Test Opener");
    ASSERT_EQ(Panel(), "Confirm");
    Tap("confirm_yes");
    EXPECT_EQ(Panel(), "Game");
    EXPECT_EQ(SavedLanguage(), UIOptionsTypes::LanguageType::FR);
    EXPECT_TRUE(PlayerShown());
    // A dialog that was hidden but never taken off the stack would show up here as a third entry.
    EXPECT_EQ(UIController::Instance()->UIStack().size(), 2u) << "Display and Game";
}

// The same key is pressed in three situations: over a confirm dialog, over the HUD and over the
// quit prompt it opened itself. Only over the HUD may it change the panel.
TEST_F(PanelDialogsRun, TheBackKeyDoesNothingOverAPanelAndOverTheHudAsksBeforeQuitting) {
    AddOpener([] { Confirm().ChangeLanguageToES(); });
    Tap("Test Opener");
    ASSERT_EQ(Panel(), "Confirm");
    PressBack();
    EXPECT_EQ(Panel(), "Confirm");
    TapAt({8.0f, 8.0f});  // the dim background, beside the dialog
    EXPECT_EQ(Panel(), "Game");
    // Leaving by the background must not count as a yes to the Spanish the opener asked for.
    EXPECT_NE(SavedLanguage(), UIOptionsTypes::LanguageType::ES);

    PressBack();
    EXPECT_EQ(Panel(), "CustomInfo") << "the quit prompt";
    const engine::GameObject* no = Find("custom_no");
    ASSERT_NE(no, nullptr);
    EXPECT_TRUE(no->ActiveSelf()) << "the quit prompt asks yes or no";
    const engine::GameObject* yes = Find("custom_confirm");
    ASSERT_NE(yes, nullptr);
    const engine::Color face = yes->GetComponent<engine::ui::Image>()->GetColor();
    // Red has to lead green by more than 0.3: 0.8 against 0.4 passes, 0.6 against 0.4 does not.
    EXPECT_GT(face.r, face.g + 0.3f) << "its yes quits: red, not the green of a go-ahead";
    Tap("custom_no");
    EXPECT_EQ(Panel(), "Game");

    // Asked again after a no, the prompt has to come back, which also sets up the second press.
    PressBack();
    ASSERT_EQ(Panel(), "CustomInfo");
    PressBack();
    EXPECT_EQ(Panel(), "CustomInfo") << "a second press does not answer the prompt";
}

TEST_F(PanelDialogsRun, AWatchAdAnswerGrantsTheRewardOnceAfterTheStandInAdHasRun) {
    int rewards = 0;
    // The counter is captured by reference, so the reward callback may run only while this test
    // body does; the wait below keeps it alive until then.
    AddOpener([&rewards] {
        Confirm().WatchAd(
            199, 200, [&rewards] { ++rewards; }, true);
    });
    Tap("Test Opener");
    ASSERT_EQ(Panel(), "Confirm");
    const engine::GameObject* watch = Find("confirm_watch");
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->ActiveSelf());
    // The dialog is shared between purposes, so the plain yes has to be hidden while the watch
    // button stands in for it.
    EXPECT_FALSE(Find("confirm_yes")->ActiveSelf());
    Tap("confirm_watch");
    EXPECT_EQ(Panel(), "Game");
    // The stand-in ad loads and plays for a few seconds of real time.
    for (int i = 0; i < 60 * 20 && rewards == 0; ++i)
        game_.Step();
    EXPECT_EQ(rewards, 1);
    // The wait above stops at the first reward and could not notice another; these 60 steps leave
    // time for a second one to turn up.
    Steps(60);
    EXPECT_EQ(rewards, 1) << "one tap, one reward";
}

}  // namespace
