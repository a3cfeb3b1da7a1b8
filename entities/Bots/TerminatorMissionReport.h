#pragma once

// What the terminator robot tells the missions, and asks of them.
namespace TerminatorMissionReport {

// The objective "activate the terminator" of the current mission is met.
void ReportActivated();
// A claimed mission asked for the terminator, so its activate button belongs on the screen.
bool ButtonUnlockedByMission();

}  // namespace TerminatorMissionReport
