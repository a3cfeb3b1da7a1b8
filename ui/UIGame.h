#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"

// The game HUD: the panel under every other panel during play. Displaying it starts the game:
// the play counter goes up and the world enters its playing state. One per game scene.
class UIGame : public engine::Singleton<UIGame> {
    HOPLIN_COMPONENT(UIGame)
public:
    // Bit flags of the HUD parts that other subsystems switch on and off. `All` has the value of
    // `OptionsUI`, not the union of the flags: stored sets rely on that number.
    enum class UIGameComponentsType : int {
        None = 0,
        All = 1,
        OptionsUI = 1,
        LevelUI = 2,
        PlayerUpgradeButton = 4,
        PremiumShopButton = 8,
        MailUI = 16,
        JoyStick = 32,
        EventUI = 64,
        ShopOfferUI = 128,
        RewardedAdUI = 256,
        SlotCapacityUI = 512,
        CurrencyUI = 1024,
        WorldIndicatorUI = 2048,
        SkipTutorialButton = 4096,
        MissionUI = 8192,
        BuffUI = 16384,
    };

    template <class V>
    void Fields(V& /*v*/) {}

    void Awake() override;

    void Display(bool displayUIBackground);
    void Hide(bool hideUIBackground);
    bool IsDisplayed() const { return displayed_; }

private:
    bool displayed_ = false;
};
