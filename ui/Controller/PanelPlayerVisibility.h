#pragma once

#include "ui/data/UITypes.h"

// Whether the character shows while a panel is up: the editor's HidePlayerOnUI flags name the
// panels that hide it, and a hidden character comes back once the stack is on the HUD again.
class PanelPlayerVisibility {
public:
    // Shows or hides the character for the panel's bit; nothing without a character.
    void ApplyFor(int hidePlayerFlags, UITypes::HidePlayerOnUI bit);
    // Back on the HUD, shows the character again if a panel hid it.
    void RestoreOnHud(UITypes::UIType active, int hidePlayerFlags);
    bool HiddenByPanel() const { return hiddenByPanel_; }

private:
    // The last panel that set the character's visibility hid it.
    bool hiddenByPanel_ = false;
};
