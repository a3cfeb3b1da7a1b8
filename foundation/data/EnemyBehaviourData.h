/*
 * Holds what one enemy pack's robots are and how they move, fight and retreat, as plain values
 * with no logic of their own. Fields shows every setting to a visitor by name and by reference, so
 * one list can serve both reading and filling the record. EnemyPackData embeds one such record per
 * pack.
 */
#pragma once

#include "entities/data/BehaviourBrainTypes.h"
#include "entities/data/EnemyAppearanceTypes.h"
#include "entities/data/RetreatDirectionTypes.h"
#include "entities/data/RetreatRestrictionTypes.h"
#include "world/data/WorldTypes.h"

// The kind and behaviour settings of one enemy pack's robots.
struct EnemyBehaviourData {
    EnemyAppearanceTypes::AppearanceType AppearanceType = EnemyAppearanceTypes::AppearanceType::Normal;
    // The robot kind; selects the pooled enemy.
    WorldTypes::EntityType BehaviourType = WorldTypes::EntityType::Any;
    // EntityBrainAsset maps this type to the name of a settings file, so a brain without a row
    // there has no settings name.
    BehaviourBrainTypes::BehaviourBrainType BehaviourBrainType =
        BehaviourBrainTypes::BehaviourBrainType::Normal;
    float Health = 0.0f;
    float SpawnRange = 0.0f;
    float WanderRange = 0.0f;
    float TurnSpeed = 0.0f;
    float IdleSpeed = 0.0f;
    float ChasePlayerSpeed = 0.0f;
    float RetreatSpeed = 0.0f;
    float AttackDamage = 0.0f;
    float AttackRange = 0.0f;
    // Weights of the retreat directions.
    float SameDirectionProb = 0.0f;
    // The seven weights are kept as given: the record neither scales them nor checks their sum.
    float SmallTurnProb = 0.0f;
    float MediumTurnProb = 0.0f;
    float LargeTurnProb = 0.0f;
    float FullTurnProb = 0.0f;
    float ReverseProb = 0.0f;
    float OppositePlayerProb = 0.0f;
    // The first of two min and max pairs, the other being the pause durations. Nothing here orders
    // a pair, so whoever fills the record has to keep the minimum at or below the maximum.
    float RetreatDurMin = 0.0f;
    float RetreatDurMax = 0.0f;
    float PauseProb = 0.0f;
    float PauseDurMin = 0.0f;
    float PauseDurMax = 0.0f;
    RetreatDirectionTypes::RetreatDirectionType FirstRetreatType =
        RetreatDirectionTypes::RetreatDirectionType::Any;
    RetreatRestrictionTypes::RetreatRestrictionType RetreatRestriction =
        RetreatRestrictionTypes::RetreatRestrictionType::NoRestrection;

    // The quoted names are what a visitor knows the settings by, so renaming one changes the data
    // layout. A new member has to be added here too, or visitors never see it and it keeps its
    // default.
    template <class V>
    void Fields(V& v) {
        v("AppearanceType", AppearanceType);
        v("BehaviourType", BehaviourType);
        v("BehaviourBrainType", BehaviourBrainType);
        v("Health", Health);
        v("SpawnRange", SpawnRange);
        v("WanderRange", WanderRange);
        v("TurnSpeed", TurnSpeed);
        v("IdleSpeed", IdleSpeed);
        v("ChasePlayerSpeed", ChasePlayerSpeed);
        v("RetreatSpeed", RetreatSpeed);
        v("AttackDamage", AttackDamage);
        v("AttackRange", AttackRange);
        v("SameDirectionProb", SameDirectionProb);
        v("SmallTurnProb", SmallTurnProb);
        v("MediumTurnProb", MediumTurnProb);
        v("LargeTurnProb", LargeTurnProb);
        v("FullTurnProb", FullTurnProb);
        v("ReverseProb", ReverseProb);
        v("OppositePlayerProb", OppositePlayerProb);
        v("RetreatDurMin", RetreatDurMin);
        v("RetreatDurMax", RetreatDurMax);
        v("PauseProb", PauseProb);
        v("PauseDurMin", PauseDurMin);
        v("PauseDurMax", PauseDurMax);
        v("FirstRetreatType", FirstRetreatType);
        v("RetreatRestriction", RetreatRestriction);
    }
};
