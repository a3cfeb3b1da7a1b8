#pragma once

// Adds "ads=banner:on|off,interstitials=N,rewarded=N" to the headless status line: whether a
// banner (SDK, house or placeholder) is on screen, and the full-screen ads shown this run; and
// "offer=none" or the pop-up offer on screen ("offer=AcornCurrency:150", "offer=SleepBeamPowerUp").
void RegisterAdStatusField();
