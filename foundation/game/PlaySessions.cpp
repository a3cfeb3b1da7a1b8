// The play, room, mission and sleep sessions of GameController.
#include <algorithm>
#include <optional>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionAsset.h"
#include "engine/core/Time.h"
#include "foundation/assets/AssetController.h"
#include "foundation/game/GameController.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"

namespace {

FirebaseController* Analytics(const char* what) {
    return RequireInstance<FirebaseController>(what);
}

SaveGameData* SaveData() {
    SaveGameController* save = SaveGameController::Instance();
    return save ? &save->SaveGameData() : nullptr;
}

// The room of the mission's row in the mission table; none for a mission the table lacks,
// which stops the callers before anything is counted.
std::optional<RoomTypes::RoomType> MissionRoomOf(MissionTypes::MissionIDType mission) {
    const AssetController* assets = AssetController::Instance();
    const MissionAsset* table = assets ? assets->MissionAsset() : nullptr;
    const MissionData* row = table ? table->GetMissionData(mission) : nullptr;
    if (!row) {
        return std::nullopt;
    }
    return row->MissionRoom;
}

}  // namespace

// The frame clock's unscaled seconds: they only grow, so a clock set back while the game runs
// can never make a session negative, and a pause of the time scale still counts as play.
double GameController::SessionClockSeconds() {
    return engine::Time::RealtimeSinceStartup();
}

// A clock set back during the session counts as no time played, never as time taken back.
double GameController::SecondsSince(double startSeconds) {
    return std::max(SessionClockSeconds() - startSeconds, 0.0);
}

void GameController::StartPlaySession() {
    _sessionStartTime = SessionClockSeconds();
    playSessionRunning_ = true;
    StartRoomPlaySession();
    StartMissionPlaySession();
}

void GameController::EndPlaySession() {
    // A quit right after a pause (the usual way an app is closed) must not count the paused-out
    // interval a second time.
    if (!playSessionRunning_) {
        return;
    }
    playSessionRunning_ = false;
    const double seconds = SecondsSince(_sessionStartTime);
    if (SaveGameData* data = SaveData()) {
        data->TotalPlayTime += seconds;
        SaveGameController::RequestSave(false);
    }
    Debug::Log("[Play Session] " + std::to_string(seconds) + " s");
    if (FirebaseController* analytics = Analytics("the play session's analytics event"))
        analytics->LogGamePlayTime(static_cast<float>(seconds));
    EndRoomPlaySession();
    EndMissionPlaySession();
}

void GameController::StartRoomPlaySession() {
    _roomSessionStartTime = SessionClockSeconds();
}

void GameController::EndRoomPlaySession() {
    if (SaveGameData* data = SaveData()) {
        data->CurrentRoomPlayTime += SecondsSince(_roomSessionStartTime);
        SaveGameController::RequestSave(false);
    }
}

void GameController::StartMissionPlaySession() {
    _missionSessionStartTime = SessionClockSeconds();
}

void GameController::EndMissionPlaySession() {
    if (SaveGameData* data = SaveData()) {
        data->CurrentMissionPlayTime += SecondsSince(_missionSessionStartTime);
        SaveGameController::RequestSave(false);
    }
}

void GameController::CheckCompleteRoomPlaySession(MissionIDType completedMissionID, RoomType completedRoom) {
    RoomType room = completedRoom;
    if (completedMissionID != MissionIDType::None) {
        const std::optional<RoomType> missionRoom = MissionRoomOf(completedMissionID);
        if (!missionRoom) {
            Debug::LogWarning("[Play Session] No mission row for mission " +
                              std::to_string(static_cast<int>(completedMissionID)));
            return;
        }
        room = *missionRoom;
    } else if (completedRoom == RoomType::None) {
        return;
    }
    SaveGameData* data = SaveData();
    if (!data) {
        return;
    }
    data->WorldData.GetRoomData(room);
    data->CurrentRoomPlayTime += SecondsSince(_roomSessionStartTime);
    SaveGameController::RequestSave(false);
    Debug::Log("[Play Session] Room " + std::to_string(static_cast<int>(room)) + " completed in " +
               std::to_string(data->CurrentRoomPlayTime) + " s");
    if (FirebaseController* analytics = Analytics("the room's analytics event"))
        analytics->LogRoom(data->WorldData.GetRoomData(room), data->CurrentRoomPlayTime);
    data->CurrentRoomPlayTime = 0.0;
}

double GameController::GetCurrentRoomPlaySession() const {
    const SaveGameController* save = SaveGameController::Instance();
    const double stored = save ? save->SaveGameData().CurrentRoomPlayTime : 0.0;
    return stored + SecondsSince(_roomSessionStartTime);
}

void GameController::CompleteMissionPlaySession(MissionIDType missionID) {
    if (!MissionRoomOf(missionID)) {
        Debug::LogWarning("[Play Session] No mission row for mission " +
                          std::to_string(static_cast<int>(missionID)));
        return;
    }
    SaveGameData* data = SaveData();
    if (!data) {
        return;
    }
    data->CurrentMissionPlayTime += SecondsSince(_missionSessionStartTime);
    SaveGameController::RequestSave(false);
    if (FirebaseController* analytics = Analytics("the mission's analytics event"))
        analytics->LogMission(missionID, *MissionRoomOf(missionID), data->CurrentMissionPlayTime);
    data->CurrentMissionPlayTime = 0.0;
}

void GameController::StartSleepSession() {
    _sleepSessionStartTime = SessionClockSeconds();
}

void GameController::EndSleepSession() {
    Debug::Log("[Sleep Session] " + std::to_string(SecondsSince(_sleepSessionStartTime)) + " s");
    if (FirebaseController* analytics = Analytics("the sleep session's analytics event"))
        analytics->LogSleepBeam(static_cast<float>(SecondsSince(_sleepSessionStartTime)));
}
