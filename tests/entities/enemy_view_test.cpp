// The enemy's own arithmetic and its life with its pack: stats from the row, damage and death,
// the drop pieces' rounding, the widgets' timing and the missile's flight.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "entities/Enemy/EnemyRewards.h"
#include "entities/Enemy/EnemyStats.h"
#include "entities/Enemy/EnemyUIBar.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "entities/Enemy/MissileView.h"
#include "entities/Enemy/TurretAnimationView.h"
#include "entities/EnemyPackView.h"
#include "entity_test_support.h"
#include "foundation/data/EnemyPackData.h"
#include "support/WorldFixture.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

// Row supplies the tuning and MakeEnemy builds one enemy from it. The tests move time themselves
// through StepSeconds and StepFrames, so each decides how long the enemy's timers run before it
// looks.
class EnemyTest : public engine::test::WorldFixture {
protected:
    // The values are tuning units, not the numbers the enemy ends up with. With this row an
    // AttackRange of 1 becomes 20, a SpawnRange of 3 becomes 40 and a WanderRange of 2 becomes 80,
    // so a change here shifts the expected numbers of several tests.
    static EnemyPackData Row(float health, Brain brain = Brain::Normal) {
        EnemyPackData row;
        row.NumberOfEnemies = 3;
        row.SpawnRate = 10;
        row.EnemyBehaviourData.Health = health;
        row.EnemyBehaviourData.BehaviourBrainType = brain;
        row.EnemyBehaviourData.AttackDamage = 1.0f;
        row.EnemyBehaviourData.AttackRange = 1.0f;
        row.EnemyBehaviourData.SpawnRange = 3.0f;
        row.EnemyBehaviourData.WanderRange = 2.0f;
        row.EnemyBehaviourData.IdleSpeed = 0.6f;
        row.EnemyBehaviourData.ChasePlayerSpeed = 1.2f;
        row.EnemyBehaviourData.RetreatSpeed = 1.4f;
        row.EnemyBehaviourData.TurnSpeed = 180.0f;
        return row;
    }

    // An enemy body (no driver, no animator) initialised by a pack of the row.
    EnemyView* MakeEnemy(const EnemyPackData& row) {
        // A further call in the same test replaces the pack and destroys the previous one, so an
        // enemy made earlier has lost its pack and must not be used again. The loops below finish
        // with one enemy before they make the next.
        pack_ = std::make_unique<EnemyPackView>(row);
        EnemyView* enemy = entity_test::MakeEnemyBody();
        pack_->AddEnemy(enemy->gameObject());
        // The enemy joins the pack first and is then initialised with the pack's own PackData, not
        // with the caller's row.
        enemy->InitializeEnemy(*pack_, *pack_->PackData);
        return enemy;
    }

    // Hurt half a second ago at most: recovering only after its delay, then up to full.
    void ExpectRecoveryToFullAfterItsDelay(const EnemyView& enemy) {
        // The checks bracket the delay: 0.2 s after the damage it is still running, at 0.5 s in
        // total it is over. The callers take 150 of 315 health, and the further 1.5 s must be
        // enough to win that back; a test that takes more may need a longer step.
        StepSeconds(0.2f);
        EXPECT_FALSE(enemy.IsRecovering());
        StepSeconds(0.3f);
        EXPECT_TRUE(enemy.IsRecovering());
        StepSeconds(1.5f);
        EXPECT_FLOAT_EQ(enemy.CurrentHealth(), enemy.MaxHealth());
        EXPECT_FALSE(enemy.IsRecovering());
    }

    // Has to outlive the enemy's use in a test, since the enemy is initialised with a reference to
    // it and goes back to it on death.
    std::unique_ptr<EnemyPackView> pack_;
};

TEST_F(EnemyTest, TheRowBecomesHealthDamageRangesAndSpeeds) {
    EnemyView* enemy = MakeEnemy(Row(1.0f, Brain::AtkGuard));
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 315.0f);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 315.0f);
    EXPECT_FLOAT_EQ(enemy->Damage(), 20.0f) << "AttackDamage 1";
    EXPECT_FLOAT_EQ(enemy->Stats().SpawnRange, 40.0f);
    EXPECT_FLOAT_EQ(enemy->Stats().WanderRange, 80.0f);
    EXPECT_FLOAT_EQ(enemy->AttackRange(), 20.0f);
    EXPECT_FLOAT_EQ(enemy->GuardRange(), 80.0f) << "a guard watches its wander range";
    // Worked out, the row's 0.6, 1.2 and 1.4 give speeds of 20, 38 and 44. Because of the 1 inside
    // the bracket, speed is not proportional to the row value.
    EXPECT_FLOAT_EQ(enemy->Stats().IdleSpeed, (0.6f * 15.0f + 1.0f) * 2.0f);
    EXPECT_FLOAT_EQ(enemy->Stats().ChaseSpeed, (1.2f * 15.0f + 1.0f) * 2.0f);
    EXPECT_FLOAT_EQ(enemy->Stats().RetreatSpeed, (1.4f * 15.0f + 1.0f) * 2.0f);
    // (180 + 1) x 2 = 362: the turn speed has the same offset and doubling as the other speeds,
    // but not their factor of 15.
    EXPECT_FLOAT_EQ(enemy->Stats().TurnSpeed, 362.0f);
    EXPECT_TRUE(enemy->IsAggressiveEnemy());
    EXPECT_TRUE(enemy->_canAttackByPlayer) << "a pack without a destination is attackable at once";
    EXPECT_FLOAT_EQ(enemy->SizeScaleModifier(), 1.05f);
}

// Row health is not proportional to hit points: 1 gives 21 x 15 = 315, but 0 still gives 15. The
// elite formula takes two row values, here both 1, and joins their two 21s before the
// multiplication, 42 x 15 = 630.
TEST_F(EnemyTest, HealthFormulasForNormalAndEliteEnemies) {
    EXPECT_EQ(EnemyStats::MaxHealthOf(1.0f), 315);
    EXPECT_EQ(EnemyStats::EliteMaxHealthOf(1.0f, 1.0f), 630) << "(21 x 2 - 1 + 1) x 15";
    EXPECT_EQ(EnemyStats::MaxHealthOf(0.0f), 15);
}

// The turret and the path attacker come out at 20, the same as this row's attack range, while the
// guard of the first test gets its wander range of 80. Being aggressive does not by itself bring a
// guard range: AtkAdvance has 0.
TEST_F(EnemyTest, GuardRangesFollowTheBrain) {
    struct Case {
        Brain brain;
        bool aggressive;
        float guardRange;
    };
    const Case cases[] = {{Brain::Normal, false, 0.0f},
                          {Brain::AtkAdvance, true, 0.0f},
                          {Brain::AtkTurret, true, 20.0f},
                          {Brain::AtkPath, true, 20.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.brain));
        EnemyView* enemy = MakeEnemy(Row(1.0f, c.brain));
        EXPECT_EQ(enemy->IsAggressiveEnemy(), c.aggressive);
        EXPECT_FLOAT_EQ(enemy->GuardRange(), c.guardRange);
    }
}

// The three hits take the health from 315 to 215, then to 0 although 1000 is far more than is
// left, then nowhere. The last one also shows that the enemy can still be hit after its body went
// back to the pack.
TEST_F(EnemyTest, DamageBeyondTheHealthLeavesExactlyZeroAndADeadEnemyIgnoresMore) {
    EnemyView* enemy = MakeEnemy(Row(1.0f));
    enemy->TakeDamage(100.0f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, true);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 215.0f);
    EXPECT_TRUE(enemy->IsInCombat());
    EXPECT_TRUE(enemy->IsBeingAttack());
    EXPECT_TRUE(enemy->IsRetreating()) << "a passive enemy hit by the player flees";

    enemy->TakeDamage(1000.0f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, true);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 0.0f);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(pack_->CurrentNumberOfEnemies(), 0) << "without an animator the body goes back at once";

    enemy->TakeDamage(5.0f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, true);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth(), 0.0f);
}

TEST_F(EnemyTest, AHurtEnemyRecoversToFullAfterItsDelay) {
    EnemyView* enemy = MakeEnemy(Row(1.0f));
    enemy->SetResume();
    // Leaves 165 of 315, hurt but alive. The last argument tells whether the player made the
    // attack; with false a passive enemy does not flee.
    enemy->TakeDamage(150.0f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, false);
    ExpectRecoveryToFullAfterItsDelay(*enemy);
}

// A paused enemy at rest does nothing in its frame for a while; whatever then changes its health
// must start its timers again, paused as it still is.
TEST_F(EnemyTest, APausedEnemyAtRestStillCountsItsTimersOnceItsHealthChanges) {
    struct Case {
        const char* name;
        void (*change)(EnemyView&);
        bool beingAttacked;
    };
    // A hit opens the being-attacked window, while setting the health directly does not. Both
    // changes leave 165 of 315, so one recovery check fits the two.
    const Case cases[] = {
        {"a hit",
         [](EnemyView& e) { e.TakeDamage(150.0f, ZapperBeamTypes::ZapperBeamType::PrimaryAttack, false); },
         true},
        {"health set lower", [](EnemyView& e) { e.SetCurrentHealth(e.MaxHealth() - 150.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyView* enemy = MakeEnemy(Row(1.0f));
        ASSERT_FALSE(enemy->CanUpdate()) << "a pack's enemy starts paused";
        // The second at rest has to come before the change. An enemy hurt straight away would not
        // have been idle yet, and timers that fail to start again after a rest would go unnoticed.
        StepSeconds(1.0f);
        c.change(*enemy);
        EXPECT_EQ(enemy->IsBeingAttack(), c.beingAttacked);
        EXPECT_LT(enemy->CurrentHealth(), enemy->MaxHealth());
        ExpectRecoveryToFullAfterItsDelay(*enemy);
        EXPECT_FALSE(enemy->IsBeingAttack()) << "the being-attacked window closed";
        EXPECT_FALSE(enemy->IsInCombat());
    }
}

TEST_F(EnemyTest, DropPiecesShareTheEntryValueWithHalvesToEven) {
    struct Case {
        float value;
        int parts;
        float multiplier;
        float piece;
    };
    const Case cases[] = {{5.0f, 2, 1.0f, 2.0f},
                          {7.0f, 2, 1.0f, 4.0f},
                          {3.0f, 2, 1.0f, 2.0f},
                          {10.0f, 1, 2.5f, 25.0f},
                          {1.0f, 2, 1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Currency entry;
        entry.CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
        entry.Value = c.value;
        entry.Part = c.parts;
        const Currency piece = EnemyRewards::DropPieceOf(entry, c.multiplier);
        EXPECT_FLOAT_EQ(piece.Value, c.piece);
        EXPECT_EQ(piece.Part, 1);
    }
}

TEST_F(EnemyTest, TheHealthBarSlidesShowsWhileHurtAndHidesAtFullHealth) {
    engine::GameObject* holder = engine::GameObject::Create("Bar");
    EnemyUIBar* bar = holder->AddComponent<EnemyUIBar>();
    // Two different durations let the test look between them: after 0.25 s the 0.2 s health slide
    // is over while the 0.6 s trailing one still has time to run, so the trailing slider is
    // checked by its target and not by its value.
    bar->_healthSliderBufferDuration = 0.2f;
    bar->_bufferSliderBufferDuration = 0.6f;
    bar->SetHealthBarUI(1.0f, "0");
    EXPECT_FALSE(bar->IsShowing());

    bar->UpdateHealthBarUI(0.6f, "0");
    StepSeconds(0.25f);
    EXPECT_NEAR(bar->HealthValue(), 0.6f, 1e-4f);
    EXPECT_FALSE(bar->IsHealthSliding());
    EXPECT_NEAR(bar->BufferTarget(), 0.635f, 1e-4f) << "the trailing slider aims a little above";
    EXPECT_TRUE(bar->IsShowing());

    bar->UpdateHealthBarUI(1.0f, "0");
    // One second outlasts both slides, so hiding is judged after they had time to end.
    StepSeconds(1.0f);
    EXPECT_FALSE(bar->IsShowing()) << "full health hides the bar";
}

TEST_F(EnemyTest, TheExperienceLabelRoundsAndWaitsItsDelay) {
    EXPECT_EQ(ExperienceLabelView::ExperienceText(12.6, " EXP"), "+13 EXP");
    engine::GameObject* holder = engine::GameObject::Create("Label");
    ExperienceLabelView* label = holder->AddComponent<ExperienceLabelView>();
    label->Initialized(12.6);
    EXPECT_FLOAT_EQ(label->Delay(), 0.75f);
    // Approaches the 0.75 s delay from both sides: 0.7 s falls short of it, 0.8 s in total is past
    // it.
    StepSeconds(0.7f);
    EXPECT_FALSE(label->HasPlayed());
    StepSeconds(0.1f);
    EXPECT_TRUE(label->HasPlayed());
}

TEST_F(EnemyTest, AMissileArcsFifteenUpHalfwayAndLandsOnAMovingTargetAfterItsFlight) {
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({20.0f, 0.0f, 0.0f});
    engine::GameObject* holder = engine::GameObject::Create("Missile");
    MissileView* missile = holder->AddComponent<MissileView>();
    missile->Setup(WorldTypes::ObjectType::Missile);
    missile->InitializeMissile({0.0f, 0.0f}, &target->transform(), 10.0f, true, std::nullopt);

    float highest = 0.0f;
    int frames = 0;
    // Stepping by the missile's own progress finds the halfway point without assuming a flight
    // time. Both ends lie at y = 0 so far, so the highest position is the height of the arc
    // itself.
    while (missile->Progress() < 0.5f) {
        StepFrames(1);
        ++frames;
        highest = std::max(highest, holder->transform().Position().y);
    }
    EXPECT_NEAR(highest, 15.0f, 0.2f);
    // Moved only after the peak was measured, because the target's new height would otherwise mix
    // into it.
    target->transform().SetPosition({30.0f, 5.0f, 0.0f});
    while (missile->Progress() < 1.0f) {
        StepFrames(1);
        ++frames;
    }
    // The count ran on through both loops and so covers the whole flight; 0.05 s allows three
    // frames of error.
    EXPECT_NEAR(frames / 60.0f, MissileView::kFlightSeconds, 0.05f);
    EXPECT_NEAR(missile->TargetPosition().x, 30.0f, 1e-4f) << "the end point followed the target";
    EXPECT_NEAR(holder->transform().Position().x, 30.0f, 1e-3f);
    EXPECT_NEAR(holder->transform().Position().y, 5.0f, 1e-3f);
}

// A turret's head does not move while its enemy is paused, however long; the enemy's resume
// makes it follow its target again from the next fixed step.
TEST_F(EnemyTest, ATurretHeadRestsWhileItsEnemyIsPausedAndFollowsItsTargetOnceItResumes) {
    engine::GameObject* body = engine::GameObject::Create("Turret");
    body->SetActive(false);  // both views meet each other in their Awake, as in a prefab
    body->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
    engine::GameObject* barrel = engine::GameObject::Create("Barrel");
    barrel->transform().SetParent(&body->transform());
    auto* turret = body->AddComponent<TurretAnimationView>();
    // Set while the body is still inactive, so the barrel is in place when the views wake.
    turret->_launcherBarrelSpriteRenderer = barrel->AddComponent<engine::SpriteRenderer>();
    EnemyView* enemy = body->AddComponent<EnemyView>();
    enemy->Setup(WorldTypes::EntityType::TinkerRobotT0);
    body->SetActive(true);
    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform().SetPosition({10.0f, 0.0f, 0.0f});
    turret->SetTarget(&target->transform(), &target->transform(), 0.0f);

    // The target is already set at this point, so a head that stays still owes it to the pause and
    // not to having nothing to aim at.
    enemy->SetPause();
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(barrel->transform().Position().x, 0.0f);

    enemy->SetResume();
    StepSeconds(0.05f);
    // The target is 10 away, yet the head moves only 0.9. As the target lies straight along x, the
    // whole lean shows in x and y stays 0.
    EXPECT_NEAR(barrel->transform().Position().x, 0.9f, 1e-4f)
        << "leaning its radius' 0.9 towards the target";
    EXPECT_FLOAT_EQ(barrel->transform().Position().y, 0.0f);
}

}  // namespace

// FromRow works on plain data, so this needs neither fixture nor pack. The same row is read first
// as a normal enemy and then, with only the appearance changed, as an elite.
TEST(EnemyStatsOfARow, AnEliteTakesItsHealthFromItsReferencePackOnlyWhenItHasOne) {
    EnemyBehaviourData row;
    row.Health = 1.0f;
    row.AttackDamage = 0.5f;
    row.BehaviourBrainType = BehaviourBrainTypes::BehaviourBrainType::AtkGuard;
    row.SpawnRange = 3.0f;
    row.WanderRange = 2.0f;
    EXPECT_EQ(EnemyStats::FromRow(row, 2.0f).Health, 315) << "a normal enemy ignores a reference";
    row.AppearanceType = EnemyAppearanceTypes::AppearanceType::Elite;
    EXPECT_EQ(EnemyStats::FromRow(row, std::nullopt).Health, 315);
    EXPECT_EQ(EnemyStats::FromRow(row, 1.0f).Health, 630);
    const EnemyStats stats = EnemyStats::FromRow(row, std::nullopt);
    // An AttackDamage of 1 gives 20 in the fixture's test, but half of it gives 15 and not 10:
    // part of the damage does not depend on the row.
    EXPECT_FLOAT_EQ(stats.Damage, 15.0f);
    EXPECT_FLOAT_EQ(stats.GuardRange, stats.WanderRange) << "a guard watches its wander range";
    EXPECT_FLOAT_EQ(stats.WanderRange, 80.0f);
}
