// The mission chain from a new player's first minute: the real game from a fresh data folder,
// steered only by a thumb on the joystick and a finger on the HUD. The tutorial's own guards are
// the first mission's tinker bots; a tap on its row of the mission panel claims the reward, its card
// shows it until a tap closes it, and the next mission asks for banked acorns, which the second
// room's robots pay; its claim moves the chain on again, and a restart carries the chain on.
#include <gtest/gtest.h>

#include <string>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "engine/input/Input.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "integration/banking_game.h"
#include "integration/first_room_road.h"
#include "integration/thumb_steering.h"

namespace {

using banking_test::FirstRoomRoad;
using ID = MissionTypes::MissionIDType;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
// The first mission's reward, the acorns the second asks to bank and its reward.
constexpr float kFirstReward = 50.0f;
constexpr float kSecondGoal = 100.0f;
constexpr float kSecondReward = 80.0f;

class MissionRoad : public banking_test::FreshGameTest {
protected:
    MissionRoad() : FreshGameTest("hoplin-mission-road") {}

    // The panel row a player would tap; found as the panel lists it.
    static MissionUIItemView* Row(ID id) {
        const MissionController* missions = MissionController::Instance();
        return missions ? missions->MissionRow(id) : nullptr;
    }

    // A finger on the middle of the row for two frames, then a second to let it settle.
    void Tap(const MissionUIItemView& row) { thumb_.Tap(*row.Transform()); }

    // The second room's robots roam by the doorway beyond the gate: a bucket of theirs, carried
    // to the furnace next to it.
    void BankABucket() {
        ASSERT_NO_FATAL_FAILURE(road_.ChaseRobotsBeyondTheGateUntilTheBucketIsFull());
        const float before = thumb_.BankedAcorns();
        thumb_.WalkTo(FirstRoomRoad::kFurnaceFront);
        Step(kFramesPerSecond);
        EXPECT_EQ(thumb_.CarriedPieces(), 0) << Status();
        EXPECT_GT(thumb_.BankedAcorns(), before) << Status();
    }

    // The claim's reward card is up; its button takes the player back to the HUD.
    void CloseTheRewardCard() {
        ASSERT_EQ(Field("panel"), "Collect") << "a claim shows its reward card: " << Status();
        thumb_.PressOn("collect_ok", 2);
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }

    // Steps until the row shows its mission done; false when it never did within the limit.
    bool StepUntilCompleted(const MissionUIItemView& row, int limitFrames) {
        for (int frame = 0; frame < limitFrames && !row.HasCompleted(); ++frame)
            Step(1);
        return row.HasCompleted();
    }
};

TEST_F(MissionRoad, TheTutorialGuardsAndABankedBucketCompleteTheFirstMissionsTapsClaimThemAndARestartGoesOn) {
    ASSERT_EQ(Field("mission"), "ID1") << "a new player starts the chain: " << Status();
    ASSERT_EQ(thumb_.BankedAcorns(), 0.0f);
    MissionUIItemView* first = Row(ID::ID1);
    ASSERT_NE(first, nullptr) << "the panel lists the current mission";
    EXPECT_FALSE(first->HasCompleted());

    ASSERT_NO_FATAL_FAILURE(road_.FitZapperAtTheDevice());
    ASSERT_NO_FATAL_FAILURE(road_.HuntGuardsUntilTheBucketIsFull());
    // Three drops in the bucket are three tinker bots zapped.
    ASSERT_TRUE(StepUntilCompleted(*first, 3 * kFramesPerSecond)) << Status();
    EXPECT_TRUE(first->Blinking()) << "a done mission calls for its claim";
    EXPECT_EQ(Field("mission"), "ID1") << "nothing moves on before the claim";

    ASSERT_GT(road_.WalkToTheFurnace(), 0) << Status();
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
    const float bankedBeforeClaim = thumb_.BankedAcorns();
    ASSERT_GT(bankedBeforeClaim, 0.0f) << Status();

    Tap(*first);
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), bankedBeforeClaim + kFirstReward) << Status();
    ASSERT_EQ(Field("mission"), "ID2") << Status();
    ASSERT_NO_FATAL_FAILURE(CloseTheRewardCard());
    EXPECT_EQ(Row(ID::ID1), nullptr) << "the claimed mission's row left the panel";
    MissionUIItemView* second = Row(ID::ID2);
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->HasCompleted()) << "the claim itself is no banking at the furnace";
    Step(kFramesPerSecond);

    // Buckets banked at the furnace until the second mission is done; its world change opens the
    // second room, which the tutorial's end already opened.
    for (int trip = 0; trip < 3 && !second->HasCompleted(); ++trip) {
        ASSERT_NO_FATAL_FAILURE(BankABucket()) << "trip " << trip;
    }
    ASSERT_TRUE(second->HasCompleted()) << Status();
    const float bankedBeforeSecondClaim = thumb_.BankedAcorns();
    EXPECT_GE(bankedBeforeSecondClaim, bankedBeforeClaim + kFirstReward + kSecondGoal) << Status();

    Tap(*second);
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), bankedBeforeSecondClaim + kSecondReward) << Status();
    ASSERT_EQ(Field("mission"), "ID3") << Status();
    ASSERT_NO_FATAL_FAILURE(CloseTheRewardCard());
    EXPECT_EQ(Row(ID::ID2), nullptr);
    const float bankedBeforeQuit = thumb_.BankedAcorns();
    Step(kFramesPerSecond);

    game_.Restart();
    EXPECT_EQ(Field("mission"), "ID3") << "the chain goes on where it was left: " << Status();
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), bankedBeforeQuit) << Status();
    EXPECT_EQ(Row(ID::ID1), nullptr);
    EXPECT_EQ(Row(ID::ID2), nullptr);
    MissionUIItemView* third = Row(ID::ID3);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->HasCompleted());
}

}  // namespace
