/*
 * Holds the saved state of one mission and hands each field, by name and by reference, to a
 * visitor, so one field list can serve both reading and writing.
 */
#pragma once

#include <vector>

#include "economy/data/Currency.h"
#include "economy/data/MissionTypes.h"

// Progress of one mission in play. A record whose MissionID is None is an empty entry.
struct MissionSaveData {
    MissionTypes::MissionIDType MissionID = MissionTypes::MissionIDType::None;
    int CurrentCounter = 0;
    // MissionRecords merges progress here by CurrencyType; plain counts go to CurrentCounter
    // instead.
    std::vector<Currency> CurrentCurrencyCounter;
    bool GrantedItemsBeforeMission = false;
    bool IsCompleted = false;
    bool RewardClaimed = false;
    bool CinematicCameraPlayed = false;

    template <class V>
    void Fields(V& v) {
        v("MissionID", MissionID);
        v("CurrentCounter", CurrentCounter);
        v("CurrentCurrencyCounter", CurrentCurrencyCounter);
        v("GrantedItemsBeforeMission", GrantedItemsBeforeMission);
        v("IsCompleted", IsCompleted);
        v("RewardClaimed", RewardClaimed);
        v("CinematicCameraPlayed", CinematicCameraPlayed);
    }
};
