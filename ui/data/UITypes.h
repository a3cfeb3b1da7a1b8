#pragma once

#include "engine/reflect/EnumNames.h"

// The panel stack: one opener per panel and the one back action.
// Only the stored enumerations of UIController, so that records and tables can name them
// without the class.
struct UITypes {
    // Panel identifiers; every panel pushes its own when shown and pops it when hidden. Display
    // is the bottom of the stack; RateGame has no panel but its identifier is still honoured.
    enum class UIType : int {
        Display = 0,
        Game = 1,
        AdConfirm = 2,
        Collect = 3,
        Privacy = 4,
        Options = 5,
        Language = 6,
        Tutorial = 7,
        RateGame = 8,
        Confirm = 9,
        Info = 10,
        PlayerUpgrades = 12,
        PremiumShop = 13,
        Farm = 14,
        PrototypeLab = 15,
        Mail = 16,
        Stats = 17,
        StatDisplay = 18,
        Event = 19,
        Survey = 20,
        Fps = 21,
        CustomInfo = 22,
        LootBox = 23,
    };
    HOPLIN_NESTED_ENUM(UIType, Display, Game, AdConfirm, Collect, Privacy, Options, Language, Tutorial,
                       RateGame, Confirm, Info, PlayerUpgrades, PremiumShop, Farm, PrototypeLab, Mail, Stats,
                       StatDisplay, Event, Survey, Fps, CustomInfo, LootBox)

    // Bit flags: a set bit means that opening that panel hides the player character.
    enum class HidePlayerOnUI : int {
        Game = 1,
        Privacy = 2,
        Options = 4,
        Tutorial = 8,
        Confirm = 16,
        Info = 32,
    };
    HOPLIN_NESTED_ENUM(HidePlayerOnUI, Game, Privacy, Options, Tutorial, Confirm, Info)

    enum class FirstUIType : int {
        Game = 0,
    };
    HOPLIN_NESTED_ENUM(FirstUIType, Game)

    enum class DeviceOrientationType : int {
        Portrait = 0,
        Landscape = 1,
    };
    HOPLIN_NESTED_ENUM(DeviceOrientationType, Portrait, Landscape)
};
