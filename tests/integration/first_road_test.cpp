// A new player's first road, from outside: the real game from a fresh data folder through the
// loading scene, steered only by a thumb on the joystick. The character has the zapper fitted at
// the tutorial device, zaps the first room's guards, picks up what they drop, walks through the
// gate the met objective opens and banks the pieces at the furnace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudio.h"
#include "integration/banking_game.h"
#include "integration/first_room_road.h"
#include "integration/thumb_steering.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"

namespace {

using banking_test::FirstRoomRoad;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
// A guard of the first packs drops one piece worth 8 or 9 acorns.
constexpr float kLeastPieceValue = 8.0f;
constexpr float kMostPieceValue = 9.0f;

class FirstRoad : public banking_test::FreshGameTest {
protected:
    FirstRoad() : FreshGameTest("hoplin-first-road") {}

    // Where the clip was first played through the effects group; -1 when it never was.
    static long FirstPlayed(const std::vector<std::string>& clips) {
        const auto& played = engine::Audio::Null()->Played();
        for (std::size_t i = 0; i < played.size(); ++i)
            if (played[i].group == engine::AudioMixer::kEffectsGroup &&
                std::find(clips.begin(), clips.end(), played[i].clip) != clips.end())
                return static_cast<long>(i);
        return -1;
    }
};

TEST_F(FirstRoad, TheGuardsDropsAreBankedAtTheFurnaceEndTheTutorialAndSurviveARestart) {
    ASSERT_EQ(Field("zapper"), "missing") << "a fresh folder is a new player";
    ASSERT_EQ(Field("tutorial"), "open");
    ASSERT_EQ(thumb_.BankedAcorns(), 0.0f);

    road_.FitZapperAtTheDevice();
    road_.HuntGuardsUntilTheBucketIsFull();
    const int carried = road_.WalkToTheFurnace();
    ASSERT_GT(carried, 0) << Status();
    Step(10);
    EXPECT_EQ(thumb_.CarriedPieces(), 0) << "the whole cargo went into the furnace: " << Status();
    const float banked = thumb_.BankedAcorns();
    EXPECT_GE(banked, kLeastPieceValue * static_cast<float>(carried)) << Status();
    EXPECT_LE(banked, kMostPieceValue * static_cast<float>(carried)) << Status();

    // The banking wait ends the tutorial, which forces a save.
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
    Step(kFramesPerSecond);
    float savedAcorns = 0.0f;
    std::size_t savedCargo = 0;
    game_.ReadSaveFile(savedAcorns, savedCargo);
    EXPECT_FLOAT_EQ(savedAcorns, banked);
    EXPECT_EQ(savedCargo, 0u);

    game_.Restart();
    EXPECT_FLOAT_EQ(thumb_.BankedAcorns(), banked) << Status();
    EXPECT_EQ(thumb_.CarriedPieces(), 0);
    EXPECT_EQ(Field("tutorial"), "done");
    EXPECT_EQ(Field("zapper"), "fitted") << "the finished tutorial leaves the zapper on";
}

TEST_F(FirstRoad, TheFallenGuardsZoomOntoTheFurnaceAndTheThumbSteersAgainOnceTheZoomEnds) {
    road_.FitZapperAtTheDevice();
    const CameraController* camera = CameraController::Instance();
    ASSERT_NE(camera, nullptr);
    bool zoomed = false;
    for (int round = 0; round < 240 && Field("objective") != "Room0:2/2"; ++round) {
        thumb_.WalkTo(FirstRoomRoad::kGuardGround, 3.0f, 1);
        Step(kFramesPerSecond / 4);
        zoomed = zoomed || camera->CameraIsFocusing();
    }
    ASSERT_EQ(Field("objective"), "Room0:2/2") << Status();
    zoomed = zoomed || camera->CameraIsFocusing();
    EXPECT_TRUE(zoomed) << "the second guard's fall zooms onto the furnace";
    for (int frame = 0; frame < 6 * kFramesPerSecond && camera->CameraIsFocusing(); ++frame)
        Step(1);
    ASSERT_FALSE(camera->CameraIsFocusing()) << "the zoom returns: " << Status();
    EXPECT_FALSE(PlayerController::Instance()->MovementIsLocked()) << Status();
    EXPECT_GT(road_.WalkToTheFurnace(), 0) << "the thumb walks the character on: " << Status();
}

TEST_F(FirstRoad, ZapsPickupsAndTheBankingAreHeardInTheOrderTheyHappen) {
    road_.FitZapperAtTheDevice();
    road_.HuntGuardsUntilTheBucketIsFull();
    road_.WalkToTheFurnace();
    Step(5 * kFramesPerSecond);

    const long zap = FirstPlayed({"zap", "laser2", "laser3", "laser4"});
    const long pickup = FirstPlayed({"pickup"});
    const long bank = FirstPlayed({"bank"});
    ASSERT_GE(zap, 0) << "the zapper's Lasers effect plays on every zap";
    ASSERT_GE(pickup, 0) << "a piece landing in the cargo plays Collect";
    ASSERT_GE(bank, 0) << "the furnace taking the cargo plays Unload";
    EXPECT_LT(zap, pickup) << "nothing drops before a guard is zapped";
    EXPECT_LT(pickup, bank);
}

}  // namespace
