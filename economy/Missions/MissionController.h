#pragma once

#include <set>
#include <vector>

#include "economy/Missions/MissionPanelRows.h"
#include "economy/Missions/data/MissionData.h"
#include "economy/data/Currency.h"
#include "economy/data/LootBoxTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "foundation/data/HoplinGameDataKeys.h"

class MissionAsset;
class MissionUIItemView;
class MissionUIPanelView;
class PullObjectView;
class TargetIndicator;
class RepairObjectView;
struct MissionSaveData;
struct WorldData;

// Runs the mission chain: the current missions, the progress the whole game reports through
// CheckAndAddObjective, completion, claiming (reward, world changes, the next mission) and the
// packs a mission keeps at strength. The progress itself lives in the save data's mission records.
class MissionController : public engine::Singleton<MissionController>, public MissionTypes {
    HOPLIN_COMPONENT(MissionController)
public:
    using ConditionType = MissionCompleteCondition::ConditionType;
    using WorldChangeType = MissionData::MissionWorldChangeType;
    using RoomType = MissionData::RoomType;
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    engine::Ref<engine::GameObject> _missionSkipButton;
    // The objects that carry the HUD's mission panel and the mission target indicator; held by
    // object so that this header stays free of the interface's headers.
    engine::Ref<engine::GameObject> _missionUIPanelView;
    engine::Ref<engine::GameObject> _missionIndicator;

    template <class V>
    void Fields(V& v) {
        v("_missionSkipButton", _missionSkipButton);
        v("_missionUIPanelView", _missionUIPanelView);
        v("_missionIndicator", _missionIndicator);
    }

    void Awake() override;
    void OnDestroy() override;

    const std::vector<MissionIDType>& CurrentMissionType() const { return currentMissionTypeList_; }
    const std::vector<MissionData*>& CurrentMissionData() const { return currentMissionData_; }
    bool Initialized() const { return initialized_; }
    MissionUIPanelView* GetMissionUIPanelView() const;
    TargetIndicator* MissionIndicator() const;
    // The panel row of a current mission; null when it has none.
    MissionUIItemView* MissionRow(MissionIDType id) const;

    // After the game scene has loaded and once every room has initialised; safe to repeat.
    void InitializeMissionController();
    void CheckCurrentMissionCompletion();
    void ClaimMissionReward(MissionIDType missionID);
    void ChangeWorld(WorldChangeType worldChangeType, const std::vector<RoomType>* unlockRooms);
    void UpdateMissionUI();

    // Progress reports.
    void CheckAndAddObjective(ConditionType condition);
    void CheckAndAddCondition(LootBoxTypes::LootBoxType lootBox);
    void CheckAndAddObjective(EnemyPackDataIDType packID);
    void CheckAndAddObjective(CurrencyTypes::ItemType collectibleType, bool unload);
    void CheckAndAddObjective(const std::vector<Currency>& currencies, bool unload);
    void CheckAndAddObjective(const Currency& currency);
    void CheckAndAddObjective(const Currency& currency, bool unload);
    void CheckAndAddObjective(PullObjectView& pullObject);
    void CheckAndAddObjective(RepairObjectView& repairObject);
    // Called every walking step: returns at once unless a position objective is current.
    void CheckAndAddObjective(engine::Vector2 position);
    void CheckAndAddObjective(int idint);
    void SetObjective(MissionIDType missionID, int count);
    void CheckAndSetObjective(MissionIDType missionID, int count);

    // Developer skips (MissionSkips.cpp), refused outside a developer build. The steps make the
    // next or the previous mission of the chain the only current one; the jump completes every
    // mission of the chain before the room and makes the room's first mission current.
    struct ChainStep {
        MissionData* row = nullptr;
        MissionIDType id = MissionIDType::End;
    };
    void SetCurrentMissionToNextMission();
    void SetCurrentMissionToPreviousMission();
    ChainStep GetNextMission(MissionIDType missionID);
    ChainStep GetPreviousMission(MissionIDType missionID);
    void MissionCompleteToRoom(RoomType targetRoom);

private:
    struct Current {
        MissionIDType id;
        MissionData* row;
    };

    void ReadCurrentMissions();
    void MoveCurrentMissionTo(const ChainStep& target);
    void StopCurrentMissionPacks();
    std::vector<MissionIDType> MissionChain();
    void ReplaceArchivedMission();
    void CheckStartWorldChange(MissionIDType missionID);
    // Whether the mission's objective is met; nothing when the check must stop (a loot box
    // mission whose rows are missing).
    std::optional<bool> IsMissionMet(MissionIDType id, MissionData& row, MissionSaveData& record);
    bool CounterReached(MissionIDType id, const MissionCompleteCondition& condition);
    bool EarnedEnough(MissionIDType id, const MissionCompleteCondition& condition);
    void AddProgress(MissionIDType id);
    void CompleteMission(MissionIDType id, MissionData& row);
    // Completes the uncompleted current missions the predicate picks.
    template <class Picks>
    void SetCurrentMissionComplete(Picks picks);
    // The panel's notification dot (the rows and the indicator: MissionPanelRows).
    void RefreshPanelNotify();
    std::vector<Current> CurrentMissions() const;
    MissionAsset* Table() const;
    static WorldData* World();
    static void ArmSave();

    std::vector<MissionIDType> currentMissionTypeList_;
    std::vector<MissionData*> currentMissionData_;
    std::vector<const PullObjectView*> pullObjectObjectiveCompletetionList_;
    std::vector<const RepairObjectView*> repairObjectObjectiveCompletetiondList_;
    std::set<MissionIDType> reportedMissingRows_;
    MissionPanelRows panelRows_;
    bool initialized_ = false;
    bool hasPositionObjective_ = false;
};
