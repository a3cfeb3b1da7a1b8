// The survey of a player whose current mission is the pull-power upgrade of the third room: its HUD
// button shows while the mission is current, a tap opens the question, an answer takes it for
// good (the button goes, and stays gone after a restart). A player on another mission never sees
// the button. With HOPLIN_SCREENSHOT_DIR set the open survey is kept as a picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/hud_checks.h"
#include "integration/thumb_steering.h"

namespace {

using banking_test::BankingGame;
using banking_test::ThumbSteering;

bool SurveyButtonShown() {
    const engine::GameObject* button = engine::World::Get().Find("hud_survey_button");
    return button && button->ActiveInHierarchy();
}

class SurveyRoad : public ::testing::Test {
protected:
    SurveyRoad() : folder_("hoplin-survey-road"), game_(folder_.Path(), 540, 960), thumb_(game_) {}

    // A player past the first room, on the given mission, after a restart.
    void PlayOnMission(MissionTypes::MissionIDType mission) {
        game_.Start();
        BankingGame::CompleteFirstRoomTutorial();
        WorldData& world = SaveGameController::Instance()->SaveGameData().WorldData;
        MissionSaveData current;
        current.MissionID = mission;
        world.CurrentMissionSaveDataList = {current};
        SaveGameController::Instance()->SaveGame(true);
        game_.Restart();
        game_.Step(60);
    }

    engine::TemporaryFolder folder_;
    BankingGame game_;
    ThumbSteering thumb_;
};

TEST_F(SurveyRoad, WhileItsMissionIsCurrentTheSurveyIsOfferedAndOneAnswerTakesItForGood) {
    PlayOnMission(MissionTypes::MissionIDType::ID22);
    ASSERT_TRUE(SurveyButtonShown()) << game_.StatusLine();
    thumb_.PressOn("hud_survey_button", 2);
    ASSERT_EQ(game_.StatusField("panel"), "Survey") << game_.StatusLine();
    hud_checks::KeepScreenshot("survey");
    thumb_.PressOn("survey_no", 2);
    EXPECT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();
    EXPECT_FALSE(SurveyButtonShown());
    const auto& answered = SaveGameController::Instance()->SaveGameData().WorldData.CompletedSurveyList;
    EXPECT_EQ(std::count(answered.begin(), answered.end(), UISurveyTypes::SurveyType::Room5Survey), 1);
    game_.Step(120);

    game_.Restart();
    game_.Step(60);
    EXPECT_FALSE(SurveyButtonShown()) << "the answer was saved";
}

TEST_F(SurveyRoad, OnAnotherMissionThereIsNoSurvey) {
    PlayOnMission(MissionTypes::MissionIDType::ID23);
    EXPECT_FALSE(SurveyButtonShown());
}

}  // namespace
