#pragma once

#include <array>
#include <string_view>

// The controllers a finished game scene leaves behind (they survive scene loads), in the order
// the loading screen destroys them when the game comes back to it after a reset.
namespace LeftoverControllers {

inline constexpr std::array<std::string_view, 21> kTypeNames = {
    "CameraController",    "DebugController",        "SpawnController",     "UIController",
    "AudioController",     "WorldController",        "PlayerController",    "InputController",
    "TileController",      "PoolController",         "GameController",      "NavigationController",
    "HelperBotController", "CollectorBotController", "MissionController",   "TerminatorBotController",
    "IAPController",       "AdController",           "UIPrivacyController", "FirebaseController",
    "RoomController",
};

// Destroys the object of every leftover controller, in the order above, and returns how many
// there were. The controllers are found by type name, so that those of subsystems not yet part
// of the game need no include.
int DestroyAll();

}  // namespace LeftoverControllers
