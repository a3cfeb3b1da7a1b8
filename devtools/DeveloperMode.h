#pragma once

#include <string_view>

// Whether this run is a developer build: the command line's --dev switches on the overlay, the options
// panel's developer section, the mission-skip button, the range outlines and the cheats. Off by default, so a
// player's game has no road to any of them; every developer entry point asks Refuses() first.
namespace DeveloperMode {

bool IsOn();
void SetOn(bool on);
// True (and logged once per entry point) when the run is not a developer build.
bool Refuses(std::string_view entryPoint);

}  // namespace DeveloperMode
