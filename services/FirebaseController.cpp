/*
 * Gives the save data a user id and reports game events. The readiness callback only posts work to
 * the main thread; there the privacy check comes first, then an id is made if none is stored, the
 * save is written and a cloud save is requested. The level event also goes to the platform
 * analytics while the services run, whereas the reset event ends in the log.
 */
#include "services/FirebaseController.h"

#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/util/Crypto.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"

HOPLIN_REGISTER_COMPONENT(FirebaseController);

void FirebaseController::OnAnalyticsReady() {
    // The posted task looks the controller up again when it runs, so one that is gone by then is
    // skipped rather than called.
    engine::Ref<FirebaseController> self(this);
    engine::MainThread::Post([self] {
        if (FirebaseController* alive = self.Get()) {
            alive->EnsureUserId();
        }
    });
}

void FirebaseController::EnsureUserId() {
    SaveGameController* save = SaveGameController::Instance();
    if (save == nullptr) {
        Debug::LogWarning("FirebaseController - no save controller to take the user id from");
        return;
    }
    if (!UIPrivacyController::IdentifiersAllowed(save->SaveGameData()))
        return;  // no identifier before the age gate, for a child or after a refusal
    // A reference into the save data: the assignment below changes the very record that SaveGame
    // writes. An id already stored is kept.
    std::string& userId = save->SaveGameData().UserID;
    if (userId.empty()) {
        userId = engine::RandomHexId128();
    }
    // Runs for an existing id too, so each ready signal that passes the checks saves and requests
    // the cloud save again.
    save->SaveGame(false);
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::FirebaseID);
}

void FirebaseController::LogResetGame(std::string_view oldId, std::string_view newId) {
    // Until the analytics SDK is connected, events are only written to the log.
    Debug::Log("Analytics event game_resetgame old_id=" + std::string(oldId) +
               " new_id=" + std::string(newId));
}

void FirebaseController::LogPlayerLevel(int level) {
    Debug::Log("Analytics event player_level_up level=" + std::to_string(level));
    if (platform::Services::IsRunning()) {
        platform::Services::Get().analytics().LogEvent("player_level_up",
                                                       {{"level", static_cast<std::int64_t>(level)}});
    }
}
