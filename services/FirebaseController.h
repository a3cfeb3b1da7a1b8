#pragma once

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"

// The analytics controller: events with parameters, per-room analytics records and the user
// id of the save data.
class FirebaseController : public engine::Singleton<FirebaseController> {
    HOPLIN_COMPONENT(FirebaseController)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    // The continuation of the analytics SDK's start-up check, which completes on a worker
    // thread. Safe from any thread: the work that touches the save data is handed to the main
    // thread.
    void OnAnalyticsReady();

    // "game_resetgame" with "old_id" and "new_id".
    void LogResetGame(std::string_view oldId, std::string_view newId);
    // "player_level_up" with "level". Needs no controller in the scene: the event carries
    // nothing of its state.
    static void LogPlayerLevel(int level);
    // The character fell asleep; nothing is reported for it.
    void LogSleepBeamActivated() {}

private:
    // Makes sure the save data has a user id, saves it and asks for its cloud save.
    void EnsureUserId();
};
