#pragma once

// Which HUD parts the game shows: a new player's first room starts with the joystick alone (the
// zapper's device adds the cargo bar), and the whole HUD comes once the tutorial is done, at
// every start after it too.
class RoomHud {
public:
    void ShowTutorialHud();
    void ShowFullHud();
};
