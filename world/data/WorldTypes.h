/*
 * Defines the integer-backed enumerations that name game states, state phases and pool keys,
 * nested in one struct that holds no data. Each enumeration is followed by a macro call that lists
 * its enumerators again by name. Two of the key enumerations also come with a count constant,
 * which has to agree with their highest value. The numbers are written out, so the position of an
 * entry in its list carries no meaning of its own.
 */
#pragma once

#include <cstddef>

#include "engine/reflect/EnumNames.h"

// The game states and the four pool key enumerations, reachable as WorldController::X. They
// live apart from the controller so that pools, data tables and records can name them without
// the controller's dependencies.
struct WorldTypes {
    enum class GameStateType : int {
        GameNotPlaying = 0,
        GamePlaying = 1,
        GameOver = 2,
    };
    // The names passed here are a second, hand-kept list: an enumerator added above has to be
    // added here as well. The same holds for the other calls of this macro below.
    HOPLIN_NESTED_ENUM(GameStateType, GameNotPlaying, GamePlaying, GameOver)

    enum class StatePhaseType : int {
        Start = 0,
        Running = 1,
        End = 2,
    };
    HOPLIN_NESTED_ENUM(StatePhaseType, Start, Running, End)

    // Bit flags: which kinds of pool a state change gives back.
    enum class GameStateClearingFlags : int {
        // The four single kinds each take one bit, so they can be combined without overlap:
        // entities and effects together are 2 | 8 = 10.
        ReturnAllPooledDefaultObjects = 1,
        ReturnAllPooledEntities = 2,
        ReturnAllPooledObjects = 4,
        ReturnAllPooledEffects = 8,
        // The union of the four bits above, 1 + 2 + 4 + 8 = 15. A fifth kind would take 16 and
        // raise this value to 31.
        ReturnAllObjects = 15,
    };
    // A scoped enumeration has no built-in | or &, so combining or testing flags needs a cast to
    // int or operators defined for the type.
    HOPLIN_NESTED_ENUM(GameStateClearingFlags, ReturnAllPooledDefaultObjects, ReturnAllPooledEntities,
                       ReturnAllPooledObjects, ReturnAllPooledEffects, ReturnAllObjects)

    enum class GameStateAnimationType : int {
        None = 0,
        TimedAnimation = 1,
        WaitForCall = 2,
    };
    HOPLIN_NESTED_ENUM(GameStateAnimationType, None, TimedAnimation, WaitForCall)

    // Pools of helper objects.
    enum class DefaultType : int {
        // Zero is a real pool here, unlike in EntityType and ObjectType, where zero is Any; a
        // value-initialised DefaultType therefore names AudioSource.
        AudioSource = 0,
        TextEffect = 1,
        DrawnLine = 2,
        PatternSpawnTimer = 3,
        ObjectSpawnTimer = 4,
    };
    HOPLIN_NESTED_ENUM(DefaultType, AudioSource, TextEffect, DrawnLine, PatternSpawnTimer, ObjectSpawnTimer)

    // Enemy kinds: key the entity pools and the enemy data.
    enum class EntityType : int {
        // Any takes part in the count: values 0 to 31 make the 32 of kEntityTypeCount. A further
        // kind would take 32 and raise the constant to 33.
        Any = 0,
        ConstructorRobotT0 = 1,
        ConstructorRobotT1 = 2,
        ConstructorRobotT2 = 3,
        DroneRobotT2 = 4,
        FlyRobotT0 = 5,
        GuardRobotT0 = 6,
        GuardRobotT1 = 7,
        TinkerRobotT0 = 8,
        TinkerRobotT1 = 9,
        TinkerRobotT2 = 10,
        // Numbers do not follow the name suffixes: DroneRobotT1 is 11 while DroneRobotT2 is 4.
        // Neither ordering nor arithmetic on the values says anything about the kind.
        DroneRobotT1 = 11,
        ScientistRobotT2 = 12,
        TinkerRobotT3 = 13,
        NanoBotT0 = 14,
        MadTinkererRobot = 15,
        FlyRobotT3 = 16,
        SuperFlyRobot = 17,
        SuperConstructionRobot = 18,
        JetPackRobotT2 = 19,
        ChefRobotT3 = 20,
        GuardRobotT2 = 21,
        SuperChefRobot = 22,
        SuperScientistRobot = 23,
        ConstructorRobotT3 = 24,
        DroneRobotT3 = 25,
        MediumDroneT3 = 26,
        FlyRobotT2 = 27,
        NanoBotT3 = 28,
        SuperGeneralGrater = 29,
        TowerTurretT3 = 30,
        GuardRobotT3 = 31,
    };
    HOPLIN_NESTED_ENUM(EntityType, Any, ConstructorRobotT0, ConstructorRobotT1, ConstructorRobotT2,
                       DroneRobotT2, FlyRobotT0, GuardRobotT0, GuardRobotT1, TinkerRobotT0, TinkerRobotT1,
                       TinkerRobotT2, DroneRobotT1, ScientistRobotT2, TinkerRobotT3, NanoBotT0,
                       MadTinkererRobot, FlyRobotT3, SuperFlyRobot, SuperConstructionRobot, JetPackRobotT2,
                       ChefRobotT3, GuardRobotT2, SuperChefRobot, SuperScientistRobot, ConstructorRobotT3,
                       DroneRobotT3, MediumDroneT3, FlyRobotT2, NanoBotT3, SuperGeneralGrater, TowerTurretT3,
                       GuardRobotT3)
    static constexpr std::size_t kEntityTypeCount = 32;

    // Pooled world objects and pooled interface items: key the object pools and spawn caps.
    enum class ObjectType : int {
        // As with the entities, Any is counted, so values 0 to 17 give the 18 of kObjectTypeCount.
        Any = 0,
        PartsCollectable = 1,
        ExperienceLabel = 2,
        EnemyHealthBar = 3,
        ZapperBeam = 4,
        Block = 5,
        Rador = 6,
        PopUpTextLabel = 7,
        RepairProgressBar = 8,
        EnemyPackDebugUI = 9,
        EnemyBackLootComponent = 10,
        UIPrototypeLabItemTemplate = 11,
        MissionUIItem = 12,
        UITitleGroupItem = 13,
        Missile = 14,
        EnemyPackSpawnRadiusDebug = 15,
        MissionEnemyIndicator = 16,
        LootBoxRateItem = 17,
    };
    HOPLIN_NESTED_ENUM(ObjectType, Any, PartsCollectable, ExperienceLabel, EnemyHealthBar, ZapperBeam, Block,
                       Rador, PopUpTextLabel, RepairProgressBar, EnemyPackDebugUI, EnemyBackLootComponent,
                       UIPrototypeLabItemTemplate, MissionUIItem, UITitleGroupItem, Missile,
                       EnemyPackSpawnRadiusDebug, MissionEnemyIndicator, LootBoxRateItem)
    static constexpr std::size_t kObjectTypeCount = 18;

    // Pooled particle effects; no value 0.
    enum class EffectType : int {
        // Starting at 1 means a value-initialised EffectType matches no enumerator. An array
        // indexed directly by these values needs 15 slots, with slot 0 left unused.
        LaserOnHitFx = 1,
        BlackSmokeFx = 2,
        LiquidSplash = 3,
        MeltSmokeFx = 4,
        SleepLaserOnHitFx = 5,
        LaserOnPullFx = 6,
        ObjectOnRepairedFx = 7,
        LaserOnRepairFx = 8,
        PinkSparkFx = 9,
        FloorGlowFx = 10,
        AcornSparkFx = 11,
        TerminatorAoeHitFx = 12,
        GreenPoofFx = 13,
        AggroFx = 14,
    };
    HOPLIN_NESTED_ENUM(EffectType, LaserOnHitFx, BlackSmokeFx, LiquidSplash, MeltSmokeFx, SleepLaserOnHitFx,
                       LaserOnPullFx, ObjectOnRepairedFx, LaserOnRepairFx, PinkSparkFx, FloorGlowFx,
                       AcornSparkFx, TerminatorAoeHitFx, GreenPoofFx, AggroFx)
};
