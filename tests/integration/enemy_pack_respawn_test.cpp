// The default world's packs over play and restarts: a kill is refilled on the pack's timer,
// the saved records catch up the respawns that fell due while the game was closed, and the
// second room's label counts down to its elite's return.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/WallClock.h"
#include "entities/EnemyPackView.h"
#include "entities/WorldCountDownUIView.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/save/SaveGameController.h"
#include "support/RealGame.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/PackCatchUp.h"
#include "world/spawning/SpawnController.h"

namespace {

using PackId = HoplinGameDataKeys::EnemyPackDataIDType;
constexpr std::int64_t kFirstDay = 1'800'000'000;
// A first-room-after-the-tutorial pack of 3 with a 25 s rate, and the second room's elite
// (one enemy, 300 s), which the room's count-down label watches.
constexpr PackId kPack = PackId::R1ID0;
constexpr PackId kElite = PackId::R2ID7;

class EnemyPackRespawn : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WallClock::SetFake(kFirstDay);
        Start();
        CompleteFirstRoomTutorial();
        Restart();
    }
    void TearDown() override {
        Stop();
        engine::WallClock::ClearFake();
    }

    void Start() {
        ASSERT_TRUE(game_.Start()) << game_.app().StatusLine();
        game_.StepSeconds(3.0f);  // past the label's first look at the records
    }
    void Stop() { game_.Stop(); }
    void Restart() {
        Stop();
        Start();
    }
    void StepSeconds(float seconds) { game_.StepSeconds(seconds); }

    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->Tutorial().SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

    int StatusEnemies() const {
        const std::string enemies = game_.StatusField("enemies");
        EXPECT_FALSE(enemies.empty());
        return enemies.empty() ? -1 : std::stoi(enemies);
    }

    static EnemyPackView& Pack(PackId id) {
        EnemyPackView* pack = RoomController::Instance()->GetEnemyPack(id);
        EXPECT_NE(pack, nullptr);
        return *pack;
    }

    // An enemy's death as the pack sees it: its body goes back to its pool and leaves the pack.
    static void KillOne(PackId id) {
        EnemyPackView& pack = Pack(id);
        for (const engine::Ref<engine::GameObject>& body : pack.Bodies()) {
            if (body && body->ActiveInHierarchy()) {
                engine::GameObject& victim = *body;
                SpawnController::Instance()->DespawnEntity(pack.BehaviourType, victim);
                pack.RemoveEnemy(victim);
                return;
            }
        }
        ADD_FAILURE() << "no live enemy to kill";
    }

    static const EnemyPackSaveData& Record(PackId id) {
        const EnemyPackSaveData* record = PackCatchUp::SavedRecordOf(id);
        EXPECT_NE(record, nullptr);
        static const EnemyPackSaveData none;
        return record ? *record : none;
    }

    static WorldCountDownUIView& Label() {
        WorldCountDownUIView* label = RoomController::Instance()->_room2RewardCountDownView.Get();
        EXPECT_NE(label, nullptr);
        return *label;
    }

    static std::string LabelText() { return Label()._countDownText->GetText(); }
    static bool LabelShown() { return Label()._rootGameObject->ActiveSelf(); }

    engine::test::RealGame game_{"hoplin-pack-respawn"};
};

TEST_F(EnemyPackRespawn, AKillIsRefilledOnThePacksTimerAndTheRecordFollows) {
    EnemyPackView& pack = Pack(kPack);
    const int size = pack.NumberOfEnemies;
    ASSERT_EQ(pack.CurrentNumberOfEnemies(), size);
    const int everyone = StatusEnemies();
    ASSERT_GT(everyone, size);

    KillOne(kPack);
    EXPECT_EQ(StatusEnemies(), everyone - 1);
    EXPECT_EQ(Record(kPack).CurrentNumberOfEnemies, size - 1);
    EXPECT_EQ(Record(kPack).NextSpawnTime, kFirstDay + pack.SpawnRate);

    StepSeconds(static_cast<float>(pack.SpawnRate) - 1.0f);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), size - 1) << "not before its rate";
    StepSeconds(1.5f);
    EXPECT_EQ(pack.CurrentNumberOfEnemies(), size);
    EXPECT_EQ(StatusEnemies(), everyone);
    EXPECT_EQ(Record(kPack).CurrentNumberOfEnemies, size) << "the spawn is saved too";
}

TEST_F(EnemyPackRespawn, ARestartCatchesUpTheRespawnsThatFellDueWhileTheGameWasClosed) {
    const int size = Pack(kPack).NumberOfEnemies;
    const int rate = Pack(kPack).SpawnRate;
    const int everyone = StatusEnemies();
    KillOne(kPack);
    KillOne(kPack);
    ASSERT_EQ(Record(kPack).CurrentNumberOfEnemies, size - 2);

    // Closed until two whole rates after the saved next respawn: two respawns are caught up.
    Stop();
    engine::WallClock::AdvanceFake(3.0 * rate + 5.0);
    Start();
    EXPECT_EQ(Pack(kPack).CurrentNumberOfEnemies(), size);
    EXPECT_EQ(StatusEnemies(), everyone);

    // Closed for less than a rate: the pack waits out the rest of its timer.
    KillOne(kPack);
    KillOne(kPack);
    const std::int64_t killedAt = engine::WallClock::UtcNowSeconds();
    Stop();
    engine::WallClock::AdvanceFake(rate - 10.0);
    Start();
    EXPECT_EQ(Pack(kPack).CurrentNumberOfEnemies(), size - 2);
    EXPECT_EQ(Record(kPack).NextSpawnTime, killedAt + rate);
    StepSeconds(8.0f);
    EXPECT_EQ(Pack(kPack).CurrentNumberOfEnemies(), size - 1) << "the saved timer ran on";
}

TEST_F(EnemyPackRespawn, TheSecondRoomsLabelCountsDownToItsElitesReturnAcrossARestart) {
    EXPECT_FALSE(LabelShown()) << "the elite is there";
    KillOne(kElite);
    const int rate = Pack(kElite).SpawnRate;
    StepSeconds(0.1f);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(LabelText(), "05:00");
    ASSERT_EQ(rate, 300);

    Stop();
    engine::WallClock::AdvanceFake(100.0);
    Start();
    EXPECT_EQ(Pack(kElite).CurrentNumberOfEnemies(), 0);
    EXPECT_TRUE(LabelShown());
    EXPECT_EQ(LabelText(), "03:20");

    // Closed until a whole rate after the saved respawn time: the elite is caught up.
    Stop();
    engine::WallClock::AdvanceFake(200.0 + rate);
    Start();
    EXPECT_EQ(Pack(kElite).CurrentNumberOfEnemies(), 1);
    EXPECT_FALSE(LabelShown());
}

}  // namespace
