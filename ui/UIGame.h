#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"

// The game HUD: the panel under every other panel during play. Displaying it starts the game:
// the play counter goes up and the world enters its playing state. One per game scene.
class UIGame : public engine::Singleton<UIGame> {
    HOPLIN_COMPONENT(UIGame)
public:
    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    void Display(bool displayUIBackground);
    void Hide(bool hideUIBackground);
    bool IsDisplayed() const { return displayed_; }

private:
    bool displayed_ = false;
};
