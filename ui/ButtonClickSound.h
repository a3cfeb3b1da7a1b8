#pragma once

// The click every interface control plays. There is no audio controller to play it through yet,
// so this does nothing; it is the one place to connect when there is.
void PlayButtonClickSound();
