#pragma once

// Adds the warning pop-up's state and the HUD part flags that the room controller switches to
// the headless status line, for example "warning=hidden hud=28223". The pop-up reads "shown"
// while it waits out its show time and "tappable" once a tap closes it. Safe to call more than
// once: each application gets the fields once.
void RegisterRoomControllerStatusFields();
