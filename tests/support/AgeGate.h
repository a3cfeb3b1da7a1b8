#pragma once

// The age gate of a game scene started directly, answered through its own controls (the values a
// player's taps give them): born twenty years ago in May, the use of personal data allowed.
// Drivers with a screen and pointer input answer it by taps instead (ScenarioGame).
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "services/UIPrivacyController.h"

namespace engine::test {

// True when the gate was showing and is answered now.
inline bool AnswerAgeGateThroughItsControls(int monthIndex = 4, int yearIndex = 20) {
    const UIPrivacyController* gate = UIPrivacyController::Instance();
    if (!gate || !gate->GateShown())
        return false;
    const auto component = [](const char* name, auto* typed) {
        GameObject* object = World::Get().Find(name);
        return object ? object->GetComponent<std::remove_pointer_t<decltype(typed)>>() : nullptr;
    };
    auto* month = component("privacy_month", static_cast<ui::Dropdown*>(nullptr));
    auto* year = component("privacy_year", static_cast<ui::Dropdown*>(nullptr));
    auto* allow = component("privacy_allow", static_cast<ui::Toggle*>(nullptr));
    auto* submit = component("privacy_submit", static_cast<ui::Button*>(nullptr));
    if (!month || !year || !allow || !submit)
        return false;
    month->SetValue(monthIndex);
    year->SetValue(yearIndex);
    allow->SetIsOn(true);
    submit->onClick.Invoke();
    return !gate->GateShown();
}

}  // namespace engine::test
