/*
 * Runs the game scene's start-up and answers look-ups of rooms and their spawn points. Awake
 * cleans the view list and lets the concerns collect what they need; Start sets up sound, HUD,
 * disco look and saved unlocks. The room views report in two rounds: SetRoomLoaded leads to the
 * initial spawn of all of them, and UpdateRoomInitializeProgress then counts the finished spawns
 * and passes the fraction to the loading scene. Without a loading scene, Start takes over the
 * closing steps itself.
 */
#include "world/rooms/RoomController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "foundation/audio/AudioController.h"
#include "foundation/loading/LoadSceneController.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"
#include "world/rooms/RoomControllerStatusFields.h"

HOPLIN_REGISTER_COMPONENT(RoomController);

HOPLIN_METHODS(RoomController) {
    m.Add("SkipTutorial", &RoomController::SkipTutorial);
    m.Add("ShowTutorialText", &RoomController::ShowTutorialText);
    m.Add("HideTutorialText", &RoomController::HideTutorialText);
    m.Add("HideAllTutorialText", &RoomController::HideAllTutorialText);
    m.Add("SetSceneFullyLoaded", &RoomController::SetSceneFullyLoaded);
    m.Add("OnClickStartDiscoParty", &RoomController::OnClickStartDiscoParty);
    m.Add("OnTapWarning", &RoomController::OnTapWarning);
    m.Add("TempHideDiscoBuff", &RoomController::TempHideDiscoBuff);
}

namespace {

// One decimal, as in "66.7".
std::string PercentText(float fraction) {
    // Expects a fraction of 0..1, whose longest text, "100.0", fits well within the buffer.
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fraction) * 100.0);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- start-up

void RoomController::Awake() {
    // A controller that fails to become the instance stops here, so it neither registers status
    // fields nor collects anything.
    if (!ClaimInstance())
        return;
    RegisterRoomControllerStatusFields();
    // Must come before Prepare, which takes the list's size: of 10 entries with one duplicate, 9
    // views are left to wait for. Counting the dropped one would mean waiting for a report that
    // SetRoomLoaded refuses.
    DropDuplicateRoomViews();
    disco_.CollectDiscoDevices();
    objects_.CollectRoomObjects();
    loading_.Prepare(_areaViewList.size());
    tutorial_.CollectTexts();
}

void RoomController::DropDuplicateRoomViews() {
    std::vector<engine::Ref<RoomView>> kept;
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (!view) {
            Debug::LogError("The room controller's view list has an empty entry; it is left out");
            continue;
        }
        // The first view of a room type wins. Empty entries never get into kept, so other needs no
        // check before it is dereferenced.
        const bool duplicate = std::any_of(kept.begin(), kept.end(), [&](const engine::Ref<RoomView>& other) {
            return other->GetRoomType() == view->GetRoomType();
        });
        if (duplicate) {
            Debug::LogError("Two room views of " + std::string(engine::EnumName(view->GetRoomType())) + "; " +
                            view->gameObject().Name() + " is left out");
            continue;
        }
        kept.push_back(view);
    }
    _areaViewList = std::move(kept);
}

void RoomController::Start() {
    if (AudioController* audio = RequireInstance<AudioController>("the game scene's normal volumes"))
        audio->SetAudioToNormalValue();
    // A living loading controller shows that the game came through the loading scene. The answer
    // is stored because that controller may be gone when it is asked for later.
    loading_.SetLaunchedOnSplashScreen(LoadSceneController::Instance() != nullptr);
    disco_.TempHideDiscoBuff();
    tutorial_.HideAllTutorialText();
    if (!tutorial_.IsTutorialCompleted()) {
        hud_.ShowTutorialHud();
    } else {
        if (RoomView* first = GetRoomView(RoomType::Room0))
            first->SetAllObjectiveCompleted();
        // The look is the material's, which outlives the scene: an earlier game scene of this
        // run may have left it at night.
        disco_.SwitchTilesToDayAtOnce();
    }
    // Runs again when the last room has finished its initial spawn, so restoring has to tolerate
    // repeats.
    unlocks_.RestoreUnlockedRooms();
    if (DiscoBallView* ball = _discoBallView.Get())
        ball->EnableDisco(true);
    if (!loading_.LaunchedOnSplashScreen())
        StartWithoutLoadingScene();
}

void RoomController::StartWithoutLoadingScene() {
    // Nothing else will show the privacy step or say that loading is done.
    if (UIPrivacyController* privacy =
            RequireInstance<UIPrivacyController>("the privacy step of a direct start"))
        privacy->DisplayPrivacy();
    if (RemoteConfigController* remote = RequireInstance<RemoteConfigController>(
            "telling the remote configuration the player is in the game"))
        remote->SetPlayerInGame(true);
    // Keeps the order the loading scene uses: completion first, which checks the tutorial and
    // starts the missions, then readiness.
    LoadSceneCompleted(true);
    loading_.SetSceneFullyReady();
    tutorial_.OfferHelpToNewPlayer();
}

void RoomController::LoadSceneCompleted(bool completed) {
    loading_.SetLoadSceneCompleted(completed);
    // Passing false only records the flag; the tutorial and the missions are left alone.
    if (completed) {
        tutorial_.CheckTutorialStatus();
        InitializeMissions();
    }
}

// Reached from LoadSceneCompleted(true) and again from the final progress report, so the mission
// controller can be asked to initialize more than once.
void RoomController::InitializeMissions() {
    if (MissionController* missions = RequireInstance<MissionController>("the missions' start"))
        missions->InitializeMissionController();
}

void RoomController::SetSceneFullyLoaded() {
    // StartWithoutLoadingScene ends with the same two steps; a change to one path usually belongs
    // in the other.
    loading_.SetSceneFullyReady();
    tutorial_.OfferHelpToNewPlayer();
}

void RoomController::SetRoomLoaded(RoomView& view) {
    // Compares addresses, not room types: a duplicate view dropped in Awake may still report, and
    // matching by type would mark the kept view as loaded before it is.
    const auto found = std::find_if(_areaViewList.begin(), _areaViewList.end(),
                                    [&](const engine::Ref<RoomView>& entry) { return entry.Get() == &view; });
    if (found == _areaViewList.end()) {
        Debug::LogError("Room view " + view.gameObject().Name() +
                        " is not in the room controller's list; it neither spawns nor counts");
        return;
    }
    // The view's position in the list is its loading slot, so the list must not be reordered once
    // reports can arrive.
    loading_.MarkLoaded(static_cast<size_t>(found - _areaViewList.begin()));
    // Reports that come before the spawn is due end here. The one that gets through starts the
    // spawn of every view, not just its own.
    if (!loading_.TakeInitialSpawn())
        return;
    for (const engine::Ref<RoomView>& entry : _areaViewList) {
        if (entry)
            entry->SpawnInitialEntityAndObject();
    }
}

void RoomController::UpdateRoomInitializeProgress(RoomType room) {
    loading_.MarkInitialized(room);
    // Read after MarkInitialized so that this room is included: the second of three rooms gives
    // 0.667 and logs "2 / 3 (66.7%)".
    const float fraction = RoomInitializeProgress();
    Debug::Log("Room Initialize:" + std::to_string(loading_.RoomsInitialized()) + " / " +
               std::to_string(_areaViewList.size()) + " (" + PercentText(fraction) + "%)");
    // The loading scene is gone on a direct start and after its own end: nobody to report to.
    if (LoadSceneController* loading = LoadSceneController::Instance())
        loading->UpdateEnemyInstantiateProgress(fraction);
    // All rooms have now finished their initial spawn, so the saved unlocks are applied to fully
    // populated rooms.
    if (fraction >= 1.0f) {
        InitializeMissions();
        unlocks_.RestoreUnlockedRooms();
    }
}

void RoomController::LateUpdate() {
    OptimizationCheck(engine::Time::DeltaTime());
}

void RoomController::OptimizationCheck(float deltaTime) {
    // The settings are gathered from the editor fields on each call, so a changed interval or
    // distance counts from the next frame. The excluded packs are passed by address, not copied.
    optimization_.Check(deltaTime, {_optimizationCheckInterval, _safeDistance, &_excludeCheckPackID});
}

// ---------------------------------------------------------------- rooms

RoomView* RoomController::GetRoomView(RoomType room) const {
    // Awake has left one view per room type, so at most one entry matches. Null means the room has
    // no view, and callers must check for it.
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view && view->GetRoomType() == room)
            return view.Get();
    }
    return nullptr;
}

const AreaSpawnPointData* RoomController::GetSpawnPointData(RoomType room, RoomSpawnPointType point) const {
    const RoomView* view = GetRoomView(room);
    if (!view) {
        Debug::LogError("No room view of " + std::string(engine::EnumName(room)) + " for spawn point " +
                        std::string(engine::EnumName(point)));
        return nullptr;
    }
    const AreaSpawnPointData* data = view->GetAreaSpawnPointData(point);
    if (!data)
        Debug::LogError(std::string(engine::EnumName(room)) + " has no spawn point " +
                        std::string(engine::EnumName(point)));
    return data;
}

std::optional<std::vector<const AreaSpawnPointData*>> RoomController::GetDestiantionPointDataList(
    RoomType room, const std::vector<RoomSpawnPointType>* points) const {
    if (!points)
        return std::nullopt;
    std::vector<const AreaSpawnPointData*> found;
    for (RoomSpawnPointType point : *points) {
        const AreaSpawnPointData* data = GetSpawnPointData(room, point);
        // Points that resolve to the same data are added once, compared by address. For the points
        // A, B, A with B missing, the result holds A alone, and GetSpawnPointData has logged B.
        if (data && std::find(found.begin(), found.end(), data) == found.end())
            found.push_back(data);
    }
    // A returned list is therefore never empty, and callers need to test only the optional.
    if (found.empty())
        return std::nullopt;
    return found;
}

void RoomController::CheckWorldCountDownView(EnemyPackDataIDType packId) {
    // The label is optional; without one the call does nothing and logs nothing.
    if (WorldCountDownUIView* label = _room2RewardCountDownView.Get())
        label->CheckAndSetupCountDown(packId);
}

// ---------------------------------------------------------------- warning pop-up

void RoomController::ShowWarning(int titleID, int messageID, int confirmMessageID, float showDuration) {
    // The callback closes the pop-up through OnTapWarning, the method also registered for calls by
    // name, so both routes behave alike. Capturing this works because the pop-up is a member of
    // this controller.
    _warningPopUp.Show(titleID, messageID, confirmMessageID, showDuration, [this] { OnTapWarning(); });
}
