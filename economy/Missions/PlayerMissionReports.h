#pragma once

// The character reports its walking position to the mission controller through its Missions
// concern; installed while the controller lives.
namespace PlayerMissionReports {
void Install();
void Uninstall();
}  // namespace PlayerMissionReports
