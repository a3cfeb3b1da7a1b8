#pragma once

#include <memory>

namespace PlayerConcerns {
class Panels;
}
class UIController;

// What the character and its joystick see of the panel stack: the panel on top, and the help
// dialog they may ask for. The controller installs it while it exists.
std::unique_ptr<PlayerConcerns::Panels> MakeUIControllerPanels(const UIController& controller);
