// Tutorial objectives: what each trigger kind counts, when it is met, the objective line it
// shows with its colour tags, and how a page stores its trigger in a scene file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonSerialize.h"
#include "support/WorldFixture.h"
#include "ui/Tutorial/DynamicTutorialTriggers.h"
#include "ui/Tutorial/TutorialObjectiveText.h"
#include "ui/Tutorial/UITutorialPage.h"

namespace {

// FeedFrames advances the world one frame before each feed, so a run of n frames gives the trigger
// n labels and n frame times. At 60 frames per second, 70 frames come to about 1.17 seconds and 50
// to about 0.83.
class TutorialTriggers : public engine::test::WorldFixture {
protected:
    // Feeds the label once per frame of 60 frames per second, as a held control does.
    void FeedFrames(DynamicTutorialTrigger& trigger, const std::string& label, int frames) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            trigger.AddToCondition(label);
        }
    }
};

// The timers keep their default duration, which the untouched third case shows as 1.0 seconds.
// Time counts only on frames whose label matches, so 70 frames of "Zap" leave the whole second to
// go.
TEST_F(TutorialTriggers, ATimerIsMetOnlyAfterItsDurationOfMatchingFrames) {
    struct Case {
        const char* name;
        int frames;
        const char* label;
        bool met;
        const char* text;
    };
    // After 50 matching frames 1.0 - 0.83 leaves about 0.17, which one decimal rounds to 0.2. The
    // space before the number stands inside the colour tag, because a timer opens its tag one
    // character before the placeholder.
    const Case cases[] = {
        {"70 frames of the joystick", 70, "Joystick", true, nullptr},
        {"50 frames: a sixth of a second left", 50, "Joystick", false,
         "Move joystick for<color=green> 0.2</color> second(s)!"},
        {"70 frames of another action", 70, "Zap", false,
         "Move joystick for<color=green> 1.0</color> second(s)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DynamicTutorialTimer timer;
        timer.Label = "Joystick";
        timer.Setup();
        FeedFrames(timer, c.label, c.frames);
        EXPECT_EQ(timer.ConditionMet(), c.met);
        // A null text means the case checks no objective line, so nothing is fixed here about the
        // line of a timer that has run out.
        if (c.text) {
            EXPECT_EQ(timer.GetObjectiveText(), c.text);
        }
        // The first case is the one that tests the reset, as the other two timers were not met
        // before it either.
        timer.ResetCondition();
        EXPECT_FALSE(timer.ConditionMet()) << "a reset starts the time again";
    }
}

// Labels match exactly: "Gem", the empty label and the lower-case "coin" do not count, so the
// third match is the sixth label fed.
TEST_F(TutorialTriggers, ACollectionCountsDownItsMatchingLabels) {
    DynamicTutorialCollection collection;
    collection.Label = "Coin";
    collection._itemsToCollect = 3;
    collection.Setup();
    std::vector<std::string> texts;
    // Each text is taken before its label is fed, so texts[i] shows what the first i labels left
    // to collect. texts[0] still asks for 3, texts[1] for 2 after one "Coin", and texts[5] for 1
    // after two of them.
    for (const char* label : {"Coin", "Gem", "", "Coin", "coin", "Coin"}) {
        texts.push_back(collection.GetObjectiveText());
        EXPECT_FALSE(collection.ConditionMet()) << "before the label " << label;
        collection.AddToCondition(label);
    }
    EXPECT_TRUE(collection.ConditionMet()) << "met at the third matching label";
    EXPECT_EQ(texts[0], "Collect <color=green>3</color> coin(s)!");
    EXPECT_EQ(texts[1], "Collect <color=green>2</color> coin(s)!");
    EXPECT_EQ(texts[2], texts[1]) << "another label changes nothing";
    EXPECT_EQ(texts[5], "Collect <color=green>1</color> coin(s)!");
    collection.Setup();
    EXPECT_FALSE(collection.ConditionMet()) << "setting the page up again counts from zero";
}

// An action waits for a label, while a proximity trigger is fed nothing: it works out its answer
// from the transforms at the moment ConditionMet is called.
TEST_F(TutorialTriggers, AnActionIsMetByItsOwnLabelAndProximityByADistanceInThePlane) {
    DynamicTutorialAction action;
    action.Label = "OpenShop";
    action.ObjectiveText = "Open the shop!";
    action.Setup();
    action.AddToCondition("OpenFarm");
    EXPECT_FALSE(action.ConditionMet());
    action.AddToCondition("OpenShop");
    EXPECT_TRUE(action.ConditionMet());
    EXPECT_EQ(action.GetObjectiveText(), "Open the shop!") << "the text is used as it is";

    engine::GameObject* player = engine::GameObject::Create("Tracked");
    engine::GameObject* near = engine::GameObject::Create("Near");
    engine::GameObject* far = engine::GameObject::Create("Far");
    DynamicTutorialProximity proximity;
    proximity._trackingTransform = &player->transform();
    // The far target comes first in the list and stays 10 away throughout, so the trigger has to
    // look past it: one target within the threshold is enough.
    proximity._possibleTargetTransformList = {&far->transform(), &near->transform()};
    proximity._distanceThreshold = 2.0f;
    far->transform().SetPosition({10.0f, 0.0f, 0.0f});
    // The square root of 1.5² + 1.5² is about 2.12, just over the threshold of 2.
    near->transform().SetPosition({1.5f, 1.5f, 50.0f});
    EXPECT_FALSE(proximity.ConditionMet()) << "about 2.1 away";
    // The square root of 1.2² + 1.2² is about 1.70. If the depth of 50 counted, the target would
    // be far out of reach.
    near->transform().SetPosition({1.2f, 1.2f, 50.0f});
    EXPECT_TRUE(proximity.ConditionMet()) << "about 1.7 away in x-y; the depth does not count";
    engine::World::Get().Destroy(near);
    // The list still has its entry for the destroyed target. The check must pass over that entry
    // and go on to the far one, which is out of range.
    StepFrames(1);
    EXPECT_FALSE(proximity.ConditionMet()) << "a destroyed target is skipped";
}

TEST_F(TutorialTriggers, ColourTagsGoOnlyWhereTheFormatHasARoomForThem) {
    struct Case {
        const char* name;
        const char* format;
        bool timer;
        bool green;
        bool ownColour;
        const char* expected;
    };
    // UseGreenText decides whether there is any colour at all, and UseDifferentColor only swaps
    // green for TextColor, so the "not coloured" case stays plain although its own colour is set.
    // In hex, red 1.0 becomes FF and alpha 0.5 becomes 80 (0.5 × 255 = 127.5, rounded up to 128).
    // The step back before a timer's number is one whole character and not one byte, otherwise the
    // tag would split the three-byte 桿. A format with no complete placeholder comes back
    // unchanged, without tags.
    const Case cases[] = {
        {"timer: one character early", "Hold for {0:F1} s", true, true, false,
         "Hold for<color=green> 2.0</color> s"},
        {"collection: at the brace", "Get {0:D} more", false, true, false, "Get <color=green>2</color> more"},
        {"own colour in hex", "Get {0:D}", false, true, true, "Get <color=#FF000080>2</color>"},
        {"not coloured", "Get {0:D}", false, false, true, "Get 2"},
        {"timer placeholder first: no room before it", "{0:F1} s left", true, true, false, "2.0 s left"},
        {"no placeholder", "Keep going!", true, true, false, "Keep going!"},
        {"timer: the character before is multi-byte", "移動搖桿{0:F1}秒", true, true, false,
         "移動搖<color=green>桿2.0</color>秒"},
        {"an unclosed brace", "Get {0:D more", false, true, false, "Get {0:D more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DynamicTutorialTimer timer;
        DynamicTutorialCollection collection;
        // Both triggers are built for every case, but only the one picked here is set up and read.
        // The cast gives the two branches a common type, so the fields below can be set through
        // the base class.
        DynamicTutorialTrigger& trigger = c.timer ? static_cast<DynamicTutorialTrigger&>(timer) : collection;
        trigger.ObjectiveText = c.format;
        trigger.UseGreenText = c.green;
        trigger.UseDifferentColor = c.ownColour;
        trigger.TextColor = {1.0f, 0.0f, 0.0f, 0.5f};
        // Nothing is fed to either trigger, so the full amount of 2 is shown: "2.0" by the timer's
        // F1 and "2" by the collection's D.
        timer._timerDuration = 2.0f;
        collection._itemsToCollect = 2;
        trigger.Setup();
        EXPECT_EQ(trigger.GetObjectiveText(), c.expected);
    }
}

// F takes the number of decimals, D writes a whole number padded with zeros to the given width,
// and a bare {0} writes the value as it is. Rounding keeps the sign, so -0.01 reads "-0.0". Index
// 1 and format X are not handled, and their text is left standing.
TEST_F(TutorialTriggers, PlaceholdersAreFilledByTheirFormat) {
    using TutorialObjectiveText::FillPlaceholder;
    EXPECT_EQ(FillPlaceholder("{0:F1}", 0.04), "0.0");
    EXPECT_EQ(FillPlaceholder("{0:F1}", -0.01), "-0.0");
    EXPECT_EQ(FillPlaceholder("{0:D}", 3.0), "3");
    EXPECT_EQ(FillPlaceholder("{0:D2}", 3.0), "03");
    EXPECT_EQ(FillPlaceholder("{0} and {0:F2}", 1.5), "1.5 and 1.50");
    EXPECT_EQ(FillPlaceholder("{1} {0:X}", 1.0), "{1} {0:X}") << "unknown placeholders stay";
}

TEST_F(TutorialTriggers, APageKeepsItsTriggerKindThroughASceneFile) {
    // "Kind" picks the concrete trigger class and "Fields" fills its members, where "target"
    // refers to the first object by its id. The second page names a kind that does not exist, but
    // its _dynamicTutorialType is still valid.
    const char* scene = R"({"name": "Pages", "objects": [
        {"id": "target", "name": "Target"},
        {"name": "Proximity Page", "components": [{"type": "UITutorialPage", "fields": {
            "_tutorialType": 1,
            "_dynamicTrigger": {"Kind": "Proximity", "Fields": {"Label": "Near",
                "_trackingTransform": "target", "_possibleTargetTransformList": ["target"],
                "_distanceThreshold": 3.0}}}}]},
        {"name": "Broken Page", "components": [{"type": "UITutorialPage", "fields": {
            "_tutorialType": 1, "_dynamicTutorialType": 2,
            "_dynamicTrigger": {"Kind": "Jump", "Fields": {}}}}]}
    ]})";
    LoadSceneText("Pages", scene);
    StepFrames(1);
    std::vector<UITutorialPage*> pages;
    engine::World::Get().FindObjectsOfType(pages, true);
    ASSERT_EQ(pages.size(), 2u);
    // The pages are taken in scene order: the proximity page first, the broken one second.
    auto* proximity = dynamic_cast<DynamicTutorialProximity*>(pages[0]->DynamicTrigger());
    ASSERT_NE(proximity, nullptr) << "read as its concrete kind";
    EXPECT_EQ(proximity->Label, "Near");
    EXPECT_FLOAT_EQ(proximity->_distanceThreshold, 3.0f);
    // The tracked object and its one target are the same object, so the distance is 0 and the
    // condition holds as soon as both references point to it.
    EXPECT_TRUE(proximity->ConditionMet()) << "its references were resolved";

    const engine::Json written = engine::ToJson(*pages[0]);
    EXPECT_EQ(written["_dynamicTrigger"]["Kind"], "Proximity");

    // The trigger stays null from loading until Setup, so code that reads it in between has to
    // allow for that. Setup then builds a collection from _dynamicTutorialType 2.
    EXPECT_EQ(pages[1]->DynamicTrigger(), nullptr) << "an unknown kind is not guessed";
    pages[1]->Setup();
    EXPECT_NE(dynamic_cast<DynamicTutorialCollection*>(pages[1]->DynamicTrigger()), nullptr)
        << "a dynamic page without a trigger gets a default one of its kind";
}

}  // namespace
