// The enemy's walls and hits on their own: the second a wall check waits after an avoidance
// began, the protect areas, and how long a hit enemy flees.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "entity_test_support.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/physics/PhysicsLayers.h"
#include "support/WorldFixture.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;
using Beam = ZapperBeamTypes::ZapperBeamType;

// One enemy of a pack without a destination point (attackable at once), resumed by the room,
// with neither driver nor animator nor a way back to its pack: an avoidance ends the frame after
// it began.
class EnemyWallsAndHits : public engine::test::WorldFixture {
protected:
    // AddEnemy alone carries the row to the enemy here, and the tests depend on it because their
    // outcome turns on the brain. Each call replaces the pack, so an enemy from an earlier call no
    // longer has one.
    EnemyView* MakeEnemy(Brain brain) {
        EnemyPackData row;
        row.NumberOfEnemies = 1;
        row.SpawnRate = 10;
        // Far more health than the four hits of 1 in the last test take, so no enemy dies midway.
        row.EnemyBehaviourData.Health = 10.0f;
        row.EnemyBehaviourData.BehaviourBrainType = brain;
        row.EnemyBehaviourData.SpawnRange = 3.0f;
        row.EnemyBehaviourData.WanderRange = 2.0f;
        pack_ = std::make_unique<EnemyPackView>(row);
        EnemyView* enemy = entity_test::MakeEnemyBody();
        pack_->AddEnemy(enemy->gameObject());
        enemy->SetResume();
        return enemy;
    }

    // The tests call the collision handlers directly, so no shapes have to meet. Only the other
    // object is filled in, which is enough here because the handlers tell walls and protect areas
    // apart by its layer and tag.
    static engine::Collision2D Touching(engine::GameObject& other) {
        engine::Collision2D collision;
        collision.gameObject = &other;
        return collision;
    }

    std::unique_ptr<EnemyPackView> pack_;
};

// Counted from the first contact, the second one comes at about 0.52 s and is refused, the third
// at about 1.12 s and is taken. The refused contact must not start the second anew: otherwise only
// 0.6 s would have passed at the third, and it would be refused too.
TEST_F(EnemyWallsAndHits, AWallMetWithinASecondOfTheLastAvoidanceDoesNotStartAnother) {
    EnemyView* enemy = MakeEnemy(Brain::Normal);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    wall->SetLayer(PhysicsLayers::kWall);

    enemy->OnCollisionEnter2D(Touching(*wall));
    EXPECT_TRUE(enemy->IsAvoidingWall());
    StepFrames(1);
    ASSERT_FALSE(enemy->IsAvoidingWall()) << "no way back to the pack: the avoidance is over";

    StepSeconds(0.5f);
    enemy->OnCollisionEnter2D(Touching(*wall));
    EXPECT_FALSE(enemy->IsAvoidingWall()) << "walls do not count for a second after an avoidance began";

    StepSeconds(0.6f);
    enemy->OnCollisionEnter2D(Touching(*wall));
    EXPECT_TRUE(enemy->IsAvoidingWall()) << "after the second they count again";
}

TEST_F(EnemyWallsAndHits, WallsNeverTurnAwayAnEnemyOnADefinedPathOrOfAPathBrain) {
    struct Case {
        const char* what;
        Brain brain;
        bool definedPath;
    };
    const Case cases[] = {{"a passive enemy on its defined path", Brain::Normal, true},
                          {"a turret", Brain::AtkTurret, false},
                          {"a path attacker", Brain::AtkPath, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new enemy for each case has no earlier avoidance behind it, so a refusal here cannot
        // come from the one-second wait.
        EnemyView* enemy = MakeEnemy(c.brain);
        if (c.definedPath)
            enemy->SetPathFindingMode();
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        wall->SetLayer(PhysicsLayers::kWall);
        enemy->OnCollisionEnter2D(Touching(*wall));
        EXPECT_FALSE(enemy->IsAvoidingWall());
    }
}

TEST_F(EnemyWallsAndHits, AProtectAreaShieldsTheEnemyWhileItIsInsideByTriggerOrByCollision) {
    EnemyView* enemy = MakeEnemy(Brain::Normal);
    engine::GameObject* area = engine::GameObject::Create("ProtectArea");
    // The area is known by its tag; unlike the walls above it gets no layer.
    area->SetTag("EnemyProtectArea");
    engine::Collider2D* trigger = area->AddComponent<engine::BoxCollider2D>();

    enemy->OnTriggerEnter2D(*trigger);
    EXPECT_TRUE(enemy->IsProtected());
    enemy->OnTriggerExit2D(*trigger);
    EXPECT_FALSE(enemy->IsProtected());

    // The trigger pair has already closed, so this protection can come only from the collision,
    // and its exit has to end it by itself.
    enemy->OnCollisionEnter2D(Touching(*area));
    EXPECT_TRUE(enemy->IsProtected());
    enemy->OnCollisionExit2D(Touching(*area));
    EXPECT_FALSE(enemy->IsProtected());
}

// Being under attack and fleeing are separate: the window opens in all three cases, but only the
// passive enemy hit by the player retreats.
TEST_F(EnemyWallsAndHits, OnlyAPassiveEnemyHitByThePlayerFleesAndOnlyWhileTheHitsCome) {
    struct Case {
        const char* what;
        Brain brain;
        bool playerAttack;
        bool flees;
    };
    const Case cases[] = {{"a passive enemy zapped by the player", Brain::Normal, true, true},
                          {"a passive enemy hit by a bot", Brain::Normal, false, false},
                          {"a guard zapped by the player", Brain::AtkGuard, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyView* enemy = MakeEnemy(c.brain);
        // The hits span 0.8 s, far longer than the quarter of a second one hit lasts, so the state
        // holds only if each hit starts the window again.
        for (int hit = 0; hit < 4; ++hit) {
            enemy->TakeDamage(1.0f, Beam::PrimaryAttack, c.playerAttack);
            StepSeconds(0.2f);
            EXPECT_TRUE(enemy->IsBeingAttack()) << "hits 0.2 s apart keep the enemy under attack";
            EXPECT_EQ(enemy->IsRetreating(), c.flees);
        }
        // Together with the 0.2 s after the last hit this makes 0.3 s, just past the window.
        StepSeconds(0.1f);
        EXPECT_FALSE(enemy->IsBeingAttack()) << "a quarter of a second after the last hit";
        EXPECT_FALSE(enemy->IsRetreating());
    }
}

}  // namespace
