/*
 * Tracks how far the game scene has got in starting up and answers how many rooms have finished
 * their initial spawn. Two flags mark separate moments: loading completed, then scene fully ready.
 * With a loading scene they are set from outside through LoadSceneCompleted and
 * SetSceneFullyLoaded; otherwise Start sets both.
 */
#include "world/RoomController.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "foundation/save/SaveGameController.h"
#include "world/RoomView.h"

HOPLIN_REGISTER_COMPONENT(RoomController);

namespace {}  // namespace

template <class V>
void RoomController::Fields(V& v) {
    v("_areaViewList", _areaViewList);
    v("_godModeAvailableRoom", _godModeAvailableRoom);
    v("_initialSpawnPointTransform", _initialSpawnPointTransform);
    v("_worldTransform", _worldTransform);
    v("_mainFurnaceTransform", _mainFurnaceTransform);
    v("_room5DoorTransform", _room5DoorTransform);
    v("_gameTutorialTextTransform", _gameTutorialTextTransform);
    v("_tutorialColliderGameObject", _tutorialColliderGameObject);
    v("_showEnemyPackId", _showEnemyPackId);
    v("_optimizationCheckInterval", _optimizationCheckInterval);
    v("_safeDistance", _safeDistance);
    v("_excludeCheckPackID", _excludeCheckPackID);
}

engine::Json RoomController::WriteFieldsJson() const {
    return engine::WriteRecordJson(*this);
}

void RoomController::ReadFieldsJson(const engine::Json& json, engine::ReadContext& context) {
    engine::ReadRecordJson(json, *this, context);
}

bool RoomController::SetFieldJson(std::string_view name, const engine::Json& value,
                                  engine::ReadContext& context) {
    return engine::SetFieldFromJson(*this, name, value, &context);
}

std::optional<engine::Json> RoomController::GetFieldJson(std::string_view name) const {
    return engine::GetFieldJson(*this, name);
}

// ---------------------------------------------------------------- start-up

void RoomController::Awake() {
    // Nothing is set up on an object that fails to claim the singleton.
    if (!ClaimInstance())
        return;
    // One flag per list entry, so the list must be filled before Awake.
    entityLoadedCheckList_.assign(_areaViewList.size(), false);
}

void RoomController::Start() {
    // isLaunchOnSplashScreen(true) has to be called before Start, or both flags are set at once
    // without waiting for the loading scene.
    if (!isLaunchOnSplashScreen_) {
        // Started without the loading scene: nothing else will say that loading is done.
        LoadSceneCompleted(true);
        sceneIsFullyReady_ = true;
    }
}

void RoomController::LoadSceneCompleted(bool completed) {
    loadSceneCompleted_ = completed;
}

void RoomController::SetSceneFullyLoaded() {
    sceneIsFullyReady_ = true;
}

float RoomController::RoomInitializeProgress() const {
    // Without views there is nothing to wait for; returning early also avoids dividing by zero.
    if (_areaViewList.empty())
        return 1.0f;
    // The casts keep the fraction: 2 of 5 rooms gives 0.4, where integer division would give 0.
    const float fraction =
        static_cast<float>(enemySpawnCompleteRoomList_.size()) / static_cast<float>(_areaViewList.size());
    // Keeps the result at 1 even if more rooms have reported than there are views.
    return std::clamp(fraction, 0.0f, 1.0f);
}

void RoomController::CheckWorldCountDownView(EnemyPackDataIDType /*packId*/) {
    // No count-down labels exist in the world yet.
}
