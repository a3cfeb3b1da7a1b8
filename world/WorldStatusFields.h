#pragma once

// Adds the world's game state and the rooms loaded to the headless status line, for example
// "state=GamePlaying rooms=9/9". Safe to call more than once: each application gets the
// fields once.
void RegisterWorldStatusFields();
