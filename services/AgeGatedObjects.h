#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/widgets/Button.h"

// Placed on the objects and buttons that players under thirteen must not reach. Each applies the
// age range when it first runs and whenever the age gate asks; later objects check by themselves.

// Its object is active exactly when the player is not under thirteen.
class GameObjectDisabledOnUnderAge : public engine::Component {
    HOPLIN_COMPONENT(GameObjectDisabledOnUnderAge)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Start() override { DisabledOnUnderAge(); }
    void DisabledOnUnderAge();
};

// Its button is interactable exactly when the player is not under thirteen.
class ButtonDeactivateOnUnderAge : public engine::Component {
    HOPLIN_COMPONENT(ButtonDeactivateOnUnderAge)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;
    void Start() override { DisabledOnUnderAge(); }
    void DisabledOnUnderAge();

private:
    engine::Ref<engine::ui::Button> _button;
};

// The running game's player is under thirteen (the age gate's answer).
bool PlayerIsUnderThirteen();
