#pragma once

// Adds "panel=NAME" to the headless status line: the panel on top of the stack, "none" while no
// panel is up (or there is no panel stack).
void RegisterPanelStatusField();
