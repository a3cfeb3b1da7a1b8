#pragma once

// Adds the character's position (world units, one decimal) and room to the headless status line,
// for example "player=12.5,-40.0 room=Room1"; "player=none room=none" without a character. Safe
// to call more than once: each application gets the fields once.
void RegisterPlayerStatusFields();
