/*
 * Carries the enemy-pack sheet from its raw lines to the point where the pack table is built. Each
 * line becomes one flat record of numbers and text, with enumerations not yet resolved and the
 * drops spread over separate columns. The records travel either inside a wrapper that mirrors the
 * JSON, or beside the context that collected the reading problems.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/ReadContext.h"

// The intermediate JSON of the enemy-pack sheet: one record per pack line, keyed by the sheet's
// column names.
struct EnemyPackDataConverter {
    // A plain number, like the two spawn points below, where EnemyPackData holds enumerations;
    // building the table has to convert them.
    int Room = 0;
    std::string ID;
    // A number despite its name. It starts at 0, whereas EnemyNameTextID in EnemyPackData starts
    // at -1 for none.
    int EnemyName = 0;
    int SpawnPoint = 0;
    int DestPoint = 0;
    bool UseDestinationPoint = false;
    int NumOfEnemy = 0;
    int SpawnRate = 0;
    float Exp = 0.0f;
    // Kinds, brain and retreat settings stay text in this record, so an unset one is an empty
    // string and not some enumeration's default value.
    std::string VisualType;
    std::string EnemyType;
    std::string EditorEnemyType;
    int Tier = 0;
    std::string BehaviourBrain;
    float Health = 0.0f;
    float SpawnRange = 0.0f;
    float WanderRange = 0.0f;
    float TurnSpeed = 0.0f;
    float IdleSpeed = 0.0f;
    float RetreatSpeed = 0.0f;
    // Named ChasePlayerSpeed in EnemyBehaviourData, just as AttackDmg is AttackDamage there. The
    // two records' keys differ, so JSON written for one doesn't fit the other.
    float ChaseSpeed = 0.0f;
    float AttackDmg = 0.0f;
    float AttackRange = 0.0f;
    std::string FirstRetreat;
    float SameDirectionProb = 0.0f;
    float SmallTurnProb = 0.0f;
    float MediumTurnProb = 0.0f;
    float LargeTurnProb = 0.0f;
    float FullTurnProb = 0.0f;
    float ReverseProb = 0.0f;
    float OppositePlayerProb = 0.0f;
    float RetreatDurMin = 0.0f;
    float RetreatDurMax = 0.0f;
    float PauseProb = 0.0f;
    float PauseDurMin = 0.0f;
    float PauseDurMax = 0.0f;
    std::string RetreatRestriction;
    // Six currencies follow, each an amount with its parts count. Acorns are double and the rest
    // float, as in CurrencyDropData, while EnemyPackData keeps its drops as a list of Currency
    // entries.
    double Acorn = 0.0;
    int AcornParts = 0;
    float YellowCheese = 0.0f;
    int YellowCheeseParts = 0;
    float WhiteCheese = 0.0f;
    int WhiteCheeseParts = 0;
    float BlueCheese = 0.0f;
    int BlueCheeseParts = 0;
    float OrangeCheese = 0.0f;
    int OrangeCheeseParts = 0;
    float Diamond = 0.0f;
    int DiamondParts = 0;
    // EnemyPackData has no such field, so the mark can only be acted on while the record is at
    // hand.
    bool Archived = false;

    // These keys have to match the sheet's column names exactly; the member names merely follow
    // them.
    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("ID", ID);
        v("EnemyName", EnemyName);
        v("SpawnPoint", SpawnPoint);
        v("DestPoint", DestPoint);
        v("UseDestinationPoint", UseDestinationPoint);
        v("NumOfEnemy", NumOfEnemy);
        v("SpawnRate", SpawnRate);
        v("Exp", Exp);
        v("VisualType", VisualType);
        v("EnemyType", EnemyType);
        v("EditorEnemyType", EditorEnemyType);
        v("Tier", Tier);
        v("BehaviourBrain", BehaviourBrain);
        v("Health", Health);
        v("SpawnRange", SpawnRange);
        v("WanderRange", WanderRange);
        v("TurnSpeed", TurnSpeed);
        v("IdleSpeed", IdleSpeed);
        v("RetreatSpeed", RetreatSpeed);
        v("ChaseSpeed", ChaseSpeed);
        v("AttackDmg", AttackDmg);
        v("AttackRange", AttackRange);
        v("FirstRetreat", FirstRetreat);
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
        v("RetreatRestriction", RetreatRestriction);
        v("Acorn", Acorn);
        v("AcornParts", AcornParts);
        v("YellowCheese", YellowCheese);
        v("YellowCheeseParts", YellowCheeseParts);
        v("WhiteCheese", WhiteCheese);
        v("WhiteCheeseParts", WhiteCheeseParts);
        v("BlueCheese", BlueCheese);
        v("BlueCheeseParts", BlueCheeseParts);
        v("OrangeCheese", OrangeCheese);
        v("OrangeCheeseParts", OrangeCheeseParts);
        v("Diamond", Diamond);
        v("DiamondParts", DiamondParts);
        v("Archived", Archived);
    }
};

// The JSON's outer object: a single key that holds the array of pack records.
struct EnemyPackDataArrayConverter {
    std::vector<EnemyPackDataConverter> EnemyPackDataArray;

    template <class V>
    void Fields(V& v) {
        v("EnemyPackDataArray", EnemyPackDataArray);
    }
};

// The sheet's lines read straight into their records, as reading their intermediate JSON would
// give them, with the problems that reading met, reported when the table is built from them.
struct EnemyPackSheetRows {
    // This struct has no Fields, so a visitor can walk the records in it but not the struct
    // itself.
    std::vector<EnemyPackDataConverter> records;
    // Has to stay with the records until the table is built, or the problems met while reading go
    // unreported.
    engine::ReadContext context;
};
