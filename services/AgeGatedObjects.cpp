/*
 * Switches objects and buttons off for players under thirteen, by the age gate's current answer.
 */
#include "services/AgeGatedObjects.h"

#include "engine/core/GameObject.h"
#include "services/UIPrivacyController.h"

HOPLIN_REGISTER_COMPONENT(GameObjectDisabledOnUnderAge);
HOPLIN_REGISTER_COMPONENT(ButtonDeactivateOnUnderAge);

// With no gate, or an age range not yet known, the answer is false, so gated objects stay on.
bool PlayerIsUnderThirteen() {
    const UIPrivacyController* gate = UIPrivacyController::Instance();
    return gate && gate->AgeRange() == UIPrivacyTypes::AgeRangeType::YoungerThanThirteen;
}

void GameObjectDisabledOnUnderAge::DisabledOnUnderAge() {
    gameObject().SetActive(!PlayerIsUnderThirteen());
}

void ButtonDeactivateOnUnderAge::Awake() {
    _button = GetComponent<engine::ui::Button>();
}

void ButtonDeactivateOnUnderAge::DisabledOnUnderAge() {
    if (engine::ui::Button* button = _button.Get())
        button->SetInteractable(!PlayerIsUnderThirteen());
}
