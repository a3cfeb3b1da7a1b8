// The disco look: night tiles, the spinning ball, the glowing floor, the disco lamps and
// speakers and the disco music, all switched together.

#include <vector>

#include "devtools/logging/Debug.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "foundation/audio/AudioController.h"
#include "player/PlayerController.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "world/lighting/DiscoLightView.h"
#include "world/lighting/DiscoSpeakerView.h"
#include "world/lighting/TileController.h"
#include "world/rooms/RoomController.h"

namespace {

constexpr float kTileBlendSeconds = 1.0f;

// Collects the T components under the parent; an unset parent gives an empty list. The search
// fills raw pointers, which are then wrapped in Refs because the controller keeps the result in
// its fields.
template <class T>
std::vector<engine::Ref<T>> FoundUnder(const engine::Ref<engine::GameObject>& parent) {
    std::vector<engine::Ref<T>> refs;
    if (const engine::GameObject* group = parent.Get()) {
        std::vector<T*> found;
        group->GetComponentsInChildren<T>(found, true);
        refs.assign(found.begin(), found.end());
    }
    return refs;
}

// Indoor and outdoor tiles change as a pair with the same blend time. Without a TileController
// nothing happens.
void SwitchTiles(bool night) {
    TileController* tiles = TileController::Instance();
    if (tiles == nullptr)
        return;
    if (night) {
        tiles->SwitchIndoorToNight(kTileBlendSeconds);
        tiles->SwitchOutdoorToNight(kTileBlendSeconds);
    } else {
        tiles->SwitchIndoorToDay(kTileBlendSeconds);
        tiles->SwitchOutdoorToDay(kTileBlendSeconds);
    }
}

}  // namespace

// The same change as SwitchTiles(false) but with a blend time of zero. It touches the tiles alone:
// discoAppearanceOn_, ball, floor and music stay as they are.
void RoomController::SwitchTilesToDayAtOnce() {
    if (TileController* tiles = TileController::Instance()) {
        tiles->SwitchIndoorToDay(0.0f);
        tiles->SwitchOutdoorToDay(0.0f);
    }
}

// Fills the two lists that ShowDiscoDevices walks, so it has to run before the look is switched.
// Each call replaces the lists, so running it again leaves no duplicates.
void RoomController::CollectDiscoDevices() {
    _discoLightArray = FoundUnder<DiscoLightView>(_discoLightGroupGameObject);
    _discoSpeakerViewArray = FoundUnder<DiscoSpeakerView>(_discoSpeakerGroupGameObject);
}

// The parts are independent: a missing ball, floor or audio controller is skipped and the rest
// still switches. The flag is recorded first, whichever parts exist.
void RoomController::UpdateDiscoAppearance(bool active, bool /*initialize*/) {
    discoAppearanceOn_ = active;
    // The first room keeps its night until its tutorial is done, whatever the buff does.
    if (active || IsTutorialCompleted())
        SwitchTiles(active);
    if (DiscoBallView* ball = _discoBall.Get())
        ball->ActivateBall(active);
    if (LightenGroundController* floor = _discoGround.Get()) {
        if (active)
            floor->LightUpPartial(kDiscoFloorRadius);
        else
            floor->CollapseAll();
    }
    ShowDiscoDevices(active);
    if (active) {
        PlayDiscoMusic();
    } else if (AudioController* audio = AudioController::Instance()) {
        // Switching off requests the main theme even if the disco was not on before, because
        // nothing here compares with the previous state.
        audio->SwitchAndPlay(AudioTypes::BGMType::MainTheme);
    }
}

void RoomController::ShowDiscoDevices(bool active) {
    // Their own objects, not their cached properties: a device that starts hidden has not
    // woken up yet.
    for (const engine::Ref<DiscoLightView>& light : _discoLightArray) {
        if (light)
            light->gameObject().SetActive(active);
    }
    for (const engine::Ref<DiscoSpeakerView>& speaker : _discoSpeakerViewArray) {
        if (speaker)
            speaker->gameObject().SetActive(active);
    }
}

void RoomController::PlayDiscoMusic() {
    if (AudioController* audio = AudioController::Instance())
        audio->SwitchAndPlay(AudioTypes::BGMType::Disco);
}

// The routine already held is stopped first, so a second start during the delay begins the wait
// again instead of leaving two routines that would both add the buff.
void RoomController::StartNewDiscoEvent() {
    StopRoutine(discoRoutine_);
    discoRoutine_ = StartRoutine(DiscoStartRoutine());
}

// Counts the mission objective first and adds the buff second, so the objective is credited even
// when there is no player to receive the buff. The look itself is not switched here.
engine::Routine RoomController::DiscoStartRoutine() {
    co_await engine::WaitForSeconds{kDiscoStartDelaySeconds};
    if (MissionController* missions = MissionController::Instance())
        missions->CheckAndAddObjective(MissionCompleteCondition::ConditionType::ActivateDisco);
    // Looked up after the wait, so the buff goes to the player who exists when the delay ends.
    PlayerController* player = PlayerController::Instance();
    if (player == nullptr) {
        Debug::LogWarning("A disco party was started without a player; nobody gets its buff");
        co_return;
    }
    player->AddBuff(BuffTypes::BuffType::DiscoParty);
    Debug::Log("Started Disco Buff");
}

void RoomController::OnClickStartDiscoParty() {
    const PlayerController* player = PlayerController::Instance();
    // While the buff is running no new party is offered.
    if (player != nullptr && player->BuffIsActive(BuffTypes::BuffType::DiscoParty))
        return;
    const UIController* panels = UIController::Instance();
    // A missing UIController and a missing dialog both end as null here, so the one warning below
    // covers both.
    UIConfirm* confirm = panels != nullptr ? panels->GetUIConfirm() : nullptr;
    if (confirm == nullptr) {
        Debug::LogWarning("The disco-party offer needs the confirm dialog, which this scene lacks");
        return;
    }
    confirm->WatchDiscoEventAd();
}
