// The tutorial panel: its pages and dots, the page buttons by display type, a dynamic page's
// checkpoint, the play button, pausing the game, and the world indicators of given pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "player/PlayerConcerns.h"
#include "support/WorldFixture.h"
#include "ui/Tutorial/TutorialIndicator.h"
#include "ui/Tutorial/UITutorial.h"
#include "ui/Tutorial/UITutorialPage.h"
#include "ui/UIController.h"
#include "world/WorldController.h"

namespace {

using Json = engine::Json;
using ButtonType = UITutorialTypes::TutorialButtonDisplayType;
using Flags = UITutorialTypes::TutorialConfigurationFlags;
using UIType = UITypes::UIType;

// These flags leave out PauseGameplay, so game time keeps running in most cases; the pause test
// adds that flag itself.
constexpr int kAllFlags = static_cast<int>(Flags::Enabled) | static_cast<int>(Flags::DisplayBackground) |
                          static_cast<int>(Flags::DisplayIndex);

// The defaults describe a three-page dynamic tutorial with both buttons, and a test names just the
// fields it changes. Designated initializers need this to stay an aggregate, with the fields named
// in the order they are declared here.
struct PanelSetup {
    int pages = 3;
    UITutorialTypes::TutorialType type = UITutorialTypes::TutorialType::Dynamic;
    ButtonType buttons = ButtonType::AlwaysBothButtons;
    int flags = kAllFlags;
    bool showNextWhenComplete = false;
};

Json Rect(const char* id, const char* name) {
    return {{"id", id}, {"name", name}, {"components", {{{"type", "RectTransform"}}}}};
}

Json ButtonObject(const char* id) {
    // The id doubles as the name: the panel's fields refer to the button by id, and the tests find
    // it by name.
    return {{"id", id},
            {"name", id},
            {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}};
}

// Each page collects two "Coin" labels; its objective line is its child.
Json Page(int number) {
    // Ids are built from the page number, so page 1 has the objective page1_objective, which is
    // the name the tests look up. The page object itself is named with a space, as in Page 1.
    const std::string id = "page" + std::to_string(number);
    const std::string objective = id + "_objective";
    // The objective panel and the objective text both point at the same child, so a single object
    // serves as the line and its container. The trigger asks for 2 labels, so a page is complete
    // after Collect(2) and not after Collect(1).
    return {{"id", id},
            {"name", "Page " + std::to_string(number)},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "UITutorialPage"},
               {"fields",
                {{"_objectivePanel", objective},
                 {"_objectiveText", objective},
                 {"_dynamicTrigger",
                  {{"Kind", "Collection"}, {"Fields", {{"Label", "Coin"}, {"_itemsToCollect", 2}}}}}}}}}},
            {"children",
             {{{"id", objective},
               {"name", objective},
               {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}};
}

Json TutorialPanelObject(const PanelSetup& setup) {
    // Pages are added as children in number order, and the tests rely on that order: index 0 of
    // the panel is Page 1.
    Json pages = Rect("pages", "Pages");
    pages["children"] = Json::array();
    for (int n = 1; n <= setup.pages; ++n)
        pages["children"].push_back(Page(n));
    Json dots = Rect("dots", "Dots");
    // One dot is enough in the scene. With three pages the panel is later found with three dots,
    // so it makes the others itself.
    dots["children"] = {
        {{"name", "Dot"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}}}}};
    Json content = Rect("content", "Content");
    content["children"] = {pages, dots, ButtonObject("previous"), ButtonObject("next"), ButtonObject("play")};
    // Enum values go into the scene as numbers, and object references as the ids given above.
    // Renaming an id means changing it in both places.
    const Json fields = {
        {"_tutorialType", static_cast<int>(setup.type)},
        {"_tutorialConfigurationFlags", setup.flags},
        {"_tutorialButtonDisplayType", static_cast<int>(setup.buttons)},
        {"_tutorialPageContainer", "pages"},
        {"_previousTutorialPageButton", "previous"},
        {"_nextTutorialPageButton", "next"},
        {"_playGameButton", "play"},
        {"_showNextButtonWhenComplete", setup.showNextWhenComplete},
        {"_tutorialPageIndexContainer", "dots"},
        {"_tutorialPageIndexData", {{"Sprite", "Circle"}, {"Scale", {{"x", 1.0}, {"y", 1.0}}}}},
        {"_selectedTutorialPageIndexData",
         {{"Sprite", "Diamond"},
          {"Color", {{"r", 1.0}, {"g", 0.8}, {"b", 0.0}, {"a", 1.0}}},
          {"Scale", {{"x", 1.5}, {"y", 1.5}}}}}};
    return {{"name", "UITutorial"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", "UIAnimator"}},
              {{"type", "UITutorial"}, {"fields", fields}}}},
            {"children", {content}}};
}

// Every test first calls Load to build a scene with the controllers, the HUD and the panel, then
// drives the panel through its public calls and reads the result from the objects by name. The
// helpers look things up anew on each call, so they keep working after RestartWorld and a second
// Load.
class TutorialPanel : public engine::test::WorldFixture {
protected:
    void Load(const PanelSetup& setup, Json extra = Json::array()) {
        // The HUD has to exist because it is the interface that is open before the tutorial and
        // the one that is active again after it closes.
        const Json hud = {
            {"name", "UIGame"},
            {"components", {{{"type", "RectTransform"}}, {{"type", "UIAnimator"}}, {{"type", "UIGame"}}}},
            {"children", {{{"name", "HUD Content"}, {"components", {{{"type", "RectTransform"}}}}}}}};
        const Json controller = {{"name", "UIController"},
                                 {"components", {{{"type", "UIController"}}}},
                                 {"children", {TutorialPanelObject(setup)}}};
        Json objects = {{{"name", "SaveGameController"}, {"components", {{{"type", "SaveGameController"}}}}},
                        {{"name", "AssetController"}, {"components", {{{"type", "AssetController"}}}}},
                        hud,
                        controller};
        // Extra objects come after the standard ones, so a test can add to the scene without
        // building it again.
        for (const Json& object : extra)
            objects.push_back(object);
        LoadSceneText("Tutorial", engine::DumpCompactJson(Json{{"name", "Tutorial"}, {"objects", objects}}));
        StepFrames(1);
        // The HUD is opened first and given 0.3 s, so that the panel opens over a game interface
        // that is already up, as the active type checked later expects.
        UIController::Instance()->DisplayUIGame();
        StepSeconds(0.3f);
    }

    // This requires a loaded scene with a UIController and a panel; there is no check for a
    // missing one.
    static UITutorial& Panel() { return *UIController::Instance()->GetUITutorial(); }

    static engine::GameObject& Object(const std::string& name) {
        std::vector<engine::ui::RectTransform*> rects;
        // The second argument makes the search cover inactive objects as well. The tests need
        // that, as they often ask for a page or button precisely to see that it is hidden.
        engine::World::Get().FindObjectsOfType(rects, true);
        for (engine::ui::RectTransform* rect : rects) {
            if (rect->gameObject().Name() == name)
                return rect->gameObject();
        }
        ADD_FAILURE() << "no object " << name;
        return *engine::GameObject::Create("Missing " + name);
    }
    // This reads the object's own active state, not that of its parents, so a button can count as
    // shown while the panel around it is closed.
    static bool Shown(const char* button) { return Object(button).ActiveSelf(); }
    static bool Interactable(const char* button) {
        return Object(button).GetComponent<engine::ui::Button>()->Interactable();
    }
    // Shown and interactable as "S+", shown and dead as "S-", hidden as "H".
    static std::string Buttons() {
        std::string state;
        // The order is fixed as previous, next, play. On the first of three pages with both
        // buttons the string reads S- S+ H: previous shown but dead, next usable, play hidden.
        for (const char* name : {"previous", "next", "play"}) {
            if (!state.empty())
                state += " ";
            state += Shown(name) ? (Interactable(name) ? "S+" : "S-") : "H";
        }
        return state;
    }

    void Collect(int labels) {
        for (int i = 0; i < labels; ++i)
            Panel().AddToCheckpointCondition("Coin");
        // One frame runs after the labels are added so that the checkpoint and the buttons are
        // read in their updated state.
        StepFrames(1);
    }
};

TEST_F(TutorialPanel, OpensOverTheHudOnItsFirstPageWithDotsAndStartsTheTutorial) {
    Load({});
    int updates = 0;
    // The listener is added before the panel opens, otherwise the change to the first page would
    // be missed and the count would start at 0.
    const int listener = UITutorial::OnTutorialUpdate().AddListener([&updates] { ++updates; });
    Panel().DisplayTutorial();
    StepFrames(1);
    EXPECT_EQ(UIController::Instance()->ActiveUI(), UIType::Tutorial);
    EXPECT_TRUE(Panel().TutorialInProgress());
    EXPECT_EQ(Panel().CurrentTutorialPageIndex(), 0);
    EXPECT_EQ(updates, 1) << "the first page counts as a page change";
    EXPECT_TRUE(Object("Page 1").ActiveSelf());
    EXPECT_FALSE(Object("Page 2").ActiveSelf());

    // The reference stays tied to the panel's own list, so the later checks see the sprites after
    // the page turn without fetching it again.
    const std::vector<engine::Ref<engine::ui::Image>>& dots = Panel().PageDots();
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[1]->gameObject().Name(), "Tutorial Page Selected (2)");
    EXPECT_EQ(dots[2]->gameObject().Name(), "Tutorial Page Selected (3)");
    EXPECT_EQ(dots[0]->SpriteName(), "Diamond") << "the current page's dot";
    EXPECT_EQ(dots[1]->SpriteName(), "Circle");

    Panel().NextTutorialPageUsingNextButton();
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(dots[0]->SpriteName(), "Circle");
    EXPECT_EQ(dots[1]->SpriteName(), "Diamond");
    EXPECT_FLOAT_EQ(dots[1]->transform().LocalScale().x, 1.5f);
    // The event is static and outlives the test, while the listener writes to a local counter, so
    // it has to be removed before that counter goes out of scope.
    UITutorial::OnTutorialUpdate().RemoveListener(listener);

    EXPECT_EQ(PlayerConcerns::GetPanels().ActiveTutorialType(), UITutorialTypes::TutorialType::Dynamic)
        << "the character's physics step sees the dynamic tutorial";
}

TEST_F(TutorialPanel, PageTurnsFromSceneEventsStayWithinThePages) {
    Load({});
    Panel().DisplayTutorial();
    Panel().PreviousTutorialPageUsingPreviousButton();
    EXPECT_EQ(Panel().CurrentTutorialPageIndex(), 0) << "no page before the first";
    // Four turns are more than the two that fit from the first page to the third, so the extra
    // ones meet the end of the list.
    for (int i = 0; i < 4; ++i)
        Panel().NextTutorialPageUsingNextButton();
    EXPECT_EQ(Panel().CurrentTutorialPageIndex(), 2) << "no page after the last";
    EXPECT_TRUE(Object("Page 3").ActiveSelf());
    EXPECT_TRUE(Shown("play"));
}

TEST_F(TutorialPanel, WithoutTheEnabledFlagNothingOpens) {
    // DisplayIndex without Enabled shows that some other flag being set is not enough to open the
    // panel.
    Load({.flags = static_cast<int>(Flags::DisplayIndex)});
    Panel().DisplayTutorial();
    StepFrames(1);
    EXPECT_EQ(UIController::Instance()->ActiveUI(), UIType::Game);
    EXPECT_FALSE(Panel().TutorialInProgress());
    // The flag can be switched on at run time, and the next DisplayTutorial obeys it at once: the
    // active interface is checked with no frame in between.
    Panel().SetTutorialEnabled(true);
    Panel().DisplayTutorial();
    EXPECT_EQ(UIController::Instance()->ActiveUI(), UIType::Tutorial);
}

TEST_F(TutorialPanel, PageButtonsFollowTheDisplayTypeOnEveryPage) {
    struct Case {
        const char* name;
        ButtonType type;
        bool nextWhenComplete;
        std::vector<std::string> pages;  // the buttons on pages 1, 2 and 3
    };
    // With both buttons, previous stays visible but dead on page 1, and on page 3 play takes the
    // place of next. If next is kept at the end, it stays visible but dead. The two types that
    // wait for completion hide everything because no labels are collected here, so no page's
    // checkpoint is reached.
    const Case cases[] = {
        {"both buttons", ButtonType::AlwaysBothButtons, false, {"S- S+ H", "S+ S+ H", "S+ H S"}},
        {"both, next kept on the last",
         ButtonType::AlwaysBothButtons,
         true,
         {"S- S+ H", "S+ S+ H", "S+ S- S"}},
        {"next only", ButtonType::AlwaysNextButton, false, {"H S+ H", "H S+ H", "H H S"}},
        {"when complete: all hidden", ButtonType::WhenCompleteNextButton, false, {"H H H", "H H H", "H H H"}},
        {"when complete, both", ButtonType::WhenCompleteBothButtons, false, {"H H H", "H H H", "H H H"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load({.buttons = c.type, .showNextWhenComplete = c.nextWhenComplete});
        Panel().DisplayTutorial();
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                Panel().NextTutorialPageUsingNextButton();
            std::string buttons = Buttons();
            // The play button's interactable state is not the panel's business.
            if (buttons.size() >= 2 && buttons.substr(buttons.size() - 2) == "S+")
                buttons = buttons.substr(0, buttons.size() - 1);
            EXPECT_EQ(buttons, c.pages[static_cast<std::size_t>(page)]) << "page " << page + 1;
        }
        UIController::Instance()->UIHide();
        // Each row loads its own scene, so the previous one has to be gone first; otherwise
        // lookups by name could find the old buttons.
        RestartWorld();
    }
}

TEST_F(TutorialPanel, ADynamicPageUnlocksTheNextButtonAtItsCheckpointAndThePlayButtonEnds) {
    Load({.buttons = ButtonType::WhenCompleteNextButton});
    Panel().DisplayTutorial();
    StepFrames(1);
    // The reference is kept so that the same page can be checked before and after its checkpoint.
    UITutorialPage& first = *Panel().CurrentPage();
    EXPECT_EQ(first.State(), UITutorialPage::DynamicTutorialPageState::Running);
    const engine::ui::Text& line = *Object("page1_objective").GetComponent<engine::ui::Text>();
    EXPECT_EQ(line.GetText(), "Collect <color=green>2</color> coin(s)!");

    Collect(1);
    // One of two labels leaves the page unfinished, so this display type still hides all three
    // buttons.
    EXPECT_EQ(Buttons(), "H H H");
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete());
    Collect(1);
    EXPECT_TRUE(Panel().TutorialCheckpointIsComplete());
    EXPECT_EQ(first.State(), UITutorialPage::DynamicTutorialPageState::Complete);
    EXPECT_EQ(line.GetText(), "<color=green>Done!</color>");
    // Completion brings out next alone: previous stays hidden with this type, and play belongs to
    // the last page.
    EXPECT_EQ(Buttons(), "H S+ H");

    Panel().NextTutorialPageUsingNextButton();
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete()) << "every page has its own checkpoint";
    EXPECT_EQ(Buttons(), "H H H");
    // One label more than needed still leaves page 2 complete. Page 3 is then given its own two
    // labels.
    Collect(3);
    Panel().NextTutorialPageUsingNextButton();
    Collect(2);
    // The first four characters cover the previous and next buttons; play is checked on its own
    // below, so its interactable state plays no part.
    EXPECT_EQ(Buttons().substr(0, 4), "H H ") << "on the last page the play button instead of next";
    EXPECT_TRUE(Shown("play"));

    // Completion can be taken back. The checkpoint is then set complete again before the tutorial
    // is ended.
    Panel().TutorialCheckpointNotComplete();
    EXPECT_FALSE(Shown("play")) << "a lost objective hides the play button again";
    Panel().TutorialCheckpointComplete();
    // This is the call that really ends the tutorial: it clears the progress state, closes the
    // panel and returns to the HUD.
    Panel().EntireTutorialSuccessfullyComplete();
    StepFrames(1);
    EXPECT_FALSE(Panel().TutorialInProgress());
    EXPECT_EQ(UIController::Instance()->ActiveUI(), UIType::Game);
    EXPECT_EQ(Panel().CurrentTutorialPageIndex(), 0) << "closing goes back to the first page";
    EXPECT_FALSE(Shown("play"));

    // Five labels would complete a page twice over, so an unchanged checkpoint shows that
    // collecting no longer counts after the end.
    Collect(5);
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete()) << "no checks once the tutorial is over";
}

TEST_F(TutorialPanel, ReopeningSetsTheFirstPageUpAgainWithAFreshObjective) {
    Load({.buttons = ButtonType::WhenCompleteNextButton});
    Panel().DisplayTutorial();
    StepFrames(1);
    Collect(2);
    ASSERT_TRUE(Panel().TutorialCheckpointIsComplete());
    // Hiding the interface closes the panel without finishing it, so the tutorial is still in
    // progress when it is opened again.
    UIController::Instance()->UIHide();
    StepSeconds(0.5f);
    EXPECT_TRUE(Panel().TutorialInProgress()) << "only the play button ends the tutorial";
    Panel().DisplayTutorial();
    StepFrames(1);
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete());
    EXPECT_EQ(Panel().CurrentPage()->State(), UITutorialPage::DynamicTutorialPageState::Running);
    // Two labels were collected before the panel closed. If that count had survived, this one
    // would find the checkpoint already reached; from zero it makes just one of two.
    Collect(1);
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete()) << "the count started again";
}

TEST_F(TutorialPanel, AStaticTutorialIgnoresObjectivesAndOnePageHasNoDotsOrPageButtons) {
    // The page still carries its collection trigger, so the three labels would complete it in a
    // dynamic tutorial. The static type is what makes them count for nothing.
    Load({.pages = 1, .type = UITutorialTypes::TutorialType::Static});
    Panel().DisplayTutorial();
    StepFrames(1);
    Collect(3);
    EXPECT_FALSE(Panel().TutorialCheckpointIsComplete());
    // Either state passes: the container is hidden, or it is visible with no more than one dot.
    EXPECT_FALSE(Object("Dots").ActiveSelf() && Panel().PageDots().size() > 1);
    EXPECT_EQ(Panel().PageDots().size(), 1u);
    EXPECT_EQ(Buttons().substr(0, 4), "H H ") << "one page: no previous, no next";
    // Play appears although no checkpoint was reached, because the button type used here does not
    // wait for completion.
    EXPECT_TRUE(Shown("play")) << "the only page is the last";
    EXPECT_EQ(PlayerConcerns::GetPanels().ActiveTutorialType(), UITutorialTypes::TutorialType::Static);
}

TEST_F(TutorialPanel, PausingGameplayStopsGameTimeWhileTheContentStillSlidesIn) {
    // The pause flag is added to the usual ones, since the panel must still be enabled to open.
    Load({.flags = kAllFlags | static_cast<int>(Flags::PauseGameplay)});
    Panel().DisplayTutorial();
    // Game time stops within the call itself; no frame has run yet.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    // The second passes in real time with the time scale at zero. An animation running on game
    // time would leave the content at its starting offset.
    StepSeconds(1.0f);
    const auto* content = Object("Content").GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(content->AnchoredPosition().y, 0.0f, 1.0f) << "the show animation ran on real time";
    UIController::Instance()->UIHide();
    // Hiding the panel restores the time scale at once. Otherwise the game would stay frozen after
    // the tutorial.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(TutorialPanel, AWorldIndicatorShowsOnlyOnItsPagesOverAPlayingWorld) {
    // The page list counts from one, like the page names: 2 means Page 2, which is index 1 in the
    // panel.
    const Json indicator = {{"name", "Indicator"},
                            {"components",
                             {{{"type", "TutorialIndicator"},
                               {"fields",
                                {{"_tutorialType", 1},
                                 {"_tutorialPageList", {2}},
                                 {"_useArrow", true},
                                 {"_indicatorTextTransform", "indicator_text"},
                                 {"_arrowTransform", "indicator_arrow"}}}}}},
                            {"children",
                             {{{"id", "indicator_text"},
                               {"name", "Indicator Text"},
                               {"components", {{{"type", "RectTransform"}}}}},
                              {{"id", "indicator_arrow"},
                               {"name", "Indicator Arrow"},
                               {"components", {{{"type", "RectTransform"}}}}}}}};
    const Json world = {{"name", "WorldController"}, {"components", {{{"type", "WorldController"}}}}};
    // The world controller is added because the indicator also depends on the game state, which
    // the standard scene has nothing to hold.
    Load({}, Json{world, indicator});
    WorldController::Instance()->SetGameState(WorldController::GameStateType::GamePlaying);
    StepFrames(2);
    // Both parts have to be active for this to be true, so the positive checks cover the text and
    // the arrow together.
    const auto visible = [] {
        return Object("Indicator Text").ActiveSelf() && Object("Indicator Arrow").ActiveSelf();
    };
    // The world is already playing here, so the missing tutorial is the one condition that keeps
    // the indicator hidden.
    EXPECT_FALSE(visible()) << "no tutorial on top";

    Panel().DisplayTutorial();
    StepFrames(1);
    EXPECT_FALSE(visible()) << "page 1 is not its page";
    Panel().NextTutorialPageUsingNextButton();
    StepFrames(1);
    EXPECT_TRUE(visible());
    // The page stays the same while the game state goes off and on again, which shows that the
    // indicator follows the state from frame to frame and not just at a page turn.
    WorldController::Instance()->SetGameState(WorldController::GameStateType::GameNotPlaying);
    StepFrames(1);
    EXPECT_FALSE(visible()) << "the world stopped playing";
    WorldController::Instance()->SetGameState(WorldController::GameStateType::GamePlaying);
    StepFrames(1);
    EXPECT_TRUE(visible());
    Panel().NextTutorialPageUsingNextButton();
    StepFrames(1);
    EXPECT_FALSE(visible()) << "page 3 is not its page";
}

}  // namespace
