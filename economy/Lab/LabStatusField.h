#pragma once

// Adds the lab's job to the headless status line: "lab=idle", "lab=running:SECONDS" (whole
// seconds left) or "lab=done" (finished, waiting to be collected); "none" without a save. Each
// application gets it once.
void RegisterLabStatusField();
