#pragma once

// The mixer level of a volume slider: v^e in decibels, so the slider feels even to the ear.
// 1 is 0 dB, 0.5 about -16.37 dB, 0 (or less) -80 dB.
namespace AudioVolume {

float LevelToDecibels(float level);

}  // namespace AudioVolume
