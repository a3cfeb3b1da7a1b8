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
#include "engine/input/Input.h"
#include "engine/util/TemporaryFolder.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"

namespace {

using banking_test::Point;
using banking_test::ThumbSteering;

constexpr int kFramesPerSecond = 60;
// Where the first room's two guard packs wander, below the spawn point.
constexpr Point kGuardGround{-40.0f, -85.0f};
// The gate in the first room's top wall, the doorway beyond it and the front of the furnace.
constexpr Point kBeforeGate{0.0f, 110.0f};
constexpr Point kBeyondGate{0.0f, 165.0f};
constexpr Point kFurnaceFront{48.0f, 172.0f};
// A guard of the first packs drops one piece worth 8 or 9 acorns.
constexpr float kLeastPieceValue = 8.0f;
constexpr float kMostPieceValue = 9.0f;

class FirstRoad : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::UseNull();
        engine::AudioMixer::Main().Reset();
        game_.Start();
        thumb_.PlayThroughHowToPlay();
    }
    void TearDown() override {
        game_.Stop();
        engine::Audio::UseNull();
    }

    void Step(int frames) { game_.Step(frames); }
    std::string Field(const std::string& key) const { return game_.StatusField(key); }
    std::string Status() const { return game_.StatusLine(); }

    // Steps until the field shows the value; false when it never did within the limit.
    bool StepUntil(const std::string& key, const std::string& value, int limitFrames) {
        for (int frame = 0; frame < limitFrames && Field(key) != value; ++frame)
            Step(1);
        return Field(key) == value;
    }

    // The device stands to the left of the spawn point: the thumb pushes left until the device
    // takes hold, lifts, and the character waits out the fitting and the lock after it.
    void FitZapperAtTheDevice() {
        const float x = ThumbSteering::kJoystickX;
        const float y = ThumbSteering::kJoystickY;
        engine::Input::PushPointerDown(0, {x, y});
        Step(1);
        engine::Input::PushPointerMove(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(StepUntil("zapper", "installing", 5 * kFramesPerSecond)) << Status();
        engine::Input::PushPointerUp(0, {x - ThumbSteering::kThumbReach, y});
        ASSERT_TRUE(StepUntil("zapper", "fitted", 8 * kFramesPerSecond)) << Status();
        Step(2 * kFramesPerSecond);
    }

    // Stands among the guards, stepping back whenever one shoves the character away, until the
    // bucket is full: the zapper picks its targets and the drops fly in by themselves.
    void HuntGuardsUntilTheBucketIsFull() {
        for (int round = 0; round < 120 && Field("cargo") != "3/3"; ++round) {
            thumb_.WalkTo(kGuardGround, 3.0f, 3);
            Step(kFramesPerSecond / 2);
        }
        ASSERT_EQ(Field("cargo"), "3/3") << Status();
    }

    // Through the gate the met guard objective opened, to the furnace; the pieces carried there.
    int WalkToTheFurnace() {
        thumb_.WalkTo(kBeforeGate);
        thumb_.WalkTo(kBeyondGate, 4.0f);
        EXPECT_EQ(Field("room"), "Room1") << "the gate opened once the guards fell: " << Status();
        const int carried = thumb_.CarriedPieces();
        thumb_.WalkTo(kFurnaceFront);
        return carried;
    }

    // Where the clip was first played through the effects group; -1 when it never was.
    static long FirstPlayed(const std::vector<std::string>& clips) {
        const auto& played = engine::Audio::Null()->Played();
        for (std::size_t i = 0; i < played.size(); ++i)
            if (played[i].group == engine::AudioMixer::kEffectsGroup &&
                std::find(clips.begin(), clips.end(), played[i].clip) != clips.end())
                return static_cast<long>(i);
        return -1;
    }

    engine::TemporaryFolder dataFolder_{"hoplin-first-road"};
    banking_test::BankingGame game_{dataFolder_.Path()};
    ThumbSteering thumb_{game_};
};

TEST_F(FirstRoad, TheGuardsDropsAreBankedAtTheFurnaceEndTheTutorialAndSurviveARestart) {
    ASSERT_EQ(Field("zapper"), "missing") << "a fresh folder is a new player";
    ASSERT_EQ(Field("tutorial"), "open");
    ASSERT_EQ(thumb_.BankedAcorns(), 0.0f);

    FitZapperAtTheDevice();
    HuntGuardsUntilTheBucketIsFull();
    const int carried = WalkToTheFurnace();
    ASSERT_GT(carried, 0) << Status();
    Step(10);
    EXPECT_EQ(thumb_.CarriedPieces(), 0) << "the whole cargo went into the furnace: " << Status();
    const float banked = thumb_.BankedAcorns();
    EXPECT_GE(banked, kLeastPieceValue * static_cast<float>(carried)) << Status();
    EXPECT_LE(banked, kMostPieceValue * static_cast<float>(carried)) << Status();

    // The banking wait ends the tutorial, which forces a save.
    ASSERT_TRUE(StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();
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

TEST_F(FirstRoad, ZapsPickupsAndTheBankingAreHeardInTheOrderTheyHappen) {
    FitZapperAtTheDevice();
    HuntGuardsUntilTheBucketIsFull();
    WalkToTheFurnace();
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
