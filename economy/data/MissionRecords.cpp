/*
 * Edits the two borrowed mission lists in place, finding records by mission id. Progress calls
 * change counters only and leave completion to SetCompleted and ClaimAndMoveOn. Wherever a mission
 * enters play as a new record it goes through Start, so its other fields begin at their defaults.
 */
#include "economy/data/MissionRecords.h"

#include <algorithm>

namespace {

auto OfMission(MissionTypes::MissionIDType id) {
    return [id](const MissionSaveData& record) { return record.MissionID == id; };
}

}  // namespace

MissionSaveData* MissionRecords::Current(MissionIDType id) const {
    const auto found = std::find_if(current_.begin(), current_.end(), OfMission(id));
    return found == current_.end() ? nullptr : &*found;
}

void MissionRecords::Start(MissionIDType id) {
    current_.emplace_back().MissionID = id;
}

void MissionRecords::AddProgress(MissionIDType id, int amount) {
    if (MissionSaveData* record = Current(id))
        record->CurrentCounter += amount;
}

void MissionRecords::SetProgress(MissionIDType id, int amount) {
    if (MissionSaveData* record = Current(id))
        record->CurrentCounter = amount;
}

void MissionRecords::AddProgress(MissionIDType id, const Currency& currency) {
    MissionSaveData* record = Current(id);
    // An id of None can match an empty entry, so finding a record is not enough here.
    if (record == nullptr || record->MissionID == MissionIDType::None)
        return;
    auto& counted = record->CurrentCurrencyCounter;
    const auto entry = std::find_if(counted.begin(), counted.end(), [&currency](const Currency& each) {
        return each.CurrencyType == currency.CurrencyType;
    });
    // The first amount of a type is copied whole, with its Part and ItemType; later ones add to
    // Value alone. Collecting 5 acorns and then 7 leaves one entry with Value 12 and the Part of
    // the first.
    if (entry != counted.end())
        entry->Value += currency.Value;
    else
        counted.push_back(currency);
}

void MissionRecords::SetCompleted(MissionIDType id) {
    if (MissionSaveData* record = Current(id))
        record->IsCompleted = true;
}

void MissionRecords::ClaimAndMoveOn(MissionIDType id, MissionIDType next) {
    const auto claimed = std::find_if(current_.begin(), current_.end(), OfMission(id));
    if (claimed != current_.end()) {
        claimed->IsCompleted = true;
        claimed->RewardClaimed = true;
        current_.erase(claimed);
    }
    // Runs even when no record was found, so the id is listed as completed either way, and a
    // second claim adds no duplicate.
    if (std::find(completed_.begin(), completed_.end(), id) == completed_.end())
        completed_.push_back(id);
    // A next mission already in play keeps its record and progress.
    if (next != MissionIDType::End && Current(next) == nullptr)
        Start(next);
}

bool MissionRecords::Replace(MissionIDType archived, MissionIDType replacement) {
    const auto found = std::find_if(current_.begin(), current_.end(), OfMission(archived));
    if (found == current_.end())
        return false;
    current_.erase(found);
    Start(replacement);
    return true;
}

void MissionRecords::RestartAt(MissionIDType id) {
    completed_.erase(std::remove(completed_.begin(), completed_.end(), id), completed_.end());
    current_.clear();
    Start(id);
}

void MissionRecords::RestartFirstAs(MissionIDType id) {
    MissionSaveData& record = current_.front();
    record.MissionID = id;
    record.IsCompleted = false;
    record.CurrentCounter = 0;
}
