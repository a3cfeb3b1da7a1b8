#include "world/rooms/RoomController.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "devtools/logging/Debug.h"
#include "economy/FurnaceView.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "foundation/audio/AudioController.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/SaveGameController.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "world/data/RoomRecordFlags.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/rooms/RoomControllerStatusFields.h"
#include "world/rooms/RoomView.h"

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

void RequestDeferredSave() {
    SaveGameController::RequestSave(false);
}

// One decimal, as in "66.7".
std::string PercentText(float fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(fraction) * 100.0);
    return text;
}

}  // namespace

// ---------------------------------------------------------------- start-up

void RoomController::Awake() {
    if (!ClaimInstance())
        return;
    RegisterRoomControllerStatusFields();
    DropDuplicateRoomViews();
    CollectDiscoDevices();
    CollectRoomObjects();
    entityLoadedCheckList_.assign(_areaViewList.size(), false);
    gameTutorialTextGameObject_.clear();
    for (const engine::TransformRef& text : _gameTutorialTextTransform)
        gameTutorialTextGameObject_.emplace_back(text ? &text->gameObject() : nullptr);
}

void RoomController::DropDuplicateRoomViews() {
    std::vector<engine::Ref<RoomView>> kept;
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (!view) {
            Debug::LogError("The room controller's view list has an empty entry; it is left out");
            continue;
        }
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
    if (AudioController* audio = AudioController::Instance())
        audio->SetAudioToNormalValue();
    isLaunchOnSplashScreen_ = LoadSceneController::Instance() != nullptr;
    TempHideDiscoBuff();
    HideAllTutorialText();
    if (!IsTutorialCompleted()) {
        ShowTutorialHud();
    } else {
        if (RoomView* first = GetRoomView(RoomType::Room0))
            first->SetAllObjectiveCompleted();
        // The look is the material's, which outlives the scene: an earlier game scene of this
        // run may have left it at night.
        SwitchTilesToDayAtOnce();
    }
    CheckRoomUnlockStatus();
    if (DiscoBallView* ball = _discoBallView.Get())
        ball->EnableDisco(true);
    if (!isLaunchOnSplashScreen_)
        StartWithoutLoadingScene();
}

void RoomController::StartWithoutLoadingScene() {
    // Nothing else will show the privacy step or say that loading is done.
    if (UIPrivacyController* privacy = UIPrivacyController::Instance())
        privacy->DisplayPrivacy();
    if (RemoteConfigController* remote = RemoteConfigController::Instance())
        remote->SetPlayerInGame(true);
    LoadSceneCompleted(true);
    sceneIsFullyReady_ = true;
    OfferHelpToNewPlayer();
}

void RoomController::LoadSceneCompleted(bool completed) {
    loadSceneCompleted_ = completed;
    if (completed) {
        CheckTutorialStatus();
        InitializeMissions();
    }
}

void RoomController::InitializeMissions() {
    if (MissionController* missions = MissionController::Instance())
        missions->InitializeMissionController();
}

void RoomController::SetSceneFullyLoaded() {
    sceneIsFullyReady_ = true;
    OfferHelpToNewPlayer();
}

void RoomController::SetRoomLoaded(RoomView& view) {
    const auto found = std::find_if(_areaViewList.begin(), _areaViewList.end(),
                                    [&](const engine::Ref<RoomView>& entry) { return entry.Get() == &view; });
    if (found == _areaViewList.end()) {
        Debug::LogError("Room view " + view.gameObject().Name() +
                        " is not in the room controller's list; it neither spawns nor counts");
        return;
    }
    const auto index = static_cast<size_t>(found - _areaViewList.begin());
    if (index < entityLoadedCheckList_.size() && !entityLoadedCheckList_[index]) {
        entityLoadedCheckList_[index] = true;
        ++roomToLoad_;
    }
    SpawnEveryRoomWhenAllLoaded();
}

void RoomController::SpawnEveryRoomWhenAllLoaded() {
    if (initialSpawnStarted_)
        return;
    if (!std::all_of(entityLoadedCheckList_.begin(), entityLoadedCheckList_.end(),
                     [](bool loaded) { return loaded; }))
        return;
    initialSpawnStarted_ = true;
    for (const engine::Ref<RoomView>& view : _areaViewList) {
        if (view)
            view->SpawnInitialEntityAndObject();
    }
}

float RoomController::RoomInitializeProgress() const {
    if (_areaViewList.empty())
        return 1.0f;
    const float fraction =
        static_cast<float>(enemySpawnCompleteRoomList_.size()) / static_cast<float>(_areaViewList.size());
    return std::clamp(fraction, 0.0f, 1.0f);
}

void RoomController::UpdateRoomInitializeProgress(RoomType room) {
    if (std::find(enemySpawnCompleteRoomList_.begin(), enemySpawnCompleteRoomList_.end(), room) ==
        enemySpawnCompleteRoomList_.end())
        enemySpawnCompleteRoomList_.push_back(room);
    const float fraction = RoomInitializeProgress();
    Debug::Log("Room Initialize:" + std::to_string(enemySpawnCompleteRoomList_.size()) + " / " +
               std::to_string(_areaViewList.size()) + " (" + PercentText(fraction) + "%)");
    ReportEnemyInstantiateProgress(fraction);
    if (fraction >= 1.0f) {
        InitializeMissions();
        CheckRoomUnlockStatus();
    }
}

void RoomController::ReportEnemyInstantiateProgress(float fraction) const {
    if (LoadSceneController* loading = LoadSceneController::Instance())
        loading->UpdateEnemyInstantiateProgress(fraction);
}

// ---------------------------------------------------------------- rooms

std::vector<RoomTypes::RoomType> RoomController::UnlockedRooms() const {
    std::vector<RoomType> rooms;
    if (const WorldData* world = SaveGameController::SavedWorld()) {
        for (const RoomSaveData& record : world->RoomDataList) {
            if (record.RoomUnlocked && record.RoomType != RoomType::Room0)
                rooms.push_back(record.RoomType);
        }
    }
    return rooms;
}

void RoomController::CheckRoomUnlockStatus() {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    std::vector<RoomType> unlocked;
    for (const RoomSaveData& record : world->RoomDataList) {
        if (record.RoomUnlocked)
            unlocked.push_back(record.RoomType);
    }
    for (RoomType room : unlocked)
        UnlockRoom(room, false);
}

void RoomController::UnlockRoom(RoomType room, bool cameraZoom) {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return;
    RoomRecordFlags::Unlock(world->GetRoomData(room));
    const std::vector<RoomType> unlocked = UnlockedRooms();
    for (RoomType from : unlocked) {
        RoomView* view = GetRoomView(from);
        if (!view)
            continue;
        for (RoomType to : unlocked) {
            if (to != from)
                view->UnlockGate(from, to, cameraZoom);
        }
    }
    RequestDeferredSave();
}

RoomView* RoomController::GetRoomView(RoomType room) const {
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

const AreaSpawnPointData* RoomController::GetDestiantionPointData(RoomType room,
                                                                  RoomSpawnPointType point) const {
    return GetSpawnPointData(room, point);
}

std::optional<std::vector<const AreaSpawnPointData*>> RoomController::GetDestiantionPointDataList(
    RoomType room, const std::vector<RoomSpawnPointType>* points) const {
    if (!points)
        return std::nullopt;
    std::vector<const AreaSpawnPointData*> found;
    for (RoomSpawnPointType point : *points) {
        const AreaSpawnPointData* data = GetSpawnPointData(room, point);
        if (data && std::find(found.begin(), found.end(), data) == found.end())
            found.push_back(data);
    }
    if (found.empty())
        return std::nullopt;
    return found;
}

engine::Transform* RoomController::InitialSpawnPointTransform() const {
    return _initialSpawnPointTransform.Get();
}

engine::Transform* RoomController::Room5DoorTransform() const {
    return _room5DoorTransform.Get();
}

void RoomController::CheckWorldCountDownView(EnemyPackDataIDType packId) {
    if (WorldCountDownUIView* label = _room2RewardCountDownView.Get())
        label->CheckAndSetupCountDown(packId);
}
