#pragma once

#include "ui/data/UITypes.h"

class UIController;

// How panels close: the back action that closes the panel on top (keeping the dim background
// for the panel beneath where that panel needs it), the background's tap, and the device's back
// key, which answers only over the HUD, with the quit prompt.
class BackAction {
public:
    explicit BackAction(UIController& controller) : controller_(controller) {}

    void UIHide();
    void UIBackground();
    void OnBackKey();

private:
    void HidePanel(UITypes::UIType type, bool keepBackground);

    UIController& controller_;
};
