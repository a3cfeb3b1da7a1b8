#pragma once

// Adds the audio fields to the headless status line: "music" (the clip the music source holds),
// "sounds" (sound effects started so far) and "last_sound" (the last one's row). Once per
// application.
void RegisterAudioStatusFields();
