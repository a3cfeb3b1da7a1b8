#pragma once

#include "engine/reflect/EnumNames.h"

// A pooled collectable piece: one Currency entry of a drop, a reward, a farm acorn or an unload
// flight.
// Only the stored enumerations of PartsCollectableView, so that records and tables can name them
// without the class.
struct PartsCollectableTypes {
    // Collectable is the only state in which the player can take a piece.
    enum class StateType : int {
        NA = 0,
        Dropping = 1,
        Pickable = 2,
        Collectable = 3,
        CollectingToTransmitter = 4,
        CollectingToBucket = 5,
        UnloadDisplay = 6,
        UnloadMagnet = 7,
        UnloadLava = 8,
        UnloadFurnace = 9,
        CollectingToPlayerBody = 10,
        TransmittingToCollector = 11,
    };
    HOPLIN_NESTED_ENUM(StateType, NA, Dropping, Pickable, Collectable, CollectingToTransmitter,
                       CollectingToBucket, UnloadDisplay, UnloadMagnet, UnloadLava, UnloadFurnace,
                       CollectingToPlayerBody, TransmittingToCollector)

    // A payout from a Furnace piece counts as unloaded for mission objectives.
    enum class CollectableSourceType : int {
        World = 0,
        Furnace = 1,
        Farm = 2,
    };
    HOPLIN_NESTED_ENUM(CollectableSourceType, World, Furnace, Farm)

    // Names the mission item of the six-currency amount records; the piece itself works with
    // CurrencyController::ItemType.
    enum class PartsType : int {
        PartsNormal = 0,
        Diamond = 1,
        PickableAcorn = 2,
        YellowCheese = 3,
        WhiteCheese = 4,
        BlueCheese = 5,
        MissionGuardHat = 6,
        MissionEliteBackpack = 7,
        MissionConstructionHat = 8,
        MissionDroneBlade = 9,
        MissionJohnHat = 10,
        MissionTinyTimWings = 11,
        MissionScientistHat = 12,
        MissionFlyerWings = 13,
        MissionMadGoggles = 14,
        MissionBigJohnPylon = 15,
        MissionSuperScientistHat = 16,
        MissionNanoBotCargo = 17,
        MissionChefSpatular = 18,
        MissionGoldenChefSpatular = 19,
    };
    HOPLIN_NESTED_ENUM(PartsType, PartsNormal, Diamond, PickableAcorn, YellowCheese, WhiteCheese, BlueCheese,
                       MissionGuardHat, MissionEliteBackpack, MissionConstructionHat, MissionDroneBlade,
                       MissionJohnHat, MissionTinyTimWings, MissionScientistHat, MissionFlyerWings,
                       MissionMadGoggles, MissionBigJohnPylon, MissionSuperScientistHat, MissionNanoBotCargo,
                       MissionChefSpatular, MissionGoldenChefSpatular)
};
