/*
 * Checks how health falls, recovers and is saved, and how idling turns into sleep. The pure
 * HealthRules functions are tested first with plain numbers; the fixture then builds a player with
 * stats, buffs and health components over a table that gives 200 points. Damage goes in through
 * the player, and its effects are read back from the player, the save and the health component.
 * Saved health and component switches are set before the player starts, and buff expiry follows a
 * fake wall clock that the tests move separately from game time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Buffs/PlayerBuffs.h"
#include "player/Health/HealthRules.h"
#include "player/Health/PlayerHealth.h"
#include "player/Stats/PlayerStats.h"
#include "player_test_scene.h"
#include "progression_test_world.h"
#include "support/WorldFixture.h"

namespace {

using Buff = BuffTypes::BuffType;
using Level = HoplinGameDataKeys::LevelType;

TEST(HealthRulesTest, DamageCountsInWholePointsWithinTheBounds) {
    struct Case {
        float health, amount, maxHealth;
        bool invincible;
        float after;
    };
    // Damage loses its fraction before it is subtracted: 12.9 takes 12 and 0.9 takes nothing. The
    // result is held between 0, or 1 when invincible, and the maximum, so even a hit of 0 brings
    // 150 down to 100.
    const Case cases[] = {
        {100.0f, 12.9f, 100.0f, false, 88.0f}, {100.0f, 0.9f, 100.0f, false, 100.0f},
        {10.0f, 50.0f, 100.0f, false, 0.0f},   {10.0f, 50.0f, 100.0f, true, 1.0f},
        {150.0f, 0.0f, 100.0f, false, 100.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(HealthRules::AfterDamage(c.health, c.amount, c.maxHealth, c.invincible), c.after)
            << c.health << " - " << c.amount;
}

TEST(HealthRulesTest, SleepThresholdAndRegeneration) {
    // The threshold is 6 seconds divided by 1 plus the bonus, so a bonus of 1 gives 3.
    EXPECT_FLOAT_EQ(HealthRules::InactiveThreshold(0.0f), 6.0f);
    EXPECT_FLOAT_EQ(HealthRules::InactiveThreshold(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(HealthRules::InactiveThreshold(-1.0f), 6.0f) << "no division by zero";
    // Awake with regeneration 0: 0.7 % of the maximum per second.
    EXPECT_FLOAT_EQ(HealthRules::Regeneration(1.0f, 200.0f, 0.0f, false, 5.0f), 1.4f);
    // Regeneration 1 doubles the base rate, and while asleep a sleep bonus of 1 doubles it again:
    // 1.4 * 2 * 2 = 5.6. The awake case above ignores its bonus of 5.
    EXPECT_FLOAT_EQ(HealthRules::Regeneration(1.0f, 200.0f, 1.0f, true, 1.0f), 1.4f * 2.0f * 2.0f);
    EXPECT_FLOAT_EQ(HealthRules::Regeneration(1.0f, 200.0f, 0.0f, true, -3.0f), 1.4f) << "never slower";
    // The critical bound is inclusive: exactly 30 % counts, 31 % does not.
    EXPECT_TRUE(HealthRules::IsCritical(30.0f, 100.0f));
    EXPECT_FALSE(HealthRules::IsCritical(31.0f, 100.0f));
    // A maximum of 0 gives a proportion of 0 instead of a division by zero.
    EXPECT_EQ(HealthRules::Proportion(5.0f, 0.0f), 0.0f);
}

class HealthTest : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Buff time is measured on the wall clock, so a fixed start lets a test end a buff by
        // advancing the clock instead of stepping a minute of frames.
        engine::WallClock::SetFake(1'800'000'000);
        const progression_test::Controllers made = progression_test::MakeControllers();
        save_ = made.save;
        assets_ = made.assets;
        // Level 1: health 1 plus the upgrade layer's 1, so 200 points.
        PlayerStatData row;
        row.Health = 1.0f;
        row.MoveSpeed = 1.0f;
        row.ZapRadius = 1.0f;
        assets_->HoplinGameDataAsset.PlayerStatDictionary.clear();
        assets_->HoplinGameDataAsset.PlayerStatDictionary.insert_or_assign(Level::Level1, row);
        // With no upgrade rows the upgrade layer falls back to its default of 1, which the 200
        // points rely on.
        assets_->HoplinGameDataAsset.PlayerUpgradeDictionary.clear();
        BuffAsset::BuffData power;
        power.BuffType = Buff::SleepBeamPowerUp;
        power.Duration = 60.0f;
        power.OffGameCountDown = true;
        // Index 1 speeds up regeneration during sleep and index 2 shortens the idle time. At 1
        // each, 1.4 points per second become 2.8 and 6 seconds become 3.
        power.Values = {0.5f, 1.0f, 1.0f};
        assets_->BuffAsset.BuffDictionary.insert_or_assign(Buff::SleepBeamPowerUp, power);
        engine::GameObject* holder = engine::GameObject::Create("Progression");
        holder->AddComponent<PlayerStats>();
        holder->AddComponent<PlayerBuffs>();
        health_ = holder->AddComponent<PlayerHealth>();
        // The panels are handed over by address, so they have to be a fixture member that lives
        // until TearDown is done.
        PlayerConcerns::InstallPanels(&panels_);
        player_test::MakeWorld();
    }
    void TearDown() override {
        engine::WallClock::ClearFake();
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // Sleep is only possible once this Room0 record is in the save. The record takes effect at
    // once, so a test may add it while the player is already idle.
    void CompleteTutorial() {
        TutorialSaveData tutorial;
        tutorial.RoomType = RoomTypes::RoomType::Room0;
        tutorial.TutorialCompleted = true;
        save_->SaveGameData().WorldData.SaveTutorialData(RoomTypes::RoomType::Room0, tutorial);
    }
    PlayerController* StartPlaying() {
        PlayerController* player = player_test::MakePlayer();
        // The frame lets the new player load its health from the save, so a test has to write
        // PlayerHealth before calling this.
        StepFrames(1);
        player_test::StartPlaying();
        return player;
    }

    SaveGameController* save_ = nullptr;
    AssetController* assets_ = nullptr;
    PlayerHealth* health_ = nullptr;
    player_test::TestPanels panels_;
};

TEST_F(HealthTest, SavedHealthLoadsWithinTheMaximum) {
    // Exactly -1 means that no health was saved and gives the full 200. Other values are clamped
    // to 0..200, so -5 becomes 0 and 350 becomes 200.
    const std::pair<float, float> cases[] = {
        {-1.0f, 200.0f}, {150.0f, 150.0f}, {350.0f, 200.0f}, {-5.0f, 0.0f}};
    for (const auto& [saved, loaded] : cases) {
        save_->SaveGameData().PlayerHealth = saved;
        PlayerController* player = player_test::MakePlayer();
        StepFrames(1);
        EXPECT_FLOAT_EQ(player->CurrentHealth(), loaded) << "saved " << saved;
        engine::World::Get().Destroy(&player->gameObject());
        // Destruction needs a frame to complete; without it the old player would still be around
        // when the next case creates its own.
        StepFrames(1);
    }
}

TEST_F(HealthTest, DamageWakesTheCharacterAndIsStored) {
    CompleteTutorial();
    PlayerController* player = StartPlaying();
    player->TakeDamage(12.9f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 188.0f);
    EXPECT_FLOAT_EQ(save_->SaveGameData().PlayerHealth, 188.0f);
    // A hit sets the timer below zero: 3.5 seconds to get back to 0 plus the usual 6 make 9.5
    // seconds awake.
    EXPECT_FLOAT_EQ(player->IdleTimer(), -3.5f);
    player->TakeDamage(0.9f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 188.0f);
    EXPECT_FALSE(health_->ScreenWarningShowing());
    // 188 - 128 = 60 points, and restoring 2 gives 62 of 200. No frame is stepped in between, so
    // regeneration can't shift these numbers.
    player->TakeDamage(128.0f);
    EXPECT_TRUE(health_->ScreenWarningShowing()) << "60 of 200 is 30 %";
    player->RestoreHealth(2.0f);
    EXPECT_FALSE(health_->ScreenWarningShowing()) << "31 %";
}

TEST_F(HealthTest, AnInvincibleCharacterStaysAtOne) {
    health_->_invincible = true;
    PlayerController* player = StartPlaying();
    player->TakeDamage(1000.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 1.0f);
    EXPECT_EQ(player->CurrentRoomType(), RoomTypes::RoomType::Room0) << "not knocked out";
}

TEST_F(HealthTest, WithoutDeathAKnockedDownCharacterStaysAndRegenerates) {
    health_->_enableDeath = false;
    PlayerController* player = StartPlaying();
    player->TakeDamage(1000.0f);
    EXPECT_EQ(player->CurrentHealth(), 0.0f);
    // Health of 0 without a knock-out still regenerates. The tolerance allows for time being added
    // up in whole frames.
    StepSeconds(1.0f);
    EXPECT_EQ(player->CurrentRoomType(), RoomTypes::RoomType::Room0);
    EXPECT_NEAR(player->CurrentHealth(), 1.4f, 0.05f) << "0.7 % of 200 per second";
}

TEST_F(HealthTest, AKnockOutCarriesTheCharacterToTheFurnaceRoomAtFullHealth) {
    RoomController* rooms = RoomController::Instance();
    engine::GameObject* furnace = engine::GameObject::Create("Furnace");
    furnace->transform().SetPosition({30.0f, -50.0f, 0.0f});
    rooms->_mainFurnaceTransform = &furnace->transform();
    PlayerController* player = StartPlaying();
    // Starting in Room3 makes the move visible: Room3 must become the previous room and Room1, the
    // furnace's room, the current one.
    player->SetCurrentRoomType(RoomTypes::RoomType::Room3);
    player->TakeDamage(500.0f);
    EXPECT_FLOAT_EQ(player->CurrentHealth(), 200.0f);
    EXPECT_EQ(player->CurrentRoomType(), RoomTypes::RoomType::Room1);
    EXPECT_EQ(player->PreviousRoomType(), RoomTypes::RoomType::Room3);
    EXPECT_NEAR(player->Transform().Position().x, 30.0f, 1e-4f);
    EXPECT_NEAR(player->Transform().Position().y, -50.0f, 1e-4f);
    EXPECT_FLOAT_EQ(save_->SaveGameData().PlayerHealth, 200.0f);
}

TEST_F(HealthTest, IdleTimeBeforeSleepAndTheSleepBeamPowerUp) {
    PlayerController* player = StartPlaying();
    StepSeconds(7.0f);
    EXPECT_FALSE(player->IsSleeping()) << "never before the first room's tutorial is done";

    CompleteTutorial();
    EXPECT_TRUE(player->IsSleeping());
    // Half a point rounds down to no damage, yet the hit still resets the timer to -3.5. After 9.3
    // seconds it reads 5.8, below the 6 needed, and 0.4 later 6.2.
    player->TakeDamage(0.5f);
    StepSeconds(9.3f);
    EXPECT_FALSE(player->IsSleeping()) << "a hit keeps it awake for 9.5 s";
    StepSeconds(0.4f);
    EXPECT_TRUE(player->IsSleeping());

    player->AddBuff(Buff::SleepBeamPowerUp);
    player->SetIdleTimer(0.0f);
    StepSeconds(2.9f);
    EXPECT_FALSE(player->IsSleeping());
    StepSeconds(0.2f);
    EXPECT_TRUE(player->IsSleeping()) << "value 2 of 1 halves the idle time";
}

TEST_F(HealthTest, SleepRegeneratesFasterOnlyWhileThePowerUpRuns) {
    CompleteTutorial();
    // Starting below the maximum leaves room to regenerate; at 200 the measured gains would be 0.
    save_->SaveGameData().PlayerHealth = 100.0f;
    PlayerController* player = StartPlaying();
    StepSeconds(7.0f);
    ASSERT_TRUE(player->IsSleeping());
    float before = player->CurrentHealth();
    StepSeconds(1.0f);
    EXPECT_NEAR(player->CurrentHealth() - before, 1.4f, 0.05f);

    player->AddBuff(Buff::SleepBeamPowerUp);
    before = player->CurrentHealth();
    StepSeconds(1.0f);
    EXPECT_NEAR(player->CurrentHealth() - before, 2.8f, 0.1f) << "value 1 of 1 doubles it";

    // The power-up ends by the clock; an ended record lends nothing.
    engine::WallClock::AdvanceFake(61.0);
    StepFrames(1);
    before = player->CurrentHealth();
    StepSeconds(1.0f);
    EXPECT_NEAR(player->CurrentHealth() - before, 1.4f, 0.05f);
}

}  // namespace
