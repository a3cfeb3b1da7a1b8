/*
 * Plain row records that carry remote data from JSON to the tables. The Fields method of a record
 * hands a visitor each member with its key, so the quoted names must match the data and a new
 * column needs both a member and a line in Fields. The records neither parse nor check anything:
 * kinds, conditions and value lists stay text until a table reads them. Numbers and flags have
 * initial values, so a newly made row holds no undefined ones.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/data/PlayerStatData.h"

// The rows of the remote JSON arrays (buffs, missions, shop, dynamic shop, equipment), keyed by
// these field names. The buff table reads the buff rows; the mission, shop and equipment tables
// read theirs.

struct BuffDataConverter {
    // Text, while a mission's ID is a whole number, so the two can't share a lookup by type.
    std::string ID;
    std::string Type;
    std::string Description;
    int NameID = 0;
    int DescID = 0;
    float Duration = 0.0f;
    // Comma-separated numbers, each may end in "%".
    std::string Values;
    std::string OffGameCountDown;

    // The visitor comes by reference and gets the members themselves, so the same list can serve
    // for reading and for writing.
    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("Type", Type);
        v("Description", Description);
        v("NameID", NameID);
        v("DescID", DescID);
        v("Duration", Duration);
        v("Values", Values);
        v("OffGameCountDown", OffGameCountDown);
    }
};

struct MissionDataConverter {
    int Order = 0;
    int ID = 0;
    int Room = 0;
    std::string Description;
    int DescID = 0;
    std::string ConditionType;
    // Text whatever the condition type, so a numeric condition has to be parsed by its reader.
    std::string ConditionValue;
    std::string ConditionPack;
    bool PackOnlyOnMission = false;
    std::string ChildrenPack;
    int Count = 0;
    std::string Reward;
    float RewardValue = 0.0f;
    std::string ChangeOnStart;
    std::string ChangeOnComplete;
    bool Archive = false;

    template <class V>
    void Fields(V& v) {
        v("Order", Order);
        v("ID", ID);
        v("Room", Room);
        v("Description", Description);
        v("DescID", DescID);
        v("ConditionType", ConditionType);
        v("ConditionValue", ConditionValue);
        v("ConditionPack", ConditionPack);
        v("PackOnlyOnMission", PackOnlyOnMission);
        v("ChildrenPack", ChildrenPack);
        v("Count", Count);
        v("Reward", Reward);
        v("RewardValue", RewardValue);
        v("ChangeOnStart", ChangeOnStart);
        v("ChangeOnComplete", ChangeOnComplete);
        v("Archive", Archive);
    }
};

struct ShopDataConverter {
    std::string ProductID;
    std::string HeaderType;
    int NameID = 0;
    int DescID = 0;
    std::string SpendType;
    // Text, as is ReValue, unlike the float RewardValue of a mission; a reader must convert both
    // before calculating with them.
    std::string SpValue;
    std::string ReceiveType;
    std::string ReValue;
    bool OneTime = false;
    bool Active = false;

    template <class V>
    void Fields(V& v) {
        v("ProductID", ProductID);
        v("HeaderType", HeaderType);
        v("NameID", NameID);
        v("DescID", DescID);
        v("SpendType", SpendType);
        v("SpValue", SpValue);
        v("ReceiveType", ReceiveType);
        v("ReValue", ReValue);
        v("OneTime", OneTime);
        v("Active", Active);
    }
};

struct ShopDynamicDataConverter {
    int Room = 0;
    int CompleteMission = 0;
    // The amounts of the two currencies are separate float columns, so one row can carry both for
    // its Room and CompleteMission pair.
    float AcornCurrency = 0.0f;
    float YellowCheeseCurrency = 0.0f;

    template <class V>
    void Fields(V& v) {
        v("Room", Room);
        v("CompleteMission", CompleteMission);
        v("AcornCurrency", AcornCurrency);
        v("YellowCheeseCurrency", YellowCheeseCurrency);
    }
};

struct EquipmentDataConverter {
    std::string ID;
    int Set = 0;
    int Tier = 0;
    std::string EquipmentType;
    int NameID = 0;
    int DescID = 0;
    // Starts in lower case, unlike the other keys here; JSON names are case-sensitive, so keep the
    // spelling of member and key together.
    std::string buff;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("Set", Set);
        v("Tier", Tier);
        v("EquipmentType", EquipmentType);
        v("NameID", NameID);
        v("DescID", DescID);
        v("buff", buff);
    }
};

// Declared for the sheets' tooling; no table reads them.
struct PlayerStatDataConverter {
    // The rows sit under this one key, so the matching JSON is an object around the array, not a
    // bare array.
    std::vector<PlayerStatData> PlayerStatDataArray;

    template <class V>
    void Fields(V& v) {
        v("PlayerStatDataArray", PlayerStatDataArray);
    }
};

// A flat row with one column per language, whereas LanguageData keeps its texts in a map keyed by
// language.
struct LanguageDataConverter {
    int ID = 0;
    std::string EN;
    std::string ZH_TW;
    std::string ZH_CN;
    std::string FR;
    std::string ES;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("EN", EN);
        v("ZH_TW", ZH_TW);
        v("ZH_CN", ZH_CN);
        v("FR", FR);
        v("ES", ES);
    }
};

struct LanguageDataArrayConverter {
    std::vector<LanguageDataConverter> LanguageDataArray;

    template <class V>
    void Fields(V& v) {
        v("LanguageDataArray", LanguageDataArray);
    }
};
