// The enemies of the real content, from a saved game whose first-room tutorial is done: they
// walk about, and an aggressive guard that sees the character chases it and lands its blows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "entities/Enemy/EnemyStatusField.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "saved_game.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using Brain = BehaviourBrainTypes::BehaviourBrainType;

// Counts the blows the character takes.
struct CountingHealth : PlayerConcerns::Health {
    int blows = 0;
    float damage = 0.0f;
    void TakeDamage(PlayerController& /*player*/, float amount) override {
        ++blows;
        damage += amount;
    }
};

constexpr int kSecondsToPlay = 8;
// A guard pack of the fifth room stands around its first spawn point.
constexpr float kGuardRoomY = 4 * 260.0f;
const engine::Vector3 kNextToTheGuards{-40.0f, kGuardRoomY - 96.0f, 0.0f};

std::vector<EnemyView*> LiveEnemies() {
    std::vector<EnemyView*> enemies;
    for (const engine::Ref<RoomView>& view : RoomController::Instance()->_areaViewList) {
        for (const auto& pack : view->EnemyPackViewList())
            for (const engine::Ref<engine::GameObject>& body : pack->Bodies())
                if (EnemyView* enemy =
                        body && body->ActiveInHierarchy() ? body->GetComponent<EnemyView>() : nullptr)
                    enemies.push_back(enemy);
    }
    return enemies;
}

// Starts the game from a save next to the guards and plays until the game scene runs.
void StartNextToTheGuards(bench::HeadlessGame& game, const std::string& saved) {
    saved_game::WriteSave(saved);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    saved_game::StepUntilGame(game);
}

std::string SaveNextToTheGuards() {
    return saved_game::SaveWithTheTutorialDone(kNextToTheGuards, RoomTypes::RoomType::Room4);
}

TEST(EnemiesInTheRealGame, TheyWalkAndAGuardChasesAndHitsTheCharacter) {
    const std::string saved = SaveNextToTheGuards();
    ASSERT_FALSE(saved.empty());

    bench::HeadlessGame game;
    StartNextToTheGuards(game, saved);
    // After the character's own health has installed itself.
    CountingHealth health;
    PlayerConcerns::InstallHealth(&health);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    ASSERT_TRUE(RoomController::Instance()->IsTutorialCompleted());
    const PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_NEAR(player->transform().Position().y, kNextToTheGuards.y, 1.0f) << "the saved position";

    const std::vector<EnemyView*> enemies = LiveEnemies();
    ASSERT_FALSE(enemies.empty());
    EXPECT_EQ(LiveEnemyCount(), static_cast<int>(enemies.size()));
    EXPECT_NE(game.app().StatusLine().find("enemies=" + std::to_string(enemies.size())), std::string::npos)
        << game.app().StatusLine();
    std::map<EnemyView*, engine::Vector3> start;
    for (EnemyView* enemy : enemies)
        start[enemy] = enemy->EnemyTransform().Position();

    bool guardChased = false;
    for (int frame = 0; frame < 60 * kSecondsToPlay; ++frame) {
        game.Step();
        for (EnemyView* enemy : enemies)
            guardChased = guardChased || (enemy->BrainType() == Brain::AtkGuard && enemy->IsInAttackState());
    }

    int walked = 0;
    for (EnemyView* enemy : enemies) {
        const engine::Vector3 now = enemy->EnemyTransform().Position();
        if ((now - start[enemy]).Magnitude() > 2.0f)
            ++walked;
    }
    EXPECT_GE(walked, 3) << "enemies near the character walk about";
    EXPECT_TRUE(guardChased) << "a guard saw the character and entered its attack state";
    EXPECT_GE(health.blows, 1) << "the guard's blow reached the character";
    EXPECT_GT(health.damage, 0.0f);
    PlayerConcerns::InstallHealth(nullptr);
}

// A blow ends with its animation's event; with the animators switched off (as when culled) the
// event never comes, and the attack lock still ends after the clip's length and a margin, so the
// guards attack again instead of standing locked for good.
TEST(EnemiesInTheRealGame, AnAttackWhoseEndEventNeverComesStillEnds) {
    const std::string saved = SaveNextToTheGuards();
    ASSERT_FALSE(saved.empty());

    bench::HeadlessGame game;
    StartNextToTheGuards(game, saved);
    CountingHealth health;
    PlayerConcerns::InstallHealth(&health);
    const std::vector<EnemyView*> enemies = LiveEnemies();
    ASSERT_FALSE(enemies.empty());
    for (EnemyView* enemy : enemies)
        if (engine::Animator* animator = enemy->_enemyAnimator.Get())
            animator->SetEnabled(false);

    std::map<EnemyView*, int> attacksStarted;
    std::map<EnemyView*, bool> couldAttack;
    for (EnemyView* enemy : enemies)
        couldAttack[enemy] = enemy->CanPerformAttack();
    for (int frame = 0; frame < 60 * kSecondsToPlay; ++frame) {
        game.Step();
        for (EnemyView* enemy : enemies) {
            if (couldAttack[enemy] && !enemy->CanPerformAttack())
                ++attacksStarted[enemy];
            couldAttack[enemy] = enemy->CanPerformAttack();
        }
    }
    int mostAttacks = 0;
    for (const auto& [enemy, count] : attacksStarted)
        mostAttacks = std::max(mostAttacks, count);
    EXPECT_GE(mostAttacks, 2) << "a guard's lock ended without its event and it attacked again";
    EXPECT_EQ(health.blows, 0) << "a blow whose event never came does not land";
    PlayerConcerns::InstallHealth(nullptr);
}

}  // namespace
