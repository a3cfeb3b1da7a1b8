#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"

class DiscoLightView;
class DiscoSpeakerView;
class RoomController;

// The disco look and the disco party: night tiles, the spinning ball, the glowing floor, the
// disco lamps and speakers and the disco music, all switched together. The look follows the
// disco-party buff; the first room also shows it until the zapper is installed.
class RoomDisco {
public:
    static constexpr float kDiscoStartDelaySeconds = 0.1f;
    // How far around the player the glowing floor lights up.
    static constexpr float kDiscoFloorRadius = 100.0f;
    static constexpr float kTileBlendSeconds = 1.0f;

    explicit RoomDisco(RoomController& rooms) : rooms_(rooms) {}

    // Takes the lamps and speakers under the controller's two group objects.
    void CollectDiscoDevices();
    void UpdateDiscoAppearance(bool active);
    bool AppearanceIsOn() const { return appearanceOn_; }
    void PlayDiscoMusic();
    // After a short wait, so that the caller's own work (a closing dialog, the tutorial's end)
    // is done first, the player gets the disco-party buff. A pending start is replaced.
    void StartNewDiscoEvent();
    // The disco-party button: offers a new party unless one is running.
    void OnClickStartDiscoParty();
    void TempHideDiscoBuff();
    // A disco party's record whose latest start is less than the event's duration ago.
    bool IsDiscoEventActive() const;
    // Both tile groups to day without a blend.
    void SwitchTilesToDayAtOnce();

    std::size_t LightCount() const { return lights_.size(); }
    std::size_t SpeakerCount() const { return speakers_.size(); }

private:
    void ShowDiscoDevices(bool active);
    engine::Routine DiscoStartRoutine();

    RoomController& rooms_;
    std::vector<engine::Ref<DiscoLightView>> lights_;
    std::vector<engine::Ref<DiscoSpeakerView>> speakers_;
    engine::RoutineHandle startRoutine_;
    bool appearanceOn_ = false;
};
