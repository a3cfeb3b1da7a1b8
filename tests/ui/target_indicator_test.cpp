// The mission target indicator round the character: which candidate it points at, where it
// stands, when it shows and what its distance label says.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "foundation/save/SaveGameController.h"
#include "support/WorldFixture.h"
#include "ui/TargetIndicator.h"
#include "world/devices/RepairObjectView.h"

namespace {

// The camera 100 units back sees about 32 units either side of the middle and 58 above and below.
constexpr const char* kScene = R"({"objects": [
  {"id": "player", "name": "Player", "position": {"x": 0, "y": 0, "z": 0}},
  {"id": "finder", "name": "Position Finder"},
  {"id": "indicator", "name": "Indicator", "components": [{"type": "TargetIndicator", "fields": {
     "_playerTransform": "player", "_radius": 10, "_distanceToHide": 40, "_showDistance": true,
     "_distanceText": "label", "_targetIconSprite": "DefaultIcon", "_targetIconSpriteRenderer": "icon",
     "_iconSpriteTransform": "icon", "_arrowSpriteTransform": "arrow", "_positionFinderTransform": "finder"}}],
   "children": [
     {"id": "icon", "name": "Icon", "components": [{"type": "SpriteRenderer"}]},
     {"id": "arrow", "name": "Arrow", "components": [{"type": "SpriteRenderer"}]},
     {"id": "label", "name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}
]})";

// The scene supplies the indicator with its parts and field values; the fixture adds what it looks
// up around it, a tagged camera and the save data. Distances come out simple because the player
// stands at the origin.
class TargetIndicatorTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        // The base fixture has to prepare the world before a scene can be loaded into it.
        WorldFixture::SetUp();
        LoadSceneText("Indicator", kScene);
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.0f, 0.0f, -100.0f});
        save = engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        // The first room's tutorial counts as done unless a case says otherwise, since an
        // unfinished one keeps the indicator hidden whatever the target.
        FinishTutorial(true);
        indicator = engine::World::Get().Find("Indicator")->GetComponent<TargetIndicator>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(indicator, nullptr);
    }

    // It overwrites the first room's entry, so a case can also set a finished tutorial back to
    // unfinished.
    void FinishTutorial(bool done) {
        TutorialSaveData first;
        first.TutorialCompleted = done;
        save->SaveGameData().WorldData.SaveTutorialData(RoomTypes::RoomType::Room0, first);
    }
    engine::Transform* Point(const char* name, float x, float y) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition({x, y, 0.0f});
        return &object->transform();
    }
    // The state and the activated flag are passed so that they agree: a running object is
    // ActivateIdle with true, a broken one RepairIdle with false.
    RepairObjectView* RepairObject(const char* name, float x, float y, bool activated) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform().SetPosition({x, y, 0.0f});
        auto* view = object->AddComponent<RepairObjectView>();
        view->InitializeRepairObject(activated ? RepairObjectTypes::RepairState::ActivateIdle
                                               : RepairObjectTypes::RepairState::RepairIdle,
                                     activated, false, 0.0f, 0.0f, 0.0f);
        return view;
    }
    engine::Vector3 IndicatorAt() const { return indicator->transform().Position(); }

    // Both pointers refer to components held by the world and are set again for each test in
    // SetUp.
    SaveGameController* save = nullptr;
    TargetIndicator* indicator = nullptr;
};

TEST_F(TargetIndicatorTest, ItPointsAtTheNearestCandidateTheEarlierOnATie) {
    engine::Transform* far = Point("Far", 0.0f, 200.0f);
    engine::Transform* left = Point("Left", -100.0f, 0.0f);
    engine::Transform* right = Point("Right", 100.0f, 0.0f);
    // The farthest candidate comes first, so taking the first entry would fail. Left and right are
    // both 100 units away and differ only in their order in the list.
    indicator->SetTarget(std::vector<engine::Transform*>{far, left, right});
    StepFrames(1);
    EXPECT_EQ(indicator->TargetTransform(), left) << "equal distances: the earlier one";
    EXPECT_NEAR(IndicatorAt().x, -10.0f, 1e-3f) << "on the circle, towards the target";
    EXPECT_NEAR(IndicatorAt().y, 0.0f, 1e-3f);
    const engine::Vector3 arrow = engine::World::Get().Find("Arrow")->transform().Position();
    // The indicator stands 10 units from the player, the scene's radius, and the arrow another 5
    // units out on the same side: -10 - 5 = -15.
    EXPECT_NEAR(arrow.x, -15.0f, 1e-3f) << "beside the icon, towards the target";

    // SetTarget is not called again, so the indicator still works from the old list and has to
    // pass over the entry that is gone. Of the remaining two, right at 100 units beats far at 200.
    left->gameObject().SetActive(false);
    engine::World::Get().Destroy(&left->gameObject());
    StepFrames(2);
    EXPECT_EQ(indicator->TargetTransform(), right) << "chosen again every frame";
}

TEST_F(TargetIndicatorTest, ItSkipsActivatedRepairObjectsAndHidesWhenAllAreRunning) {
    RepairObjectView* running = RepairObject("Running", 0.0f, 80.0f, true);
    RepairObjectView* broken = RepairObject("Broken", 0.0f, -300.0f, false);
    // The running object is much nearer, 80 units against 300, so picking the broken one shows
    // that activation is checked before distance.
    indicator->SetTarget(std::vector<RepairObjectView*>{running, broken});
    StepFrames(1);
    EXPECT_EQ(indicator->TargetTransform(), &broken->transform());
    EXPECT_TRUE(indicator->Shown());

    // The same object is set up again as activated, without a new SetTarget. The indicator has to
    // notice the change from the object's state and be left with no candidate.
    broken->InitializeRepairObject(RepairObjectTypes::RepairState::ActivateIdle, true, false, 0.0f, 0.0f,
                                   0.0f);
    StepFrames(1);
    EXPECT_EQ(indicator->TargetTransform(), nullptr);
    EXPECT_FALSE(indicator->Shown());
}

TEST_F(TargetIndicatorTest, VisibilityFollowsScreenDistanceAndTheFirstRoomsTutorial) {
    struct Case {
        const char* what;
        engine::Vector2 target;
        bool tutorialDone;
        bool shown;
        std::string label;
    };
    // With the camera at height 60 the view runs from about y 2 to 118. The first target is in
    // view and about 14 units away, so it is hidden; the second is in view but 50 units away,
    // beyond 40; the third is within 40 but out of view. Labels count ten units as a metre,
    // measured from the player: 50 units read 5 m.
    const Case cases[] = {
        {"on screen and near", {10.0f, 10.0f}, true, false, ""},
        {"on screen but farther than the hide distance", {0.0f, 50.0f}, true, true, "5 m"},
        {"just off screen, 30 units away", {0.0f, -30.0f}, true, true, "3 m"},
        {"far, before the first room's tutorial ends", {0.0f, 300.0f}, false, false, ""},
    };
    // Thirty units below the middle sit off screen once the camera looks further up.
    engine::World::Get().Find("Main Camera")->transform().SetPosition({0.0f, 60.0f, -100.0f});
    for (const Case& c : cases) {
        FinishTutorial(c.tutorialDone);
        indicator->SetTarget(c.target);
        StepFrames(1);
        EXPECT_EQ(indicator->Shown(), c.shown) << c.what;
        // The label is compared just for the rows that show it; a hidden indicator's text does not
        // matter.
        if (c.shown) {
            EXPECT_EQ(indicator->DistanceText(), c.label) << c.what;
        }
        EXPECT_EQ(indicator->IconSprite(), "DefaultIcon") << "no sprite given: the default icon";
    }
}

TEST_F(TargetIndicatorTest, AfterTurningOffAndOnWithoutANewTargetNothingShows) {
    indicator->SetTarget(engine::Vector2{0.0f, 300.0f}, std::string("Acorn"));
    StepFrames(1);
    ASSERT_TRUE(indicator->Shown());
    EXPECT_EQ(indicator->IconSprite(), "Acorn");
    // The target lies straight up, so the indicator sits at the top of its circle of radius 10
    // however far away the target is.
    EXPECT_NEAR(IndicatorAt().y, 10.0f, 1e-3f);

    indicator->TurnOnOff(false);
    EXPECT_FALSE(indicator->gameObject().ActiveSelf());
    // Switching off forgets the target, so switching on again gives an active object with nothing
    // to show until SetTarget is called.
    indicator->TurnOnOff(true);
    StepFrames(1);
    EXPECT_EQ(indicator->TargetTransform(), nullptr);
    EXPECT_FALSE(indicator->Shown());
}

}  // namespace
