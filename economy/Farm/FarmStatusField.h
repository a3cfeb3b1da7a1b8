#pragma once

// Adds the farm to the headless status line as "farm=STORED/CAP" (whole acorns), "locked" before
// a mission unlocks it and "none" in a scene without a farm. Each application gets it once.
void RegisterFarmStatusField();
