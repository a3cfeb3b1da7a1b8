/*
 * Keeps the player's buffs as records in the save game, decides each frame which still run, and
 * calls BuffActions when one starts or ends. BuffRules judges a record against the buff table and
 * the clock; this class owns the list's changes and the save requests. LoadBuff has to come first,
 * because until then the list reads as absent: queries answer inactive or 0 and AddBuff does
 * nothing. After that UpdateBuff does the ticking. Start and end actions may change the list
 * themselves, so record pointers are not used after an action has run.
 */
#include "player/Buffs/PlayerBuffs.h"

#include <string>
#include <vector>

#include "devtools/logging/Debug.h"
#include "engine/core/Time.h"
#include "engine/reflect/EnumNames.h"
#include "engine/util/WallClock.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "player/Buffs/BuffActions.h"
#include "player/Buffs/BuffRules.h"
#include "player/PlayerController.h"

HOPLIN_REGISTER_COMPONENT(PlayerBuffs);

namespace {

const BuffAsset* Table() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->BuffAsset : nullptr;
}

std::string NameOf(BuffTypes::BuffType type) {
    return std::string(engine::EnumName(type));
}

// The types in the list from the last record to the first. Actions may add or drop other
// records while the list is walked, so the walk follows this copy and looks each record up
// again.
std::vector<BuffTypes::BuffType> TypesLastToFirst(const PlayerBuffs::BuffSaveList& list) {
    std::vector<BuffTypes::BuffType> types;
    types.reserve(list.size());
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        types.push_back(it->BuffType);
    return types;
}

}  // namespace

// An instance that fails to claim the singleton leaves installed_ false, so destroying it does not
// uninstall the one in use.
void PlayerBuffs::Awake() {
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallBuffs(this);
    installed_ = true;
}

void PlayerBuffs::OnDestroy() {
    if (installed_)
        PlayerConcerns::InstallBuffs(nullptr);
    installed_ = false;
}

// Wall-clock time, because real-time buffs keep running while the game is closed; play-time buffs
// are counted by frame time in UpdateBuff.
std::int64_t PlayerBuffs::Now() {
    return engine::WallClock::UtcNowSeconds();
}

// Null until LoadBuff has set loaded_, even when a save controller already exists.
PlayerBuffs::BuffSaveList* PlayerBuffs::List() {
    SaveGameController* save = SaveGameController::Instance();
    return loaded_ && save ? &save->SaveGameData().PlayerBuffData : nullptr;
}

const PlayerBuffs::BuffSaveList* PlayerBuffs::PlayerBuffList() const {
    const SaveGameController* save = SaveGameController::Instance();
    return loaded_ && save ? &save->SaveGameData().PlayerBuffData : nullptr;
}

// The pointer leads into the list itself, so adding or erasing a record may invalidate it; look
// the record up again afterwards.
BuffSaveData* PlayerBuffs::FirstRecord(BuffType type) {
    if (BuffSaveList* list = List())
        for (BuffSaveData& record : *list)
            if (record.BuffType == type)
                return &record;
    return nullptr;
}

const BuffSaveData* PlayerBuffs::FirstRecord(BuffType type) const {
    if (const BuffSaveList* list = PlayerBuffList())
        for (const BuffSaveData& record : *list)
            if (record.BuffType == type)
                return &record;
    return nullptr;
}

// Passes over records that have ended, so GetBuffValue gives 0 for a buff that only stays in the
// list for its button.
const BuffSaveData* PlayerBuffs::FirstActiveRecord(BuffType type) const {
    const BuffSaveList* list = PlayerBuffList();
    const BuffAsset* table = Table();
    if (!list || !table)
        return nullptr;
    const std::int64_t now = Now();
    for (const BuffSaveData& record : *list)
        if (record.BuffType == type && BuffRules::IsActive(record, *table, now))
            return &record;
    return nullptr;
}

void PlayerBuffs::Erase(BuffType type) {
    BuffSaveList* list = List();
    if (!list)
        return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if (it->BuffType == type) {
            // The iterator is no longer valid after this, hence the return straight away.
            list->erase(it);
            return;
        }
    }
}

// --- Queries ----------------------------------------------------------------------------------

bool PlayerBuffs::BuffIsActive(BuffType type) const {
    const BuffSaveData* record = FirstRecord(type);
    const BuffAsset* table = Table();
    return record && table && BuffRules::IsActive(*record, *table, Now());
}

float PlayerBuffs::GetBuffValue(BuffType type, int index) const {
    const BuffSaveData* record = FirstActiveRecord(type);
    const BuffAsset* table = Table();
    return record && table ? BuffRules::GetValue(*record, *table, index) : 0.0f;
}

// Gives -1 for a permanent buff, so a test for "more than 0" does not tell whether a buff runs;
// BuffIsActive does.
float PlayerBuffs::GetRemainDuration(BuffType type) const {
    const BuffSaveData* record = FirstRecord(type);
    const BuffAsset* table = Table();
    return record && table ? static_cast<float>(BuffRules::GetRemainDuration(*record, *table, Now())) : 0.0f;
}

// --- Start and end ----------------------------------------------------------------------------

void PlayerBuffs::AddBuff(PlayerController& /*player*/, BuffType type) {
    const BuffAsset* table = Table();
    BuffSaveList* list = List();
    if (!table || !table->GetBuff(type) || !list)
        return;
    // A buff already in the list is restarted, not extended or doubled: with 30 of 100 seconds
    // left, adding it again gives 100, not 130.
    BuffSaveData* record = FirstRecord(type);
    if (!record) {
        record = &list->emplace_back();
        record->BuffType = type;
    }
    // The times are written before OnBuffStart, since the start action reads its values through
    // GetBuffValue, which needs a running record. This also clears the ended mark of a record that
    // stayed in the list.
    record->StartUnixTime = Now();
    record->LastUpdateUnixTime = record->StartUnixTime;
    record->ElapseDuration = 0.0f;
    Debug::Log("[Buff] Add Buff : " + NameOf(type));
    OnBuffStart(type);
    SaveGameController::RequestSave(false);
}

void PlayerBuffs::RemoveBuff(PlayerController& /*player*/, BuffType type) {
    // Without this check EndRecord would run the end action for a buff the player does not have;
    // the overload below does not check.
    if (FirstRecord(type))
        EndRecord(type, true, false);
}

void PlayerBuffs::RemoveBuff(BuffType type, bool withOnEndAction, bool forcedRemoveOnList) {
    EndRecord(type, withOnEndAction, forcedRemoveOnList);
}

// True when the type is no longer kept in the list. An ordinary record is erased before its end
// action runs; a display-all-time record is marked as ended and stays, unless forcedRemoveOnList
// is set. The erasing path requests no save, which UpdateBuff does for it.
bool PlayerBuffs::EndRecord(BuffType type, bool withOnEndAction, bool forcedRemoveOnList) {
    const BuffAsset* table = Table();
    BuffSaveData* record = FirstRecord(type);
    const bool displayAllTime = record && table && BuffRules::IsBuffDisplayAllTime(*record, *table);
    if (!displayAllTime) {
        Erase(type);
        Debug::Log("[Buff] Remove Buff In List : " + NameOf(type));
        if (withOnEndAction)
            OnBuffEnd(type);
        return true;
    }
    // Already ended: returning here keeps UpdateBuff, which comes by every frame, from repeating
    // the end action and the save.
    if (record->ElapseDuration == BuffSaveData::kEndedDisplayAllTime)
        return false;
    record->ElapseDuration = BuffSaveData::kEndedDisplayAllTime;
    SaveGameController::RequestSave(false);
    Debug::Log("[Buff] Stop Buff But Stay In List : " + NameOf(type));
    if (withOnEndAction)
        OnBuffEnd(type);
    if (forcedRemoveOnList) {
        Erase(type);
        return true;
    }
    return false;
}

// Removes the record whether or not it is display-all-time or already ended. The end action runs
// while the record is still listed, the reverse of EndRecord, and no save is requested here.
void PlayerBuffs::ForceRemoveBuff(BuffType type, bool withOnEndAction) {
    if (!FirstRecord(type))
        return;
    if (withOnEndAction)
        OnBuffEnd(type);
    Erase(type);
}

void PlayerBuffs::OnBuffStart(BuffType type) {
    const BuffAsset* table = Table();
    // A saved type that the table no longer defines gets no action, at the start or at the end.
    if (!table || !table->GetBuff(type))
        return;
    Debug::Log("[Buff] Start Action Invoke: " + NameOf(type));
    BuffActions::Start(*this, type);
}

void PlayerBuffs::OnBuffEnd(BuffType type) {
    const BuffAsset* table = Table();
    if (!table || !table->GetBuff(type))
        return;
    Debug::Log("[Buff] End Action Invoke: " + NameOf(type));
    BuffActions::End(*this, type);
}

// --- Load and ticking -------------------------------------------------------------------------

void PlayerBuffs::LoadBuff(PlayerController& /*player*/) {
    if (!SaveGameController::Instance())
        return;
    // Has to be set before PlayerBuffList is called below, which returns null while it is false.
    loaded_ = true;
    const BuffAsset* table = Table();
    const BuffSaveList* list = PlayerBuffList();
    if (!table || !list)
        return;
    for (const BuffType type : TypesLastToFirst(*list)) {
        BuffSaveData* record = FirstRecord(type);
        if (!record)
            continue;
        // With a start saved at 5000 and a clock now at 1000, the start becomes 1000 and the buff
        // gets one full duration from here.
        if (BuffRules::RestartAtClockIfSetBack(*record, *table, Now()))
            SaveGameController::RequestSave(false);
        // Effects are not saved, so a running buff needs its start action again. One that ended
        // but stays listed gets the end action directly, because EndRecord would return early on a
        // record already marked and its button would not be set up. Others are removed.
        if (BuffRules::IsActive(*record, *table, Now()))
            OnBuffStart(type);
        else if (BuffRules::IsBuffDisplayAllTime(*record, *table))
            OnBuffEnd(type);
        else
            EndRecord(type, true, false);
    }
}

void PlayerBuffs::UpdateBuff(PlayerController& player) {
    const BuffAsset* table = Table();
    const BuffSaveList* list = PlayerBuffList();
    // Initialized is checked first so that no buff is ticked or ended before the player is ready.
    if (!player.Initialized() || !table || !list || list->empty())
        return;
    const float frameTime = engine::Time::DeltaTime();
    bool saveNeeded = false;
    for (const BuffType type : TypesLastToFirst(*list)) {
        BuffSaveData* record = FirstRecord(type);
        if (!record)
            continue;
        // True once per setback, as the start then equals the clock and no longer lies ahead of
        // it.
        saveNeeded |= BuffRules::RestartAtClockIfSetBack(*record, *table, Now());
        if (!BuffRules::IsActive(*record, *table, Now())) {
            // An ended display-all-time record stays and asks for its own save once.
            const bool displayAllTime = BuffRules::IsBuffDisplayAllTime(*record, *table);
            // Whether it is display-all-time was read beforehand, because this call may erase the
            // record.
            EndRecord(type, true, false);
            saveNeeded |= !displayAllTime;
        } else if (!BuffRules::IsBuffDurationPermanent(*record, *table)) {
            // Added after the check, so a play-time buff ends on the following update: 9.99 of 10
            // seconds plus a 0.02 frame gives 10.01, and the next pass ends it. Real-time buffs
            // are counted here too, but IsActive judges them by the clock.
            record->ElapseDuration += frameTime;
        }
    }
    // One request covers all the records changed in this pass; plain ticking asks for none.
    if (saveNeeded)
        SaveGameController::RequestSave(false);
}
