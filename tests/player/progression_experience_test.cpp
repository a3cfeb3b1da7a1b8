/*
 * Exercises the level-up rule twice: first as plain arithmetic through GainExperience, then
 * through a running player. In the second part the fixture fills a small stat table and adds the
 * stats and experience components. The tests call AddExperience on the player and read the result
 * from the save data, the slot capacity and the next requirement. Save and table are shared by all
 * these objects, so a test can change the level just by writing to the save.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Experience/ExperienceGain.h"
#include "player/Experience/PlayerExperience.h"
#include "player/Stats/PlayerStats.h"
#include "player_test_scene.h"
#include "progression_test_world.h"
#include "support/WorldFixture.h"

namespace {

using Level = HoplinGameDataKeys::LevelType;

TEST(ExperienceGainTest, AtMostOneLevelPerGainWithTheSurplusCapped) {
    struct Case {
        const char* name;
        int level, points, added;
        // Points needed to leave the current level. It is cut to whole points, so 99.9 is met by
        // 99, and -1 stands for a level whose row is absent.
        double requirement;
        bool nextRow;
        ExperienceGain expected;
    };
    // A level-up subtracts the requirement and caps the rest at that same requirement: 80 + 30 -
    // 100 leaves 10, while 80 + 350 - 100 = 330 is cut to 100. Without a next row or a valid
    // requirement, points add up uncapped.
    const Case cases[] = {
        {"80 + 30 of 100", 3, 80, 30, 100.0, true, {4, 10, true}},
        {"80 + 350 of 100: surplus capped", 3, 80, 350, 100.0, true, {4, 100, true}},
        {"short of the requirement", 3, 80, 19, 100.0, true, {3, 99, false}},
        {"99.9 counts as 99", 3, 0, 99, 99.9, true, {4, 0, true}},
        {"a negative gain adds nothing", 3, 80, -50, 100.0, true, {3, 80, false}},
        {"the top row: points only grow", 30, 500, 700, 100.0, false, {30, 1200, false}},
        {"a gap: points only grow", 5, 500, 700, -1.0, true, {5, 1200, false}},
    };
    for (const Case& c : cases) {
        const ExperienceGain gain = GainExperience(c.level, c.points, c.added, c.requirement, c.nextRow);
        EXPECT_EQ(gain.level, c.expected.level) << c.name;
        EXPECT_EQ(gain.points, c.expected.points) << c.name;
        EXPECT_EQ(gain.levelledUp, c.expected.levelledUp) << c.name;
    }
}

class ExperienceTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        const progression_test::Controllers made = progression_test::MakeControllers();
        save_ = made.save;
        assets_ = made.assets;
        auto& table = assets_->HoplinGameDataAsset.PlayerStatDictionary;
        table.clear();
        // Leaving level n costs 100 * n points and level n holds 3 + n slots, so a changed slot
        // count shows which row is loaded.
        for (int level = 0; level <= 3; ++level) {
            PlayerStatData row;
            row.ExperienceNeeded = 100.0 * level;
            row.SlotCapacity = 3 + level;
            table.insert_or_assign(static_cast<Level>(level), row);
        }
        engine::GameObject* holder = engine::GameObject::Create("Progression");
        stats_ = holder->AddComponent<PlayerStats>();
        holder->AddComponent<PlayerExperience>();
        player_ = player_test::MakePlayer();
        StepFrames(1);
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    SaveGameData& Data() { return save_->SaveGameData(); }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
    PlayerStats* stats_ = nullptr;
    PlayerController* player_ = nullptr;
};

TEST_F(ExperienceTest, ALevelUpLoadsTheNextStatRow) {
    EXPECT_EQ(player_->MaxSlotCapacity(), 4);
    // 250 - 100 leaves 150, which is cut to 100. Level 2 then needs 200, so the next gain of 100
    // fills it exactly and leaves 0.
    player_->AddExperience(250);
    EXPECT_EQ(Data().PlayerLevel, 2);
    EXPECT_EQ(Data().PlayerExperience, 100) << "capped at the 100 needed to leave level 1";
    EXPECT_EQ(player_->MaxSlotCapacity(), 5);
    EXPECT_DOUBLE_EQ(PlayerExperience::NextLevelExperience(), 200.0);
    player_->AddExperience(100);
    EXPECT_EQ(Data().PlayerLevel, 3);
    EXPECT_EQ(Data().PlayerExperience, 0);
}

TEST_F(ExperienceTest, NoLevelUpAtTheTopRowOrBeyondTheTable) {
    Data().PlayerLevel = 3;
    player_->AddExperience(5000);
    EXPECT_EQ(Data().PlayerLevel, 3) << "the top row has no level after it";
    EXPECT_EQ(Data().PlayerExperience, 5000);
    // Level 9 has no row at all, so the 5 points are simply added to the 5000 already saved.
    Data().PlayerLevel = 9;
    player_->AddExperience(5);
    EXPECT_EQ(Data().PlayerLevel, 9);
    EXPECT_EQ(Data().PlayerExperience, 5005);
}

}  // namespace
