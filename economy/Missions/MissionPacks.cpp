/*
 * Spawns, clears and arms the enemy packs that missions use, finding them through the room
 * controller at each call. KeepPacksAtStrength tops packs up and may show the first one to the
 * player, while EnableMissionDrops and CancelMissionDrops share DropPacks to decide which packs
 * carry a mission's item. Nothing is remembered here; the one lasting mark is the camera flag in
 * the mission's save record.
 */
#include "economy/Missions/MissionPacks.h"

#include "devtools/logging/RequireInstance.h"
#include "economy/data/MissionSaveData.h"
#include "entities/EnemyPackView.h"
#include "player/CameraController.h"
#include "world/rooms/RoomController.h"

namespace MissionPacks {

namespace {

constexpr float kFocusDuration = 2.5f;
constexpr float kReturnDuration = 1.5f;
constexpr float kFocusVerticalOffset = 15.0f;

// A request is ignored while the camera already focuses on something.
void FocusCameraOn(engine::Transform& target) {
    if (CameraController* camera = RequireInstance<CameraController>("the camera's look at a mission pack")) {
        camera->StartCameraFocusFollowAndReturn(&target, CameraTypes::CameraZoomTarget::Player_Inactive,
                                                kFocusDuration, kReturnDuration, 0.0f, true, true, 0.0f,
                                                kFocusVerticalOffset, engine::Ease::InOutSine);
    }
}

}  // namespace

bool KeepPacksAtStrength(const std::vector<EnemyPackDataIDType>& packs, MissionSaveData* record) {
    RoomController* rooms = RoomController::Instance();
    if (!rooms) {
        return false;
    }
    bool spawnedAny = false;
    for (const EnemyPackDataIDType packId : packs) {
        EnemyPackView* pack = rooms->FindPackView(packId);
        if (!pack) {
            continue;
        }
        bool spawnedHere = false;
        // The shortage is worked out once, so the loop always ends: a pack of 5 with 3 alive gets
        // 2 spawns, and a full or overfull pack gives 0 or less and none.
        for (int missing = pack->NumberOfEnemies - pack->CurrentNumberOfEnemies(); missing > 0; --missing) {
            rooms->SpawnEnemy(packId);
            spawnedHere = true;
        }
        spawnedAny = spawnedAny || spawnedHere;
        // The flag is set only when there is an enemy to look at, so a pack whose list is still
        // empty leaves the look for a later pack or call. Once set, it keeps further packs in this
        // same loop from asking for the camera. Without a record there is no camera move.
        if (spawnedHere && record && !record->CinematicCameraPlayed) {
            const std::vector<engine::Transform*> enemies = pack->GetAllActiveEnemyTransformList();
            if (!enemies.empty() && enemies.front()) {
                record->CinematicCameraPlayed = true;
                FocusCameraOn(*enemies.front());
            }
        }
    }
    return spawnedAny;
}

void ClearPacks(const std::vector<EnemyPackDataIDType>& packs) {
    RoomController* rooms = RoomController::Instance();
    if (!rooms) {
        return;
    }
    for (const EnemyPackDataIDType packId : packs) {
        if (EnemyPackView* pack = rooms->FindPackView(packId)) {
            // Cancelled before the despawn, so no enemy is removed while its pack still has the
            // mission drop set.
            pack->CancelMissionDrop();
            pack->DespawnAllEnemy();
        }
    }
}

namespace {

// The packs a collect mission's item drops from: the elite packs of the progression room for the
// elite backpack, otherwise the listed packs the rooms hold.
std::vector<EnemyPackView*> DropPacks(const MissionCompleteCondition& condition) {
    std::vector<EnemyPackView*> packs;
    RoomController* rooms = RoomController::Instance();
    if (!rooms) {
        return packs;
    }
    if (condition.ConditionParts == CurrencyTypes::ItemType::MissionEliteBackpack) {
        return rooms->FindElitePackViewForCurrentProgression();
    }
    for (const MissionCompleteCondition::EnemyPackDataIDType packId : condition.ConditionEnemyIDList) {
        if (EnemyPackView* pack = rooms->FindPackView(packId)) {
            packs.push_back(pack);
        }
    }
    return packs;
}

}  // namespace

void EnableMissionDrops(const MissionCompleteCondition& condition, MissionTypes::MissionIDType missionID) {
    constexpr int kPartsPerDrop = 1;
    for (EnemyPackView* pack : DropPacks(condition)) {
        // The elite list comes unfiltered from the room controller, unlike the listed packs, which
        // DropPacks has already checked for null.
        if (pack) {
            pack->EnableMissionDrop(condition.ConditionParts, missionID, kPartsPerDrop);
        }
    }
}

void CancelMissionDrops(const MissionCompleteCondition& condition) {
    for (EnemyPackView* pack : DropPacks(condition)) {
        if (pack) {
            pack->CancelMissionDrop();
        }
    }
    // Elite drops do not come from ConditionEnemyIDList, so that list is left alone for the elite
    // backpack.
    if (condition.SpawnOnMission &&
        condition.ConditionParts != CurrencyTypes::ItemType::MissionEliteBackpack) {
        ClearPacks(condition.ConditionEnemyIDList);
    }
}

}  // namespace MissionPacks
