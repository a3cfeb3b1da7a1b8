#pragma once

// Adds the world's game state, the rooms loaded and the version of the data tables in play to
// the headless status line, for example "state=GamePlaying rooms=9/9 data=builtin
// objective=Room1:0/1" (the gate objective of the character's room: counts met/needed). Safe to
// call more than once: each application gets the fields once.
void RegisterWorldStatusFields();
