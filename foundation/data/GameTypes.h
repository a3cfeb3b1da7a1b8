#pragma once

#include "engine/reflect/EnumNames.h"

// The game controller's enumerations, reachable as GameController::X: the frame-rate option is
// stored in the save file, so the record names it here without the controller.
struct GameTypes {
    enum class DeviceType : int {
        HighEnd = 0,
        MidRange = 1,
        LowEnd = 2,
    };
    HOPLIN_NESTED_ENUM(DeviceType, HighEnd, MidRange, LowEnd)

    // Saved as the frame-rate option.
    enum class TargetFrameRateType : int {
        Auto = 0,
        Uncapped = 1,
        ThirtyFramesPerSecond = 2,
        SixtyFramesPerSecond = 3,
    };
    HOPLIN_NESTED_ENUM(TargetFrameRateType, Auto, Uncapped, ThirtyFramesPerSecond, SixtyFramesPerSecond)

    enum class BuildType : int {
        DebugBuild = 0,
        QABuild = 1,
        PublishBuild = 2,
    };
    HOPLIN_NESTED_ENUM(BuildType, DebugBuild, QABuild, PublishBuild)

    enum class CurrencyColorType : int {
        MatchCurrencyTextColor = 0,
        SetToColor = 1,
    };
    HOPLIN_NESTED_ENUM(CurrencyColorType, MatchCurrencyTextColor, SetToColor)

    enum class CurrencyRewardVideoAdRewardAmountType : int {
        MatchShopItemTypePrice = 0,
        SetToAmount = 1,
    };
    HOPLIN_NESTED_ENUM(CurrencyRewardVideoAdRewardAmountType, MatchShopItemTypePrice, SetToAmount)
};
