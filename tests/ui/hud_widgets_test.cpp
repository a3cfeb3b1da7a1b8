// The game HUD and its widgets: the part flags applied as a whole set, the health warning, the
// currency counters' count to the latest balance, the buff buttons, the buff pop-up and the hold
// button.
#include <gtest/gtest.h>

#include <string>

#include "economy/CurrencyController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/events/PointerEventData.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/Hud/CurrencyItemUIView.h"
#include "ui/Hud/HoldButton.h"
#include "ui/Hud/UIBuffDescription.h"
#include "ui/UIGame.h"

namespace {

using Part = UIGameTypes::UIGameComponentsType;

// Finds active objects only, so fixtures look up whatever a test may later hide while it is still
// active.
engine::GameObject& Object(const char* name) {
    engine::GameObject* found = engine::World::Get().Find(name);
    if (!found) {
        // A non-fatal failure is used because the fatal assertions need a function that returns
        // void.
        ADD_FAILURE() << "no active object " << name;
        static engine::GameObject* none = engine::GameObject::Create("none");
        return *none;
    }
    return *found;
}

// The fifteen switched parts and the currency display, each an object named after its flag.
class HudParts : public engine::test::WorldFixture {
protected:
    // The order is a rule: Shown() turns an entry's index into its flag bit, so each name must
    // stand at the position of its flag. CurrencyUI, for instance, has index 10 and so bit 1024.
    static constexpr const char* kParts[] = {
        "OptionsUI",  "LevelUI",          "PlayerUpgradeButton", "PremiumShopButton", "MailUI",
        "JoyStick",   "EventUI",          "ShopOfferUI",         "RewardedAdUI",      "SlotCapacityUI",
        "CurrencyUI", "WorldIndicatorUI", "SkipTutorialButton",  "MissionUI",         "BuffUI"};

    void SetUp() override {
        WorldFixture::SetUp();
        std::string parts;
        std::string objects;
        // Each name is used three times: as the key in _gameParts, as the id that key refers to
        // and as the object's name for Object(). The first part goes without a comma, while every
        // object starts with one because the list follows the Warning object.
        for (const char* part : kParts) {
            parts += std::string(parts.empty() ? "" : ", ") + "\"" + part + "\": \"" + part + "\"";
            objects += std::string(", {\"id\": \"") + part + "\", \"name\": \"" + part + "\"}";
        }
        LoadSceneText("Game", R"({"objects": [{"name": "HUD", "components": [{"type": "UIGame", "fields": {
            "_glowImage": "glow", "_warningImage": "warning", "_gameParts": {)" +
                                  parts + R"(}}}]},
            {"id": "glow", "name": "Glow", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"id": "warning", "name": "Warning", "components": [{"type": "RectTransform"}, {"type": "Image",
             "fields": {"Color": {"r": 1, "g": 0, "b": 0, "a": 0}}}]})" +
                                  objects + "]}");
        StepFrames(1);
        hud = UIGame::Instance();
        // A fatal failure during set-up makes the test framework skip the test body, so the tests
        // can use hud without a check.
        ASSERT_NE(hud, nullptr);
        // The pointers are collected now, while every part is active; once a part is switched off,
        // a lookup by name would report a failure.
        for (const char* part : kParts) {
            partObjects.push_back(&Object(part));
        }
    }

    // The parts shown, as flag bits; the currency display by its own bit.
    int Shown() const {
        // With only JoyStick (index 5) and CurrencyUI (index 10) active the result is 32 + 1024 =
        // 1056.
        int shown = 0;
        for (std::size_t index = 0; index < partObjects.size(); ++index) {
            if (partObjects[index]->ActiveSelf()) {
                shown |= 1 << index;
            }
        }
        return shown;
    }

    UIGame* hud = nullptr;
    std::vector<engine::GameObject*> partObjects;
};

// The expected sets carry the currency bit even where the applied set lacks it: an empty set must
// still leave 1024 shown.
TEST_F(HudParts, TheWholeSetIsAppliedAndTheCurrencyDisplayIsNeverSwitched) {
    constexpr int kCurrency = static_cast<int>(Part::CurrencyUI);
    // Fifteen ones, bits 0 to 14, one for each entry of kParts.
    constexpr int kEvery = (1 << 15) - 1;
    struct Case {
        const char* when;
        int set;
        int shown;
    };
    // The tutorial start applies an empty set; its end applies the after-tutorial parts.
    for (const Case c : {Case{"empty", 0, kCurrency},
                         Case{"after the tutorial", UIGame::kAfterTutorialParts, UIGame::kAfterTutorialParts},
                         Case{"joystick only", static_cast<int>(Part::JoyStick),
                              static_cast<int>(Part::JoyStick) | kCurrency},
                         Case{"every flag", kEvery, kEvery}}) {
        SCOPED_TRACE(c.when);
        // The cases run one after another on the same HUD, so a set must also switch off what the
        // case before it switched on: "joystick only" follows the much larger after-tutorial set.
        hud->UpdateGameUI(c.set);
        EXPECT_EQ(Shown(), c.shown);
    }
    // Checks the constant itself. The loop above uses it as both input and expectation, so it
    // would pass with a wrong part in it.
    for (const Part hidden :
         {Part::EventUI, Part::ShopOfferUI, Part::RewardedAdUI, Part::SkipTutorialButton}) {
        EXPECT_EQ(UIGame::kAfterTutorialParts & static_cast<int>(hidden), 0);
    }
}

TEST_F(HudParts, TheHealthWarningPulsesFromFullUntilSwitchedOffThenFadesOut) {
    const engine::ui::Image* warning = Object("Warning").GetComponent<engine::ui::Image>();
    // The scene gives the warning image an alpha of 0 and no frame runs before the next check, so
    // the call itself has to set full alpha.
    hud->ScreenWarning(true);
    EXPECT_FLOAT_EQ(warning->Alpha(), 1.0f);
    // One leg of the pulse takes half a second, from 1 down to 0.3, and the next leg climbs back.
    // The tolerance allows for frames that do not land exactly on the turning point.
    StepSeconds(0.5f);
    EXPECT_NEAR(warning->Alpha(), 0.3f, 0.05f);
    StepSeconds(0.5f);
    EXPECT_NEAR(warning->Alpha(), 1.0f, 0.05f) << "the pulse goes back and forth";
    // A quarter second stops in the middle of a leg, where alpha is clearly below 1, so a restart
    // can be told from a pulse that simply went on.
    StepSeconds(0.25f);
    hud->ScreenWarning(true);
    EXPECT_FLOAT_EQ(warning->Alpha(), 1.0f) << "switching it on again restarts from full";

    hud->ScreenWarning(false);
    // Long enough for the fade-out to finish, since the check wants exactly 0. The further second
    // covers two whole legs, in which a surviving pulse would raise the alpha again.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(warning->Alpha(), 0.0f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(warning->Alpha(), 0.0f) << "no pulse is left running";
}

TEST_F(HudParts, TheDamageGlowFadesFromFullToNothing) {
    const engine::ui::Image* glow = Object("Glow").GetComponent<engine::ui::Image>();
    hud->ScreenGlow(0.5f, false);
    EXPECT_FLOAT_EQ(glow->Alpha(), 1.0f);
    // Outlasts the 0.5 passed to ScreenGlow, so the fade has ended and alpha is exactly 0.
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(glow->Alpha(), 0.0f);
}

// Runs a real wallet and one counter whose label is a child object. The tests change the balance
// and read the label, which ties the wallet's change notice to the text on screen.
class CurrencyCounter : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The tests pay in AcornCurrency and expect this label to follow, so the _currencyType of
        // 0 has to be that currency.
        LoadSceneText("Game", R"({"objects": [
            {"name": "Save", "components": [{"type": "SaveGameController"}]},
            {"name": "Assets", "components": [{"type": "AssetController"}]},
            {"name": "Wallet", "components": [{"type": "CurrencyController"}]},
            {"id": "counter", "name": "Counter", "components": [{"type": "RectTransform"},
                {"type": "CurrencyItemUIView", "fields": {"_currencyType": 0, "_currencyText": "amount"}}],
             "children": [{"id": "amount", "name": "Amount", "components": [{"type": "RectTransform"},
                {"type": "Text"}]}]}]})");
        StepFrames(1);
        wallet = CurrencyController::Instance();
        label = Object("Amount").GetComponent<engine::ui::Text>();
    }

    // Expected texts go through the formatter, so the tests check which amount is shown and do not
    // depend on how it is abbreviated.
    static std::string Shown(double amount) {
        return FormatStringExtension::FormatToFourCharString(amount, true);
    }

    CurrencyController* wallet = nullptr;
    engine::ui::Text* label = nullptr;
};

// Each wallet change counts for half a second; a newer balance starts a new count, and the older
// count never writes its numbers or its final text over the newer balance, however short the
// newer count is.
TEST_F(CurrencyCounter, ANewBalanceRestartsTheCountAndTheLabelEndsOnTheLatest) {
    EXPECT_EQ(label->GetText(), "0");
    wallet->AddPlayerCurrency(CurrencyTypes::CurrencyType::AcornCurrency, 1000.0f);
    // Stops a fifth of the way through the half-second count towards 1000, so that count is still
    // running when the next one begins.
    StepSeconds(0.1f);
    auto* counter = engine::World::Get().FindObjectOfType<CurrencyItemUIView>();
    // Called directly, without a wallet change: the balance is still 1000 while the label is told
    // to end on 7. Any late write by the first count would therefore show.
    counter->UpdateDisplayText(0.0f, 7.0f);
    // Two frames are enough for this count to end, long before the first one would have.
    StepFrames(2);
    EXPECT_EQ(label->GetText(), Shown(7));
    StepSeconds(0.6f);  // past the end of the first count
    EXPECT_EQ(label->GetText(), Shown(7));

    // 1000 - 995 leaves 5. This time the count is started by the wallet and gets more than its
    // half second to finish.
    wallet->SubtractPlayerCurrency(CurrencyTypes::CurrencyType::AcornCurrency, 995.0f);
    StepSeconds(0.6f);
    EXPECT_EQ(label->GetText(), Shown(5));
    EXPECT_FALSE(counter->IsCounting());
}

// No frame is stepped after the payment, so the label has to be written within the wallet call.
// The inactive counter must therefore still hear of the change, and it cannot leave the text to a
// count that needs frames.
TEST_F(CurrencyCounter, AnInactiveCounterShowsTheNewBalanceAtOnce) {
    Object("Counter").SetActive(false);
    wallet->AddPlayerCurrency(CurrencyTypes::CurrencyType::AcornCurrency, 42.0f);
    EXPECT_EQ(label->GetText(), Shown(42));
}

// Builds one buff button with all its children. The slider and the state text are each wired
// twice, once as the component that is filled and once as the object that is shown or hidden.
class BuffButton : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LoadSceneText("Game", R"({"objects": [
            {"name": "Save", "components": [{"type": "SaveGameController"}]},
            {"name": "Assets", "components": [{"type": "AssetController"}]},
            {"id": "buff", "name": "Buff", "components": [{"type": "RectTransform"}, {"type": "BuffUIButtonView",
                "fields": {"_buffImage": "icon", "_buffSlider": "slider", "_buffSliderObject": "slider",
                           "_buffRemainingTimeText": "time", "_stateDescriptionText": "state",
                           "_stateDescriptionObject": "state", "_enableJiggle": false}}],
             "children": [
                {"id": "icon", "name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                {"id": "slider", "name": "Slider", "components": [{"type": "RectTransform"}, {"type": "Slider"}]},
                {"id": "time", "name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                {"id": "state", "name": "State", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
        StepFrames(1);
        button = engine::World::Get().FindObjectOfType<BuffUIButtonView>();
        slider = Object("Slider").GetComponent<engine::ui::Slider>();
        time = Object("Time").GetComponent<engine::ui::Text>();
        // These two are kept as objects because the tests ask whether they are shown, and a hidden
        // one could no longer be found by name.
        state = &Object("State");
        sliderObject = &Object("Slider");
    }

    BuffUIButtonView* button = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* time = nullptr;
    engine::GameObject* state = nullptr;
    engine::GameObject* sliderObject = nullptr;
};

TEST_F(BuffButton, ACountDownLongerThanItsWholeShowsAFullSliderAndItsOwnTime) {
    // 30 of 20 seconds would be 1.5, so the slider stops at 1 while the text keeps the real 30
    // seconds.
    button->SetCountDownTime(30.0f, 20.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(time->GetText(), "00:30");
    EXPECT_TRUE(sliderObject->ActiveSelf());
    EXPECT_FALSE(state->ActiveSelf());

    // Progress counts the time already passed: 5 of 20 fills a quarter, and the text shows the 15
    // seconds that remain.
    button->SetProgressTime(5.0f, 20.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(time->GetText(), "00:15");

    // A plain text takes the place of the slider; the two objects are never expected to be shown
    // together.
    button->SetText("Ready");
    EXPECT_FALSE(sliderObject->ActiveSelf());
    EXPECT_TRUE(state->ActiveSelf());
}

TEST_F(BuffButton, ABuffThePlayerDoesNotHaveHidesTheButtonAndAnEndedOneShowsItsDescription) {
    // The save data has no record of this buff yet, so the button hides its own object.
    button->SetBuff(BuffTypes::BuffType{1001});
    EXPECT_FALSE(button->gameObject().ActiveSelf());

    // Only the type is filled in; the time fields keep their defaults, which the button has to
    // treat as a buff that is owned but has run out.
    BuffSaveData record;
    record.BuffType = BuffTypes::BuffType{1001};
    SaveGameController::Instance()->SaveGameData().PlayerBuffData.push_back(record);
    // The same call is repeated because the save data was changed directly; the button is expected
    // to look it up again and to reactivate its hidden object.
    button->SetBuff(BuffTypes::BuffType{1001});
    EXPECT_TRUE(button->gameObject().ActiveSelf());
    EXPECT_FALSE(sliderObject->ActiveSelf()) << "no time is left of it";
    EXPECT_TRUE(state->ActiveSelf());
}

TEST_F(BuffButton, AJiggleRequestWithJiggleOffStopsTheRunningOneAndRestoresThePose) {
    engine::Transform& icon = Object("Icon").transform();
    // The scene sets _enableJiggle to false, yet the loop starts when asked for directly. That
    // gives the one-shot request below something to stop.
    button->StartJiggleLoop();
    StepSeconds(0.35f);
    EXPECT_NE(icon.LocalScale().x, 1.0f);

    // No frame runs between this call and the checks, so the pose must be restored within the call
    // and not by a last animation step.
    button->JiggleOneShot();
    EXPECT_FALSE(button->IsJiggling());
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);
    EXPECT_NEAR(icon.LocalEulerAngles().z, 0.0f, 1e-3f);
    // Gives a loop that was only paused time to move the icon again.
    StepSeconds(1.2f);
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);

    button->EnableJiggle(true);
    button->JiggleOneShot();
    EXPECT_TRUE(button->IsJiggling());
    // The margin of a tenth of a second carries the single pass past its end; a loop would still
    // be jiggling then.
    StepSeconds(BuffUIButtonView::kJiggleSeconds + 0.1f);
    EXPECT_FALSE(button->IsJiggling()) << "one pass only";
    EXPECT_NEAR(icon.LocalScale().x, 1.0f, 1e-4f);
}

class BuffDescription : public engine::test::WorldFixture {};

// Uses a marker text and two waits that are each shorter than the show duration but longer than it
// together, so a rewritten title and an old timer would both be noticed.
TEST_F(BuffDescription, ShowingTheBuffAlreadyShownOnlyRestartsItsTimer) {
    LoadSceneText("Game", R"({"objects": [
        {"name": "Save", "components": [{"type": "SaveGameController"}]},
        {"name": "Assets", "components": [{"type": "AssetController"}]},
        {"id": "pop", "name": "Pop", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
            {"type": "UIBuffDescription", "fields": {"_rectTransform": "pop", "_titleText": "title",
             "_descriptionText": "text", "_canvasGroup": "pop", "_showDuration": 2.0}}],
         "children": [{"id": "title", "name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                      {"id": "text", "name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]})");
    SaveGameController::Instance()->SaveGameData().LanguageType = UIOptionsTypes::LanguageType::EN;
    StepFrames(1);
    auto* pop = engine::World::Get().FindObjectOfType<UIBuffDescription>();
    auto* title = Object("Title").GetComponent<engine::ui::Text>();
    const auto* group = Object("Pop").GetComponent<engine::ui::CanvasGroup>();
    const BuffTypes::BuffType buff{1001};

    pop->ShowBuffDescription(buff);
    EXPECT_FALSE(title->GetText().empty());
    EXPECT_EQ(pop->CurrentID(), buff);
    // A marker: if the second call filled in the texts again, "kept" would be overwritten.
    title->SetText("kept");
    StepSeconds(1.5f);
    pop->ShowBuffDescription(buff);
    EXPECT_EQ(title->GetText(), "kept");
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Three seconds have passed since the first call, more than the 2.0 of _showDuration, but only
    // 1.5 since the second.
    StepSeconds(1.5f);
    EXPECT_TRUE(pop->IsShowing()) << "the timer started again at the second tap";

    // The half second left of the duration, then the whole fade-out, then a small margin.
    StepSeconds(0.5f + UIBuffDescription::kFadeOutSeconds + 0.05f);
    EXPECT_FALSE(pop->IsShowing());
    EXPECT_EQ(pop->CurrentID(), BuffTypes::BuffType::None);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

class Hold : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Hold");
        button = object->AddComponent<HoldButton>();
        // The listeners write to this fixture's counters. Tear-down destroys the world, and the
        // button with it, before those counters go.
        button->onHold.AddListener([this] { ++holds; });
        button->onHoldContinuous.AddListener([this] { ++continuous; });
    }
    // Leaves the button pressed on return, so later steps in a test prolong the same hold until
    // Release() or an exit.
    void Press(float seconds) {
        engine::ui::PointerEventData data;
        button->OnPointerDown(data);
        StepSeconds(seconds);
    }
    void Release() {
        engine::ui::PointerEventData data;
        button->OnPointerUp(data);
    }

    HoldButton* button = nullptr;
    int holds = 0;
    int continuous = 0;
};

TEST_F(Hold, AHoldPastTheThresholdReportsOnceAndThenEveryFrame) {
    Press(0.4f);
    EXPECT_EQ(holds, 0);
    EXPECT_EQ(continuous, 0);
    // Half a frame is added so that rounding cannot leave the hold just short of the threshold: 24
    // frames so far and 7 more make 31, a little over half a second.
    StepSeconds(0.1f + 1.0f / 120.0f);
    EXPECT_EQ(holds, 1);
    // Only a lower bound, as the number of reports so far depends on the frame in which the
    // threshold was crossed. The exact count is checked from here on as a difference.
    EXPECT_GE(continuous, 1);
    const int before = continuous;
    StepFrames(5);
    EXPECT_EQ(holds, 1);
    EXPECT_EQ(continuous, before + 5);
    Release();
    StepFrames(5);
    EXPECT_EQ(continuous, before + 5);
}

TEST_F(Hold, APressThatLeavesTheButtonDoesNotResume) {
    Press(0.3f);
    engine::ui::PointerEventData data;
    button->OnPointerExit(data);
    // Together with the first 0.3 this makes 0.8 seconds, well past the threshold if the press had
    // survived the exit.
    StepSeconds(0.5f);
    EXPECT_EQ(holds, 0);
    EXPECT_FALSE(button->IsPointerDown());
}

}  // namespace
