/*
 * Fills the game's data tables from texts, first with the built-in content when the first instance
 * awakes and later with whatever LoadAsset is given. A load has two phases: all reading and
 * preparing that can fail comes first, then moves and Commit calls put the results in place. The
 * mission, shop and equipment tables take part through steps, which have to be set before the load
 * that is meant to fill them. CheckSaveGameFile works the other way round and fits the saved
 * levels to the tables in force, so it belongs after a load.
 */
#include "foundation/assets/AssetController.h"

#include <algorithm>

#include "devtools/logging/Debug.h"
#include "economy/Missions/MissionAsset.h"
#include "economy/Missions/MissionTableStep.h"
#include "economy/Shop/ShopTables.h"
#include "economy/Upgrades/data/UpgradeLevels.h"
#include "engine/util/Crypto.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/converters/LanguageTableReader.h"
#include "foundation/data/StagedRemoteTables.h"
#include "foundation/save/SaveGameController.h"

HOPLIN_REGISTER_COMPONENT(AssetController);

namespace {

// Both failure exits of a load report through here, and both lie before the first table is
// assigned, which is what makes the message true.
void ReportNotApplied(const TableReadError& error) {
    Debug::LogError("Remote data not applied, the tables stay as they were: " + error.Describe());
}

// The highest level of a kind's table by number; nothing for a kind without rows.
template <class Table, class Kind>
std::optional<HoplinGameDataKeys::LevelType> HighestLevel(const Table& table, Kind kind) {
    const auto* levels = table.Find(kind);
    if (levels == nullptr || levels->empty()) {
        return std::nullopt;
    }
    // Takes the maximum over the keys instead of relying on the order of the rows: levels 0, 3, 2
    // give 3.
    HoplinGameDataKeys::LevelType highest = levels->begin()->first;
    for (const auto& [level, row] : *levels) {
        highest = std::max(highest, level);
    }
    return highest;
}

// The cap is looked up for each kind through the callback. With a highest row of 20, a saved level
// 25 becomes 20 and a saved 7 stays.
template <class Record, class Table>
void ClampLevels(SaveList<Record>& records, const Table& table) {
    using Kind = typename Record::Kind;
    UpgradeLevels<Kind>(records).LowerTo([&table](Kind kind) { return HighestLevel(table, kind); });
}

}  // namespace

void AssetController::Awake() {
    if (!ClaimInstance()) {
        // A later copy leaves before it reads any file, so only the claimed instance pays for the
        // built-in load.
        return;
    }
    LoadBuiltInContent();
}

void AssetController::Start() {
    // Rises one stage after Awake has run the built-in load, and does so whatever that load
    // returned.
    _isReady = true;
}

bool AssetController::LoadBuiltInContent() {
    dataVersion_ = kBuiltInDataVersion;
    // The providers run before LoadInto because that call ends in LoadAsset, which prepares and
    // commits only steps already set. A step set afterwards would miss the built-in texts.
    ProvideMissionTable();
    ShopTables::ProvideTo(*this);
    return BuiltInContent::LoadInto(*this);
}

bool AssetController::LoadAsset(std::string playerUpgradeJSON, std::string enemyPackJSON,
                                std::string prototypeLabJSON, std::string farmJSON, std::string languageJSON,
                                std::string adRewardCSV, std::string adEnticementCSV, std::string missionJSON,
                                std::string buffJSON, std::string shopJSON, std::string shopDynamicCSV,
                                std::string equipmentJSON) {
    // The braces fill RemoteDataTexts by position and all twelve arguments are strings, so two
    // swapped texts would still compile and reach the wrong reader. Keep this order equal to the
    // order of the members.
    return LoadAsset(
        RemoteDataTexts{std::move(playerUpgradeJSON), std::move(enemyPackJSON), std::move(prototypeLabJSON),
                        std::move(farmJSON), std::move(languageJSON), std::move(adRewardCSV),
                        std::move(adEnticementCSV), std::move(missionJSON), std::move(buffJSON),
                        std::move(shopJSON), std::move(shopDynamicCSV), std::move(equipmentJSON), nullptr});
}

bool AssetController::LoadAsset(const RemoteDataTexts& texts) {
    // The reader is handed the current buffs and enemy packs, so it has to run before either is
    // replaced below.
    Converted<StagedRemoteTables> staged =
        ReadRemoteTables(texts, BuffAsset, HoplinGameDataAsset.EnemyPackDictionary);
    if (!staged) {
        ReportNotApplied(staged.Error());
        return false;
    }
    // Comes after the registry's own texts have been read, so a bad text there ends the load
    // before any step has staged something. If a step fails, the staged tables are simply dropped
    // on return.
    if (!PrepareStepsOwnedElsewhere(texts)) {
        return false;
    }
    // No early return from here on: leaving halfway would mix new tables with old ones.
    StagedRemoteTables& tables = staged.Value();
    HoplinGameDataAsset.PlayerUpgradeDictionary = std::move(tables.playerUpgrades);
    HoplinGameDataAsset.EnemyPackDictionary = std::move(tables.enemyPacks);
    HoplinGameDataAsset.PrototypeLabUpgradeDictionary = std::move(tables.prototypeLab);
    HoplinGameDataAsset.FarmUpgradeDictionary = std::move(tables.farm);
    HoplinGameDataAsset.LanguageDataDictionary = std::move(tables.texts);
    // Optional, unlike the tiers below: a load that staged no conditions keeps those in force.
    if (tables.adRewardConditions) {
        AdPopUpRewardAsset.AdRewardConditionList = std::move(*tables.adRewardConditions);
    }
    AdPopUpRewardAsset.AdEnticementTier = std::move(tables.adEnticementTiers);
    if (missionStep_) {
        missionStep_->Commit();
    }
    BuffAsset.BuffDictionary = std::move(tables.buffs);
    if (shopStep_) {
        shopStep_->Commit();
    }
    if (equipmentStep_) {
        equipmentStep_->Commit();
    }
    return true;
}

::MissionAsset* AssetController::MissionAsset() const {
    return FindAsset<::MissionAsset>();
}

// The mission table is built from the built-in mission text in the remote layout, so it joins the
// remote step before the built-in content is read.
void AssetController::ProvideMissionTable() {
    // A repeated built-in load on the same instance keeps the first table and its step, so
    // pointers handed out by MissionAsset() stay valid.
    if (MissionAsset() != nullptr) {
        return;
    }
    auto table = std::make_shared<::MissionAsset>();
    ProvideAsset(table);
    SetRemoteTableStep(OwnedElsewhere::Missions, std::make_unique<MissionTableStep>(table));
}

bool AssetController::PrepareStepsOwnedElsewhere(const RemoteDataTexts& texts) {
    // The flags are true for tables without a step, whose texts nobody else would look at.
    std::optional<TableReadError> error =
        CheckUnownedJsonTexts(texts, !missionStep_, !shopStep_, !equipmentStep_);
    for (const OwnedElsewhere table :
         {OwnedElsewhere::Missions, OwnedElsewhere::Shop, OwnedElsewhere::Equipment}) {
        // The first error stops the remaining steps from preparing, so it is also the one
        // reported.
        if (RemoteTableStep* step = StepOf(table); step != nullptr && !error) {
            error = step->Prepare(texts);
        }
    }
    if (error) {
        // Every set step is told to discard, even one that never prepared. If the shop fails,
        // missions have staged rows while equipment has not started, so Discard has to cope with
        // nothing staged.
        DiscardStepsOwnedElsewhere();
        ReportNotApplied(*error);
        return false;
    }
    return true;
}

void AssetController::DiscardStepsOwnedElsewhere() {
    for (const OwnedElsewhere table :
         {OwnedElsewhere::Missions, OwnedElsewhere::Shop, OwnedElsewhere::Equipment}) {
        if (RemoteTableStep* step = StepOf(table)) {
            step->Discard();
        }
    }
}

// Null stands for a table whose step is not set, so callers test the result before using it.
RemoteTableStep* AssetController::StepOf(OwnedElsewhere table) const {
    switch (table) {
        case OwnedElsewhere::Missions:
            return missionStep_.get();
        case OwnedElsewhere::Shop:
            return shopStep_.get();
        case OwnedElsewhere::Equipment:
            return equipmentStep_.get();
    }
    return nullptr;
}

// Assigning destroys the previous step, together with anything it still had staged.
void AssetController::SetRemoteTableStep(OwnedElsewhere table, std::unique_ptr<RemoteTableStep> step) {
    switch (table) {
        case OwnedElsewhere::Missions:
            missionStep_ = std::move(step);
            break;
        case OwnedElsewhere::Shop:
            shopStep_ = std::move(step);
            break;
        case OwnedElsewhere::Equipment:
            equipmentStep_ = std::move(step);
            break;
    }
}

void AssetController::LoadLanguageAsset(UIOptionsTypes::LanguageType language, std::string_view csv) {
    // Writes straight into the live dictionary, outside the staged load. A later LoadAsset
    // replaces that dictionary, so texts merged earlier have to be merged again.
    LanguageTableReader::MergeLanguageTexts(HoplinGameDataAsset.LanguageDataDictionary, language, csv);
}

std::string AssetController::GetHash(std::string_view text) {
    return engine::Sha256Hex(text);
}

void AssetController::CheckSaveGameFile() {
    SaveGameController* save = SaveGameController::Instance();
    if (save == nullptr) {
        return;
    }
    ::SaveGameData& data = save->SaveGameData();
    // The data is a reference into the save controller, so levels are lowered in place. Each list
    // is paired with the table that holds its kinds.
    ClampLevels(data.PlayerPrototypeLabUpgradeSaveData, HoplinGameDataAsset.PrototypeLabUpgradeDictionary);
    ClampLevels(data.PlayerUpgradeSaveData, HoplinGameDataAsset.PlayerUpgradeDictionary);
    ClampLevels(data.PlayerFarmUpgradeSaveData, HoplinGameDataAsset.FarmUpgradeDictionary);
    save->SaveGame(false);
}
