// The zapper's target scan: the weakest enemy in reach is the primary target, side targets fill
// the side-zapper slots, a side target takes over when the primary dies; and the rules behind
// it: the protected ellipse, the sleep boost and the beam rows' point count.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "entities/Enemy/EnemyView.h"
#include "player/Zapper/ZapperBeamView.h"
#include "player/Zapper/ZapperController.h"
#include "player/player_test_scene.h"
#include "support/WorldFixture.h"

namespace {

constexpr int kEnemyLayer = 8;

// Replaces a single stat with a plain field, so a test can choose the number of side slots before
// it scans. The other stats keep the base's answers.
struct SideZappers : PlayerConcerns::Stats {
    int sideZappers = 0;
    int SideZapper(const PlayerController& /*player*/) const override { return sideZappers; }
};

class ZapperTargets : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        PlayerConcerns::ResetAll();
        // The address of a fixture member is handed over here, after ResetAll has cleared earlier
        // installs. TearDown resets again while that member is still alive.
        PlayerConcerns::InstallStats(&stats);
        player_test::MakeWorld();
        player = player_test::MakePlayer({0.0f, 0.0f});
        zapper = engine::GameObject::Create("Zapper")->AddComponent<ZapperController>();
        StepFrames(2);
    }
    void TearDown() override {
        PlayerConcerns::ResetAll();
        WorldFixture::TearDown();
    }

    // Builds the enemy inactive, so layer, position, body and collider are in place when it first
    // becomes active. Health and the attackable flag follow activation, so nothing that activation
    // sets can overwrite them.
    EnemyView* MakeEnemy(engine::Vector2 at, float health) {
        engine::GameObject* object = engine::GameObject::Create("Enemy");
        object->SetActive(false);
        object->SetLayer(kEnemyLayer);
        object->transform().SetPosition({at.x, at.y, 0.0f});
        object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        object->AddComponent<engine::CircleCollider2D>();
        auto* enemy = object->AddComponent<EnemyView>();
        object->SetActive(true);
        enemy->SetCurrentHealth(health);
        enemy->_canAttackByPlayer = true;
        return enemy;
    }

    SideZappers stats;
    PlayerController* player = nullptr;
    ZapperController* zapper = nullptr;
};

// Both enemies stand 6 units away, so distance cannot decide: health 10 beats 50. With one side
// slot, the stronger one waits in slot 0.
TEST_F(ZapperTargets, TheWeakestEnemyIsPrimaryAndASideTargetTakesOverWhenItDies) {
    stats.sideZappers = 1;
    EnemyView* strong = MakeEnemy({6.0f, 0.0f}, 50.0f);
    EnemyView* weak = MakeEnemy({-6.0f, 0.0f}, 10.0f);
    StepFrames(2);
    zapper->ScanTargets(*player);
    ASSERT_EQ(zapper->PrimaryTargetCount(), 1);
    EXPECT_EQ(player->GetPrimaryTarget(), weak);
    ASSERT_EQ(zapper->SideTargetCount(), 1);
    EXPECT_EQ(zapper->SideTarget(0), strong);
    EXPECT_TRUE(zapper->HasTargets(*player));

    // Only the health changes and the object stays in the world, so the scan itself has to drop a
    // target at zero. The strong enemy leaves slot 0 for the primary place, and no third enemy is
    // there to refill the slot.
    weak->SetCurrentHealth(0.0f);
    zapper->ScanTargets(*player);
    EXPECT_EQ(player->GetPrimaryTarget(), strong) << "the side target is promoted before new candidates";
    EXPECT_EQ(zapper->SideTargetCount(), 0);
}

TEST_F(ZapperTargets, WithoutSideZappersOnlyThePrimaryIsHeldAndOutOfReachIsIgnored) {
    MakeEnemy({4.0f, 0.0f}, 30.0f);
    MakeEnemy({-4.0f, 0.0f}, 20.0f);
    // With health 1 this would be the weakest of the three, so it would win if the scan did not
    // check reach first.
    EnemyView* far = MakeEnemy({80.0f, 0.0f}, 1.0f);
    StepFrames(2);
    zapper->ScanTargets(*player);
    EXPECT_EQ(zapper->PrimaryTargetCount(), 1);
    EXPECT_EQ(zapper->SideTargetCount(), 0);
    EXPECT_NE(player->GetPrimaryTarget(), far);
}

// Each enemy fails one condition only. Both stand 4 units away, a distance that is within reach in
// the test above, so reach is not what keeps them out. A scan that finds nobody also leaves the
// player out of combat.
TEST_F(ZapperTargets, AProtectedOrUnattackableEnemyIsNeverATarget) {
    EnemyView* shielded = MakeEnemy({4.0f, 0.0f}, 5.0f);
    shielded->_isProtected = true;
    EnemyView* passive = MakeEnemy({-4.0f, 0.0f}, 5.0f);
    passive->_canAttackByPlayer = false;
    StepFrames(2);
    zapper->ScanTargets(*player);
    EXPECT_FALSE(zapper->HasTargets(*player));
    EXPECT_FALSE(player->IsInCombat());
}

// The offset between the two points counts, not their place in the world: (5, 5) and (5, 14) lie 9
// apart vertically and pass, while 10 fails. Horizontally 12 still passes.
TEST(ZapperRules, TheProtectedEllipseIncludesItsBoundary) {
    EXPECT_TRUE(ZapperController::IsPointInsideProtectedArea({0, 0}, {11.0f, 0.0f}));
    EXPECT_TRUE(ZapperController::IsPointInsideProtectedArea({0, 0}, {12.0f, 0.0f}));
    EXPECT_FALSE(ZapperController::IsPointInsideProtectedArea({0, 0}, {0.0f, 10.0f}));
    EXPECT_TRUE(ZapperController::IsPointInsideProtectedArea({5, 5}, {5.0f, 14.0f}));
}

// The factor is one plus the bonus, 1 + 0.5 = 1.5, and never under one: a bonus of -0.5 would give
// 0.5 and is raised to 1. If either flag is false the bonus is ignored.
TEST(ZapperRules, TheSleepBoostNeverLowersTheDamage) {
    EXPECT_FLOAT_EQ(ZapperController::SleepBoost(true, true, 0.5f), 1.5f);
    EXPECT_FLOAT_EQ(ZapperController::SleepBoost(true, true, -0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ZapperController::SleepBoost(false, true, 0.5f), 1.0f);
    EXPECT_FLOAT_EQ(ZapperController::SleepBoost(true, false, 0.5f), 1.0f);
}

// A line needs a start and an end, so 0, 1 and -3 are all raised to 2, while 12 passes unchanged.
TEST(ZapperRules, ABeamRowNeedsAtLeastTwoPoints) {
    EXPECT_EQ(ZapperBeamView::UsablePointCount(0), 2);
    EXPECT_EQ(ZapperBeamView::UsablePointCount(1), 2);
    EXPECT_EQ(ZapperBeamView::UsablePointCount(-3), 2);
    EXPECT_EQ(ZapperBeamView::UsablePointCount(12), 12);
}

}  // namespace
