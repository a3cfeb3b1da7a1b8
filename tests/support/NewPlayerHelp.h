#pragma once

namespace engine::test {

// A fresh game opens the how-to-play panel over the HUD; this plays it through its play button,
// as a new player would, so a test can go on on the HUD. Nothing when the panel is not up.
void FinishNewPlayerHelp();

}  // namespace engine::test
