#pragma once

#include <string_view>

// What the loading screen shows of the save controller's work. The loading scene's controller
// implements it and registers with SaveGameController::SetStatusDisplay. Texts from before the
// registration are logged at once and shown when the display registers.
class SaveStatusDisplay {
public:
    virtual void SetDebugText(std::string_view text) = 0;
    // The save is loaded: the title can be shown in the saved language.
    virtual void UpdateGameTitle() = 0;

protected:
    ~SaveStatusDisplay() = default;
};
