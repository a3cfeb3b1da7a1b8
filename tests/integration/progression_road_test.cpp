/*
 * Plays a headless game through what makes a character grow or fall back: experience, sleep, a
 * knock-out and a lab upgrade. The fixture loads the start scene, waits for play, marks the
 * tutorial done and opens Room1 before a test begins. Each test notes a value, acts on the
 * character or its stats, steps the game where the effect needs time, and compares. The
 * controllers and the input are global, so SetUp resets the player's concerns before the scene
 * loads and TearDown clears the input.
 */
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "economy/data/Currency.h"
#include "engine/input/Input.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "platform/LocalAnalytics.h"
#include "player/Health/PlayerHealth.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "player/SleepBeamUIView.h"
#include "player/Stats/PlayerStats.h"
#include "support/NewPlayerHelp.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

namespace {

constexpr int kFrameLimit = 60 * 60;
// The HUD joystick's resting centre on the 540 x 960 window.
constexpr float kJoystickX = 270.0f;
// Screen y grows downwards, so a thumb sliding up moves to smaller values.
constexpr float kJoystickY = 750.0f;

// The real game from the start scene with the first room's tutorial done, read through the
// status line. No enemies stand in the default world yet, so hits and experience are handed
// to the character as an enemy would hand them.
class ProgressionRoad : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerConcerns::ResetAll();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        // Here the counter itself tells the outcome: play has to begin within 3599 steps, because
        // a count of 3600 fails the assertion below even if the last step got there.
        while (frames < kFrameLimit && !Playing()) {
            game_.Step();
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << game_.app().StatusLine();
        engine::test::FinishNewPlayerHelp();
        RoomController* rooms = RoomController::Instance();
        rooms->Tutorial().SetTutorialDone();
        // The knock-out test needs this room open, as the character wakes up in it.
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        Step(30);
    }
    // Input is static and outlives the game, so a finger still down when an assertion ends a test
    // early would otherwise reach the next one.
    void TearDown() override { engine::Input::Reset(); }

    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            game_.Step();
    }
    // In "a=1 xp=30 level=2" the key xp matches at 3, its value starts at 7, the next blank is at
    // 9, and two characters come back. For the last field the blank is not found; the count then
    // becomes huge and substr stops at the end of the line. An unknown key gives an empty string.
    std::string StatusField(const std::string& key) {
        const std::string status = game_.app().StatusLine();
        const std::string prefix = " " + key + "=";
        const auto start = status.find(prefix);
        if (start == std::string::npos)
            return {};
        const auto from = start + prefix.size();
        return status.substr(from, status.find(' ', from) - from);
    }
    // Reads the leading digits and ignores what follows them; an empty field makes stoi throw,
    // which fails the test.
    int Health() { return std::stoi(StatusField("health")); }
    // A thumb on the joystick that slides up and holds.
    void WalkUp(int holdFrames) {
        engine::Input::PushPointerDown(0, {kJoystickX, kJoystickY});
        for (int i = 1; i <= 10; ++i) {
            // Ten moves of 6 pixels, one per step, take the thumb from y 750 to 690 as a slide
            // rather than a jump. The release below uses the same end point.
            engine::Input::PushPointerMove(0, {kJoystickX, kJoystickY - 6.0f * static_cast<float>(i)});
            Step(1);
        }
        Step(holdFrames);
        engine::Input::PushPointerUp(0, {kJoystickX, kJoystickY - 60.0f});
        Step(2);
    }

    bench::HeadlessGame game_;
};

TEST_F(ProgressionRoad, ExperienceRaisesTheLevelAndTheStatRowFollows) {
    ASSERT_EQ(StatusField("level"), "1");
    ASSERT_EQ(StatusField("xp"), "0");
    PlayerController* player = PlayerController::Instance();
    const float zapStrength = player->ZapStrength();
    player->AddExperience(30);
    EXPECT_EQ(StatusField("xp"), "30");
    // The total of 60 pays the 50 of level 1 and carries the other 10 over into level 2.
    player->AddExperience(30);
    EXPECT_EQ(StatusField("level"), "2");
    EXPECT_EQ(StatusField("xp"), "10") << "the content asks 50 points of level 1";
    EXPECT_GT(player->ZapStrength(), zapStrength) << "level 2's row zaps harder";
    EXPECT_EQ(SaveGameController::Instance()->SaveGameData().PlayerLevel, 2);

    int levelUps = 0;
    // Other events may be recorded as well, so the whole list is searched by name and the matches
    // are counted.
    for (const platform::RecordedEvent& event : platform::Services::Get().localAnalytics()->Events()) {
        if (event.name != "player_level_up")
            continue;
        ++levelUps;
        ASSERT_EQ(event.parameters.size(), 1u);
        EXPECT_EQ(event.parameters[0].name, "level");
        // std::get also checks the kind: a level recorded as anything but a 64-bit integer throws.
        EXPECT_EQ(std::get<std::int64_t>(event.parameters[0].value), 2);
    }
    EXPECT_EQ(levelUps, 1);
}

TEST_F(ProgressionRoad, IdleTheCharacterFallsAsleepAndRegeneratesUntilItWalks) {
    PlayerController* player = PlayerController::Instance();
    const int full = Health();
    player->TakeDamage(static_cast<float>(full) * 0.5f);
    const int hurt = Health();
    EXPECT_EQ(hurt, full / 2);

    // These 540 steps are 9 s, half a second short of the 9.5 s the two waits add up to; the 60
    // steps after them end half a second past it.
    Step(60 * 9);  // 3.5 s of being woken by the hit, then the 6 s threshold
    EXPECT_FALSE(player->IsSleeping());
    Step(60);
    EXPECT_TRUE(player->IsSleeping());
    const SleepBeamUIView* button = PlayerHealth::Instance()->_sleepBeamUIView.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsShowing());
    EXPECT_GT(Health(), hurt);

    WalkUp(30);
    EXPECT_FALSE(player->IsSleeping());
    EXPECT_FALSE(button->IsShowing());
}

TEST_F(ProgressionRoad, AKnockOutWakesTheCharacterInTheFurnaceRoomAtFullHealth) {
    // Moves the character off its starting place but not out of Room0, which the check of the
    // previous room relies on later.
    WalkUp(60);
    ASSERT_EQ(StatusField("room"), "Room0");
    PlayerController* player = PlayerController::Instance();
    // Carrying two acorn pieces and a diamond, as the save keeps them.
    auto& cargo = SaveGameController::Instance()->SaveGameData().PlayerSlotList;
    // The diamond lies between the acorns, so a rule that merely kept the first or the last piece
    // would be caught.
    for (const CurrencyTypes::CurrencyType kind :
         {CurrencyTypes::CurrencyType::AcornCurrency, CurrencyTypes::CurrencyType::DiamondCurrency,
          CurrencyTypes::CurrencyType::AcornCurrency}) {
        Currency piece;
        piece.CurrencyType = kind;
        piece.Value = 1.0f;
        piece.Part = 1;
        cargo.push_back(piece);
    }
    // The pieces were written to the save data alone; the character carries them only once the
    // cargo is loaded from there.
    PlayerConcerns::GetCargo().LoadCargo(*player);
    // Compares the count together with its slash, which leaves the capacity behind it open.
    ASSERT_EQ(StatusField("cargo").substr(0, 2), "3/");
    const int full = Health();
    // Ten points more than full health, so that no rounding can leave the character standing.
    player->TakeDamage(static_cast<float>(full) + 10.0f);
    Step(60);
    EXPECT_EQ(StatusField("cargo").substr(0, 2), "1/") << "only the diamond is kept";
    ASSERT_EQ(SaveGameController::Instance()->SaveGameData().PlayerSlotList.size(), 1u);
    EXPECT_EQ(SaveGameController::Instance()->SaveGameData().PlayerSlotList.front().CurrencyType,
              CurrencyTypes::CurrencyType::DiamondCurrency);
    EXPECT_EQ(StatusField("room"), "Room1");
    EXPECT_EQ(player->PreviousRoomType(), RoomTypes::RoomType::Room0) << "where it was knocked out";
    EXPECT_EQ(Health(), full);
    const engine::Vector3 furnace = RoomController::Instance()->_mainFurnaceTransform->Position();
    // The second room, the furnace's, begins half a room above the first room's centre.
    constexpr float kSecondRoomStartsAt = 130.0f;
    EXPECT_GT(furnace.y, kSecondRoomStartsAt) << "the wake point lies in the furnace's room";
    // The status line prints one decimal, so a furnace at 12, 260 is expected as "12.0,260.0". The
    // casts drop fractions, so the match relies on whole coordinates and on the character not
    // having moved since it woke.
    EXPECT_EQ(StatusField("player"), std::to_string(static_cast<int>(furnace.x)) + ".0," +
                                         std::to_string(static_cast<int>(furnace.y)) + ".0");
}

TEST_F(ProgressionRoad, AFinishedLabUpgradeOfTheCargoAddsASlot) {
    PlayerController* player = PlayerController::Instance();
    PlayerStats* stats = PlayerStats::Instance();
    // Taken first so that the check is relative: the basic capacity may change in the content,
    // while the one slot gained may not.
    const int before = player->MaxSlotCapacity();
    const auto lab = HoplinGameDataKeys::PrototypeLabUpgradeType::SlotCapacity;
    stats->Upgrade(lab, 1, &player->Transform());
    EXPECT_EQ(stats->GetPlayerUpgradeLevel(lab), 1);
    EXPECT_EQ(player->MaxSlotCapacity(), before + 1) << "the content's first lab level adds one slot";
}

}  // namespace
