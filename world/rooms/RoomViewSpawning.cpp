// The room view's packs: building them from the tables, the initial spawn with the catch-up of
// respawns missed while the game was closed, the reward pieces, and the timed respawns.

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/util/WallClock.h"
#include "entities/Enemy/EnemyStatusField.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"
#include "world/spawning/PackCatchUp.h"
#include "world/spawning/RewardPackView.h"
#include "world/spawning/SpawnController.h"

namespace {

// Null without an asset controller. The pack builders then add nothing, so the room simply has no
// packs.
const HoplinGameDataAsset* GameData() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->HoplinGameDataAsset : nullptr;
}

bool RewardCollected(HoplinGameDataKeys::IDType packId) {
    const WorldData* world = SaveGameController::SavedWorld();
    // Without a save nothing counts as collected, so the reward pieces are spawned.
    if (!world)
        return false;
    const auto& collected = world->RewardPackCollectedID;
    return std::find(collected.begin(), collected.end(), packId) != collected.end();
}

// Writes the pack's current enemy count with its full SpawnRate, not the running NextSpawnTimer.
// It has to be called after the new enemy has joined the pack, or the count is one short.
void SavePackRecord(const EnemyPackView& pack) {
    if (WorldData* world = SaveGameController::SavedWorld())
        world->SaveEnemyPackSaveData(pack.PackId, pack.CurrentNumberOfEnemies(),
                                     static_cast<float>(pack.SpawnRate));
}

}  // namespace

// ---------------------------------------------------------------- building

void RoomView::BuildRewardPacks() {
    // Cleared before the data is tested, so the list ends up empty, not stale, when there is no
    // game data.
    rewardPackList_.clear();
    const HoplinGameDataAsset* data = GameData();
    if (!data)
        return;
    for (const RewardPackData* row : data->GetRewardPackDataList(_roomType))
        rewardPackList_.push_back(std::make_unique<RewardPackView>(*row, data->GetRewardPackID(*row)));
}

void RoomView::LoadEnemyPacks() {
    RegisterEnemyStatusField();
    WorldData* world = SaveGameController::SavedWorld();
    // No save counts as an open tutorial, so a new game builds its packs. Once the tutorial is
    // completed the block is skipped and the pack list stays as it was.
    const bool tutorialOpen = !world || !world->GetTutorialData(_roomType).TutorialCompleted;
    if (tutorialOpen) {
        // Clearing destroys the pack views. Pointers from GetEnemyPackView or GetHighestValuePack
        // end here, and ResetRoom has to despawn the enemies before this runs.
        enemyPackViewList_.clear();
        if (const HoplinGameDataAsset* data = GameData()) {
            for (const EnemyPackData* row : data->GetEnemyPackDataList(_roomType))
                enemyPackViewList_.push_back(std::make_unique<EnemyPackView>(*row));
        }
        // Needs the whole list, since an elite pack may stand before the normal pack it refers to.
        SetReferencePackIds();
        for (const auto& pack : enemyPackViewList_) {
            // Adds the saved count, held between 0 and the pack's size: with a size of 5, a record
            // of 7 adds 5 and a record of -2 adds 0. The inner max keeps the upper bound from
            // falling below 0, because std::clamp is undefined when its bounds cross. A pack
            // without a record adds nothing.
            if (const EnemyPackSaveData* record = PackCatchUp::SavedRecordOf(pack->PackId))
                maxInitialEntityToSpawn_ +=
                    std::clamp(record->CurrentNumberOfEnemies, 0, std::max(pack->NumberOfEnemies, 0));
        }
    }
    // Stands outside the tutorial block, so a room that builds no packs still reports itself
    // loaded.
    if (RoomController* rooms = RequireInstance<RoomController>("counting the room's built packs"))
        rooms->SetRoomLoaded(*this);
}

// A pack refers to itself by default. An elite pack takes the id of the first normal pack with the
// same behaviour type, and keeps its own id if there is none.
void RoomView::SetReferencePackIds() {
    for (const auto& pack : enemyPackViewList_) {
        pack->ReferencePackId = pack->PackId;
        if (pack->Appearance != EnemyPackView::AppearanceType::Elite)
            continue;
        const auto normal =
            std::find_if(enemyPackViewList_.begin(), enemyPackViewList_.end(), [&](const auto& other) {
                return other->BehaviourType == pack->BehaviourType &&
                       other->Appearance == EnemyPackView::AppearanceType::Normal;
            });
        if (normal != enemyPackViewList_.end())
            pack->ReferencePackId = (*normal)->PackId;
    }
}

// ---------------------------------------------------------------- packs

EnemyPackView* RoomView::GetEnemyPackView(EnemyPackDataIDType packId) const {
    const auto found = std::find_if(enemyPackViewList_.begin(), enemyPackViewList_.end(),
                                    [packId](const auto& pack) { return pack->PackId == packId; });
    return found == enemyPackViewList_.end() ? nullptr : found->get();
}

float RoomView::GetRespawnTimeCountDown(EnemyPackDataIDType packId) const {
    const EnemyPackView* pack = GetEnemyPackView(packId);
    // A missing pack gives 0, the same value as a timer that has run out.
    return pack ? pack->NextSpawnTimer : 0.0f;
}

EnemyPackView* RoomView::GetHighestValuePack() const {
    EnemyPackView* best = nullptr;
    float bestValue = 0.0f;
    for (const auto& pack : enemyPackViewList_) {
        const float value = pack->GetPackCurrentValue();
        // The first pack is taken whatever its value, even 0 or less. After that a strict
        // comparison keeps the earlier pack on a tie: values 3, 5, 5 give the second pack. With no
        // packs the result is null.
        if (!best || value > bestValue) {
            best = pack.get();
            bestValue = value;
        }
    }
    return best;
}

void RoomView::ReloadAllEnemyPack() {
    for (const auto& pack : enemyPackViewList_)
        pack->ReloadPack();
}

void RoomView::SetEnemyDeactivate() {
    for (const auto& pack : enemyPackViewList_) {
        for (const engine::Ref<EnemyView>& enemy : pack->EnemyViewList()) {
            if (enemy)
                enemy->SetDeActivate();
        }
    }
}

// ---------------------------------------------------------------- spawning

void RoomView::SpawnInitialEntityAndObject() {
    // The enemy pass also marks the room ready and reports to the controller, so both happen
    // before the reward pieces are placed.
    InitialEnemyPass();
    InitialRewardPass();
}

// With false this hands the frame's time to the packs, as Update does once the room is ready.
// Doing both in one frame would give the packs the same time twice.
void RoomView::CheckEnemySpawn(bool spawnAll) {
    if (spawnAll)
        InitialEnemyPass();
    else
        TimedEnemyPass(engine::Time::DeltaTime());
}

// Update drives the enemy timers alone, so the reward timers move when this is called with false.
void RoomView::CheckRewardSpawn(bool spawnAll) {
    if (spawnAll)
        InitialRewardPass();
    else
        TimedRewardPass(engine::Time::DeltaTime());
}

void RoomView::Update() {
    // The timers wait for the initial pass, which may set NextSpawnTimer from the save; running
    // them earlier would work on values about to be replaced.
    if (roomIsReady_)
        TimedEnemyPass(engine::Time::DeltaTime());
}

// True means a body was placed and added to the pack, and TimedEnemyPass saves on that result.
// False means there was no spawn controller or it gave no object, and the pack is unchanged.
bool RoomView::SpawnOneEnemy(EnemyPackView& pack, const AreaSpawnPointData& point,
                             float spawnRangePercentage) {
    SpawnController* spawner = SpawnController::Instance();
    engine::GameObject* body =
        spawner ? spawner->SpawnEntityWithoutInitialize(pack.BehaviourType, point, spawnRangePercentage)
                : nullptr;
    if (!body)
        return false;
    pack.AddEnemy(*body);
    if (EnemyView* enemy = body->GetComponent<EnemyView>())
        enemy->InitializeEnemy(pack, *pack.PackData);
    return true;
}

void RoomView::InitialEnemyPass() {
    for (const auto& pack : enemyPackViewList_)
        InitialSpawnOfPack(*pack);
    // Set whatever the packs managed to spawn, so a room with no packs, or with spawn points
    // missing, still becomes ready and reports its progress.
    roomIsReady_ = true;
    if (RoomController* rooms = RequireInstance<RoomController>("reporting the room's initial spawn"))
        rooms->UpdateRoomInitializeProgress(_roomType);
}

void RoomView::InitialSpawnOfPack(EnemyPackView& pack) {
    const EnemyPackData& row = *pack.PackData;
    const AreaSpawnPointData* point =
        PointOrLog(row.UseDestinationPoint ? row.DestinationPoint : pack.SpawnpointType, "enemy pack");
    if (!point)
        return;
    // Works out from the pack's size, its spawn rate, its saved record and the current UTC time
    // how many enemies should stand now and, if known, when the next one is due.
    const PackCatchUp start =
        PackCatchUp::Compute(pack.NumberOfEnemies, row.SpawnRate, PackCatchUp::SavedRecordOf(pack.PackId),
                             engine::WallClock::UtcNowSeconds());
    if (start.HasNextSpawnTimer)
        pack.NextSpawnTimer = start.NextSpawnTimer;
    for (int i = 0; i < start.EnemiesToSpawn; ++i) {
        // A spawn rate of -1 keeps a pack out of both the initial and the timed spawns; SpawnEnemy
        // can still add to it.
        if (pack.SpawnRate != -1)
            SpawnOneEnemy(pack, *point, row.EnemyBehaviourData.SpawnRange);
        // Counts planned enemies, not placed ones: with 3 to spawn and a spawn rate of -1 the
        // count still rises by 3. Progress measured by it therefore does not stall on a body that
        // was not placed.
        ++initializeEntitySpawnedCount_;
    }
    if (start.CaughtUp) {
        // The rewritten record puts the next respawn one spawn rate ahead; the timer agrees.
        pack.NextSpawnTimer = static_cast<float>(row.SpawnRate);
        // Written after the loop so the count includes the enemies just spawned. Without a
        // catch-up the saved record is left alone.
        if (WorldData* world = SaveGameController::SavedWorld())
            world->SaveEnemyPackSaveData(pack.PackId, pack.CurrentNumberOfEnemies(),
                                         static_cast<float>(row.SpawnRate));
    }
}

// Respawns use the pack's own spawn point even when the initial spawn went to the destination
// point.
void RoomView::TimedEnemyPass(float deltaTime) {
    for (const auto& pack : enemyPackViewList_) {
        const AreaSpawnPointData* point = GetAreaSpawnPointData(pack->SpawnpointType);
        // CheckSpawn must stay last: a pack without a point, or with a rate of -1, is skipped
        // before its timer is given any time.
        if (!point || pack->SpawnRate == -1 || !pack->CheckSpawn(deltaTime))
            continue;
        const float range =
            pack->PackData->UseDestinationPoint ? -1.0f : pack->PackData->EnemyBehaviourData.SpawnRange;
        // Saved on success alone, so a failed spawn does not write a record for an enemy that
        // never appeared.
        if (SpawnOneEnemy(*pack, *point, range))
            SavePackRecord(*pack);
    }
}

// Does not look at the spawn rate or the timer and writes no record, so the pack's timed respawns
// go on as before.
void RoomView::SpawnEnemy(EnemyPackDataIDType packId) {
    EnemyPackView* pack = GetEnemyPackView(packId);
    if (!pack)
        return;
    const EnemyPackData& row = *pack->PackData;
    const AreaSpawnPointData* point =
        PointOrLog(row.UseDestinationPoint ? row.DestinationPoint : pack->SpawnpointType, "enemy");
    if (point)
        SpawnOneEnemy(*pack, *point, row.UseDestinationPoint ? -1.0f : row.EnemyBehaviourData.SpawnRange);
}

void RoomView::SpawnOneReward(RewardPackView& pack, const AreaSpawnPointData& point) {
    SpawnController* spawner = SpawnController::Instance();
    engine::GameObject* piece =
        spawner ? spawner->SpawnObject(WorldTypes::ObjectType::PartsCollectable, point) : nullptr;
    if (!piece)
        return;
    if (PartsCollectableView* view = piece->GetComponent<PartsCollectableView>())
        pack.AddReward(*view, *piece);
}

void RoomView::InitialRewardPass() {
    for (const auto& pack : rewardPackList_) {
        const AreaSpawnPointData* point = PointOrLog(pack->SpawnpointType, "reward pack");
        // A collected pack is skipped as a whole, never in part. The point is looked up first, so
        // a missing point is logged for collected packs too.
        if (!point || RewardCollected(pack->PackId))
            continue;
        for (int i = 0; i < pack->NumberOfReward; ++i)
            SpawnOneReward(*pack, *point);
    }
}

void RoomView::TimedRewardPass(float deltaTime) {
    for (const auto& pack : rewardPackList_) {
        const AreaSpawnPointData* point = GetAreaSpawnPointData(pack->SpawnpointType);
        // The point is tested first, so a pack without one does not advance its timer.
        if (point && pack->CheckSpawn(deltaTime))
            SpawnOneReward(*pack, *point);
    }
}
