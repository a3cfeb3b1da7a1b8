#pragma once

// Adds "mission=ID" to the headless status line: the first current mission ("none" before the
// chain has started). Safe to call more than once.
void RegisterMissionStatusField();
