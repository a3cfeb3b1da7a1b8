/*
 * Switches the disco look on and off as one unit and starts the party behind it.
 * UpdateDiscoAppearance drives the tiles, ball, floor, lamps, speakers and music from a single
 * flag, using the device lists that CollectDiscoDevices must have filled beforehand; until then no
 * lamp or speaker reacts. A party start runs separately, through a short routine that reports to
 * the missions and gives the player the buff. Whether an event is still running is worked out from
 * the saved start times, not from the look's flag.
 */
#include "world/rooms/RoomDisco.h"

#include <algorithm>
#include <cstdint>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "engine/core/GameObject.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/Hud/BuffUIButtonView.h"
#include "ui/UIConfirm.h"
#include "ui/UIController.h"
#include "world/lighting/DiscoLightView.h"
#include "world/lighting/DiscoSpeakerView.h"
#include "world/lighting/TileController.h"
#include "world/rooms/RoomController.h"

namespace {

// Gathers the components under a group object as Refs, so that one destroyed later reads as null
// instead of dangling. A missing group gives an empty list.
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

void SwitchTiles(bool night) {
    TileController* tiles = RequireInstance<TileController>("the disco look's tiles");
    if (tiles == nullptr)
        return;
    if (night) {
        tiles->SwitchIndoorToNight(RoomDisco::kTileBlendSeconds);
        tiles->SwitchOutdoorToNight(RoomDisco::kTileBlendSeconds);
    } else {
        tiles->SwitchIndoorToDay(RoomDisco::kTileBlendSeconds);
        tiles->SwitchOutdoorToDay(RoomDisco::kTileBlendSeconds);
    }
}

void SwitchMusic(AudioTypes::BGMType music) {
    if (AudioController* audio = RequireInstance<AudioController>("the disco look's music"))
        audio->SwitchAndPlay(music);
}

}  // namespace

// Touches the tiles alone: the ball, floor, devices, music and the appearance flag stay as they
// are.
void RoomDisco::SwitchTilesToDayAtOnce() {
    if (TileController* tiles = RequireInstance<TileController>("the day tiles of a finished tutorial")) {
        tiles->SwitchIndoorToDay(0.0f);
        tiles->SwitchOutdoorToDay(0.0f);
    }
}

void RoomDisco::CollectDiscoDevices() {
    lights_ = FoundUnder<DiscoLightView>(rooms_._discoLightGroupGameObject);
    speakers_ = FoundUnder<DiscoSpeakerView>(rooms_._discoSpeakerGroupGameObject);
}

// Switching off before the tutorial is done leaves the tiles at night, yet the ball, floor,
// devices and music still go off and AppearanceIsOn() answers false. Switching on has no such
// condition.
void RoomDisco::UpdateDiscoAppearance(bool active) {
    appearanceOn_ = active;
    // The first room keeps its night until its tutorial is done, whatever the buff does.
    if (active || rooms_.IsTutorialCompleted())
        SwitchTiles(active);
    if (DiscoBallView* ball = rooms_._discoBall.Get())
        ball->ActivateBall(active);
    if (LightenGroundController* floor = rooms_._discoGround.Get()) {
        if (active)
            floor->LightUpPartial(kDiscoFloorRadius);
        else
            floor->CollapseAll();
    }
    ShowDiscoDevices(active);
    if (active)
        PlayDiscoMusic();
    else
        SwitchMusic(AudioTypes::BGMType::MainTheme);
}

void RoomDisco::ShowDiscoDevices(bool active) {
    // Their own objects, not their cached properties: a device that starts hidden has not
    // woken up yet.
    for (const engine::Ref<DiscoLightView>& light : lights_) {
        if (light)
            light->gameObject().SetActive(active);
    }
    for (const engine::Ref<DiscoSpeakerView>& speaker : speakers_) {
        if (speaker)
            speaker->gameObject().SetActive(active);
    }
}

void RoomDisco::PlayDiscoMusic() {
    SwitchMusic(AudioTypes::BGMType::Disco);
}

// Stopping the pending routine first means that two calls within the 0.1 s delay give one mission
// report and one buff, timed from the second call.
void RoomDisco::StartNewDiscoEvent() {
    rooms_.StopRoutine(startRoutine_);
    startRoutine_ = rooms_.StartRoutine(DiscoStartRoutine());
}

engine::Routine RoomDisco::DiscoStartRoutine() {
    co_await engine::WaitForSeconds{kDiscoStartDelaySeconds};
    // Reported before the player is looked up, so the mission step counts even when nobody is
    // there to get the buff.
    if (MissionController* missions = RequireInstance<MissionController>("the disco mission's report"))
        missions->CheckAndAddObjective(MissionCompleteCondition::ConditionType::ActivateDisco);
    // Looked up after the wait, so no player pointer is held across the suspension.
    PlayerController* player = PlayerController::Instance();
    if (player == nullptr) {
        Debug::LogWarning("A disco party was started without a player; nobody gets its buff");
        co_return;
    }
    player->AddBuff(BuffTypes::BuffType::DiscoParty);
    Debug::Log("Started Disco Buff");
}

// Starts no party itself; it only opens the confirm dialog's offer. Without a player the buff
// check is passed over and the offer still appears.
void RoomDisco::OnClickStartDiscoParty() {
    const PlayerController* player = PlayerController::Instance();
    if (player != nullptr && player->BuffIsActive(BuffTypes::BuffType::DiscoParty))
        return;
    const UIController* panels = UIController::Instance();
    UIConfirm* confirm = panels != nullptr ? panels->GetUIConfirm() : nullptr;
    if (confirm == nullptr) {
        Debug::LogWarning("The disco-party offer needs the confirm dialog, which this scene lacks");
        return;
    }
    confirm->WatchDiscoEventAd();
}

void RoomDisco::TempHideDiscoBuff() {
    if (BuffUIButtonView* button = rooms_._discoBuffView.Get())
        button->ShowBuff(false);
}

// Answers false without a saved world or assets. The first Disco record in the list decides; later
// ones are not looked at.
bool RoomDisco::IsDiscoEventActive() const {
    const WorldData* world = SaveGameController::SavedWorld();
    const AssetController* assets = AssetController::Instance();
    if (!world || !assets)
        return false;
    using EventType = RoomTypes::EventType;
    const GameEventData* event = assets->GameEventAsset.GameEventDictionary.Find(EventType::Disco);
    for (const GameEventSaveData& record : world->GameEventSaveDataList) {
        if (record.EventType != EventType::Disco)
            continue;
        if (record.EventStartTimeList.empty())
            return false;
        // The start times need not be in order, as the largest is picked. With starts 1600 and
        // 1000 and a duration of 300, the event is active up to 1899 and over at 1900.
        const std::int64_t latest =
            *std::max_element(record.EventStartTimeList.begin(), record.EventStartTimeList.end());
        // The cast drops fractions of a second, so 90.5 counts as 90. An event missing from the
        // assets gets a duration of 0.
        const auto duration = static_cast<std::int64_t>(event ? event->EventDuration : 0.0f);
        return engine::WallClock::UtcNowSeconds() < latest + duration;
    }
    return false;
}
