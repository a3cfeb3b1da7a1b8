#pragma once

// The click every interface control plays, through the audio controller when there is one.
void PlayButtonClickSound();
