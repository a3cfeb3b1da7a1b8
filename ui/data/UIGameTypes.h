#pragma once

#include "engine/reflect/EnumNames.h"

// The game HUD's stored enumerations, so that other folders can name the HUD's parts without
// the panel itself.
struct UIGameTypes {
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
    // Every flag but the event, shop-offer, rewarded-ad and skip-tutorial parts: the HUD of a
    // game whose first tutorial is done.
    static constexpr int kAfterTutorialParts = 28223;
};
