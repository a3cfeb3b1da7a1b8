#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/SceneEvent.h"
#include "engine/math/Vector2.h"
#include "foundation/data/HoplinGameDataKeys.h"
#include "world/data/AreaSpawnPointData.h"
#include "world/data/RoomObjective.h"
#include "world/data/RoomSpawnPointTypes.h"
#include "world/data/RoomTypes.h"
#include "world/devices/GateView.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/devices/SwitchView.h"

class GateView;
class RewardPackView;
class EnemyPackView;

// The scene component of one room: its spawn points, gates and objectives. At start it builds
// the room's enemy and reward packs from the tables; once every room has done so it spawns the
// first enemies (with the respawns that fell due while the game was closed) and the uncollected
// reward parts, then respawns enemies on each pack's timer.
class RoomView : public engine::Component, public RoomSpawnPointTypes {
    HOPLIN_COMPONENT(RoomView)
public:
    using RoomType = RoomTypes::RoomType;
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;
    using AreaSpawnPointData = ::AreaSpawnPointData;
    using RoomObjective = ::RoomObjective;

    RoomView();
    ~RoomView() override;

    // Editor-set fields.
    engine::TransformRef _spawnPointContainer;
    std::vector<AreaSpawnPointData> _spawnPointDataList;
    // Put back as they were when the room is reset; the switches are also set up at start.
    std::vector<engine::Ref<RepairObjectView>> _repairObjectList;
    std::vector<engine::Ref<PullObjectView>> _pullObjectViewList;
    std::vector<engine::Ref<SwitchView>> _switchObjectViewList;
    // The first gate is the one the objectives open.
    std::vector<engine::Ref<GateView>> _doorObjectViewList;
    RoomType _roomType = RoomType::Room0;
    std::vector<RoomObjective> _roomObjectivesList;
    engine::SceneEvent OnRoomObjectivesMet;
    engine::SceneEvent OnRoomObjectiveExpired;

    template <class V>
    void Fields(V& v) {
        v("_spawnPointContainer", _spawnPointContainer);
        v("_spawnPointDataList", _spawnPointDataList);
        v("_repairObjectList", _repairObjectList);
        v("_pullObjectViewList", _pullObjectViewList);
        v("_doorObjectViewList", _doorObjectViewList);
        v("_switchObjectViewList", _switchObjectViewList);
        v("_roomType", _roomType);
        v("_roomObjectivesList", _roomObjectivesList);
        v("OnRoomObjectivesMet", OnRoomObjectivesMet);
        v("OnRoomObjectiveExpired", OnRoomObjectiveExpired);
    }

    void Start() override;
    void Update() override;

    RoomType GetRoomType() const { return _roomType; }
    bool RoomIsReady() const { return roomIsReady_; }
    bool RoomDataLoaded() const { return roomDataLoaded_; }
    int MaxInitialEntityToSpawn() const { return maxInitialEntityToSpawn_; }
    int InitializeEntitySpawnedCount() const { return initializeEntitySpawnedCount_; }
    const std::vector<AreaSpawnPointData>& SpawnPointDataList() const { return _spawnPointDataList; }

    // Start-up and spawning.
    void SpawnInitialEntityAndObject();
    void CheckEnemySpawn(bool spawnAll);
    void CheckRewardSpawn(bool spawnAll);
    void SetRoomIsReady(bool ready) { roomIsReady_ = ready; }
    // One enemy of that pack now; nothing when the pack is missing.
    void SpawnEnemy(EnemyPackDataIDType packId);

    // Packs.
    const std::vector<std::unique_ptr<EnemyPackView>>& EnemyPackViewList() const {
        return enemyPackViewList_;
    }
    const std::vector<std::unique_ptr<RewardPackView>>& RewardPackList() const { return rewardPackList_; }
    EnemyPackView* GetEnemyPackView(EnemyPackDataIDType packId) const;
    EnemyPackView* GetHighestValuePack() const;
    float GetRespawnTimeCountDown(EnemyPackDataIDType packId) const;
    void ReloadAllEnemyPack();
    void SetEnemyDeactivate();
    // The room as at a new game: its packs' enemies back in their pool, the packs built again,
    // gates, objectives, repairables, pull blocks and switches reset.
    void ResetRoom();

    // Spawn points: the first point of a type, or none.
    const AreaSpawnPointData* GetAreaSpawnPointData(RoomSpawnPointType type) const;
    // The last point of a type: its transform, and its 2D position ((0, 0) without one).
    engine::Transform* GetSpawnPointTransform(RoomSpawnPointType type) const;
    engine::Vector2 GetSpawnPointVector(RoomSpawnPointType type) const;
    engine::Vector3 GetSpawnPosition(RoomSpawnPointType type) const;

    // Objectives, looked up by label; the goal is checked even when no objective has it.
    void SetCompleteObjective(std::string_view label, int count);
    void CompleteObjective(std::string_view label);
    void AddObjectiveCount(std::string_view label);
    void ReduceObjectiveCount(std::string_view label);
    void ResetObjectiveCompletion(std::string_view label);
    void SetAllObjectiveCompleted();
    bool RoomObjectiveMet() const;
    void CheckRoomConditionGoal();

    // Gates.
    void UnlockGate(RoomType requestRoom, RoomType targetRoom, bool cameraZoom);
    void LockGate(RoomType requestRoom, RoomType targetRoom);
    void LockGate(RoomType targetRoom);
    void UnlockGate(RoomType targetRoom);
    void UnlockGate(bool enableZoom, bool force);
    void SetAllGateActive(bool active);
    // Developer aid: forces open every gate into a room the room controller lets god mode open.
    void UnlockAllGate();
    void UnlockRoom();

private:
    void BuildRewardPacks();
    void ReturnPackEnemies();
    void ResetRoomObjects();
    // Builds the packs (while the room's tutorial is open) and reports the room loaded.
    void LoadEnemyPacks();
    void SetReferencePackIds();
    void InitialEnemyPass();
    void TimedEnemyPass(float deltaTime);
    void InitialSpawnOfPack(EnemyPackView& pack);
    void InitialRewardPass();
    void TimedRewardPass(float deltaTime);
    bool SpawnOneEnemy(EnemyPackView& pack, const AreaSpawnPointData& point, float spawnRangePercentage);
    void SpawnOneReward(RewardPackView& pack, const AreaSpawnPointData& point);
    const AreaSpawnPointData* PointOrLog(RoomSpawnPointType type, const char* what) const;
    RoomObjective* FindObjective(std::string_view label);

    std::vector<std::unique_ptr<EnemyPackView>> enemyPackViewList_;
    std::vector<std::unique_ptr<RewardPackView>> rewardPackList_;
    bool roomIsReady_ = false;
    bool roomDataLoaded_ = false;
    int maxInitialEntityToSpawn_ = 0;
    int initializeEntitySpawnedCount_ = 0;
};
