#pragma once

// Adds the first room's installation to the headless status line as "zapper=missing",
// "zapper=installing" or "zapper=fitted", and "tutorial=open" or "tutorial=done". Safe to call
// more than once: each application gets the fields once.
void RegisterTutorialDeviceStatusField();
