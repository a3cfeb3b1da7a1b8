#pragma once

#include <algorithm>
#include <optional>

#include "economy/Upgrades/data/UpgradeLevelSaveData.h"
#include "foundation/data/SaveList.h"

// The saved levels of one upgrade family (player, farm or prototype lab), one record per kind
// bought at least once. Purchases, the lab's finished jobs and the lowering to what the tables
// hold all change the list through here; a kind without a record is at Level0. Nothing here
// saves.
template <class Kind>
class UpgradeLevels {
public:
    using Record = UpgradeLevelSaveData<Kind>;
    using LevelType = HoplinGameDataAsset::LevelType;

    explicit UpgradeLevels(SaveList<Record>& records) : records_(records) {}

    // Reads a list without changing it, so a const save record can be asked too.
    static LevelType LevelOf(const SaveList<Record>& records, Kind kind) {
        const Record* record = FindIn(records, kind);
        return record != nullptr ? record->LevelType : LevelType::Level0;
    }

    // Raises the kind's level by one (Level1 for a first purchase) and returns the new level.
    LevelType Raise(Kind kind) {
        if (Record* record = Find(kind)) {
            record->LevelType = static_cast<LevelType>(static_cast<int>(record->LevelType) + 1);
            return record->LevelType;
        }
        return Append(kind, LevelType::Level1).LevelType;
    }

    void Set(Kind kind, LevelType level) {
        Record* record = Find(kind);
        (record != nullptr ? *record : Append(kind, level)).LevelType = level;
    }

    // Lowers each level above highestOf(kind) to it; a kind for which highestOf gives nothing
    // keeps its level.
    template <class HighestOf>
    void LowerTo(HighestOf highestOf) {
        for (Record& record : records_) {
            const std::optional<LevelType> highest = highestOf(record.UpgradeType);
            if (highest && record.LevelType > *highest)
                record.LevelType = *highest;
        }
    }

private:
    // Works on const and mutable lists alike.
    template <class List>
    static auto* FindIn(List& records, Kind kind) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [kind](const Record& record) { return record.UpgradeType == kind; });
        return found == records.end() ? nullptr : &*found;
    }
    Record* Find(Kind kind) const { return FindIn(records_, kind); }

    Record& Append(Kind kind, LevelType level) {
        Record& created = records_.emplace_back();
        created.UpgradeType = kind;
        created.LevelType = level;
        return created;
    }

    SaveList<Record>& records_;
};
