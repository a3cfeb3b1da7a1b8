/*
 * Declares three enumerations with explicit numbers and passes the names of each to a macro, whose
 * list carries no numbers. A stored number keeps its meaning only while its enumerator keeps its
 * value, so entries can be added at the end but not renumbered. A new entry belongs in both the
 * enumeration and its macro list.
 */
#pragma once

#include "engine/reflect/EnumNames.h"

// The stored enumerations of the audio controller, reachable as AudioController::X, so that data
// tables and other subsystems can name sounds without the controller.
struct AudioTypes {
    enum class BGMType : int {
        MainTheme = 0,
        Disco = 1,
        Shop = 2,
    };
    HOPLIN_NESTED_ENUM(BGMType, MainTheme, Disco, Shop)

    enum class SoundEffectType : int {
        // The numbers run from 0 without a gap. Lasers to Laser4 hold 2 to 5, Footsteps to
        // Footstep4 hold 6 to 9 and Pops to Pop4 hold 10 to 13, each a run of four neighbours.
        ButtonClick = 0,
        CoinCollected = 1,
        Lasers = 2,
        Laser2 = 3,
        Laser3 = 4,
        Laser4 = 5,
        Footsteps = 6,
        Footstep2 = 7,
        Footstep3 = 8,
        Footstep4 = 9,
        Pops = 10,
        Pop2 = 11,
        Pop3 = 12,
        Pop4 = 13,
        Collect = 14,
        Poof = 15,
        Lightning = 16,
        Magnet = 17,
        Melt = 18,
        Unload = 19,
        LavaSplash = 20,
        UpgradeButton = 21,
        LightFlickerOn = 22,
        LandOnGrass = 23,
        TerminatorImpact1 = 24,
        PlayerOnHit = 25,
        EnemyMeleeAttack = 26,
        PlayerDead = 27,
        PlayerRetrieve = 28,
        Gas = 29,
        OnClickCollectMission = 30,
        OnCollectPrototypeLab = 31,
        OnClickCollectPrototypeLab = 32,
        OnCollectorCollect = 33,
        OnBuyIAP = 34,
        OnMissionDone = 35,
        NanoLandOnHead = 36,
        UIPanelShow = 37,
        LootBoxUnlock = 38,
        LootBoxCharge = 39,
        LootBoxOnHitGround = 40,
        LootBoxTap = 41,
        OnClickSmallButton = 42,
        OnClickNextPrevButton = 43,
        OnClickEquip = 44,
        LootBoxGetItemPremium = 45,
        LootBoxGetItemNormal = 46,
        // The highest number. kSoundEffectTypeCount below is one more, 48, and has to grow with
        // each sound added.
        PlayerLevelUp = 47,
    };
    HOPLIN_NESTED_ENUM(SoundEffectType, ButtonClick, CoinCollected, Lasers, Laser2, Laser3, Laser4, Footsteps,
                       Footstep2, Footstep3, Footstep4, Pops, Pop2, Pop3, Pop4, Collect, Poof, Lightning,
                       Magnet, Melt, Unload, LavaSplash, UpgradeButton, LightFlickerOn, LandOnGrass,
                       TerminatorImpact1, PlayerOnHit, EnemyMeleeAttack, PlayerDead, PlayerRetrieve, Gas,
                       OnClickCollectMission, OnCollectPrototypeLab, OnClickCollectPrototypeLab,
                       OnCollectorCollect, OnBuyIAP, OnMissionDone, NanoLandOnHead, UIPanelShow,
                       LootBoxUnlock, LootBoxCharge, LootBoxOnHitGround, LootBoxTap, OnClickSmallButton,
                       OnClickNextPrevButton, OnClickEquip, LootBoxGetItemPremium, LootBoxGetItemNormal,
                       PlayerLevelUp)
    static constexpr int kSoundEffectTypeCount = 48;

    // Bit set of the controller's own behaviour.
    enum class ConfigurationFlags : int {
        None = 0,
        // Each flag is one bit: both together make 1 + 2 = 3, and a further flag would take 4. The
        // enumeration is scoped and declares no operators here, so plain bit operations need casts
        // to int.
        FollowTarget = 1,
        UsePositionalAudio = 2,
    };
    HOPLIN_NESTED_ENUM(ConfigurationFlags, None, FollowTarget, UsePositionalAudio)
};
