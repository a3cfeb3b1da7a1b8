/*
 * Keeps the mission panel's rows in step with the current missions and aims the target indicator
 * at the first of them. Update does this in a fixed order: rows of past missions go back to the
 * pool, current missions get a new or refreshed row, then the indicator is set through AimAt. The
 * rows are held as references to pooled objects that may vanish, so an entry can outlive its
 * object until the next Update. A flag keeps a nested Update from touching the rows in mid-change.
 */
#include "economy/Missions/MissionPanelRows.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/Missions/MissionUIPanelView.h"
#include "economy/Missions/MissionWorldTargets.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "entities/Bots/TerminatorBotController.h"
#include "foundation/assets/AssetController.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "ui/TargetIndicator.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

namespace {

using ConditionType = MissionCompleteCondition::ConditionType;
using PackIds = std::vector<HoplinGameDataKeys::EnemyPackDataIDType>;

// A row's width in the panel's own units.
constexpr float kRowWidth = 95.0f;

// An empty result stands for having no icon, also when the asset controller is missing.
std::optional<std::string> DropSprite(CurrencyTypes::ItemType item) {
    const AssetController* assets = AssetController::Instance();
    return assets ? assets->GameDropItemsAsset.GetDropItemSprite(item) : std::nullopt;
}

std::optional<std::string> CurrencySprite(CurrencyTypes::CurrencyType currency) {
    const AssetController* assets = AssetController::Instance();
    const GameCurrencyData* display = assets ? assets->GameCurrencyAsset.GetCurrencyData(currency) : nullptr;
    return display ? std::optional<std::string>(display->CurrencyImage) : std::nullopt;
}

// The packs that drop one of the currencies, each pack once, rooms from the second up to the
// progression room.
PackIds PacksDropping(const CurrencyValueMap& currencies) {
    PackIds packs;
    const RoomController* rooms = RoomController::Instance();
    if (!rooms) {
        return packs;
    }
    for (const auto& [currency, amount] : currencies) {
        for (const auto pack : rooms->GetEnemyPackViewList(currency)) {
            // A pack that drops two of the currencies is listed once, at its first place: packs P,
            // Q for one currency and Q, R for the next give P, Q, R.
            if (std::find(packs.begin(), packs.end(), pack) == packs.end()) {
                packs.push_back(pack);
            }
        }
    }
    return packs;
}

// Points the indicator at the mission's target; false when the mission has nothing to point at
// in this world (the farm, the lab and the disco ball are not part of it).
bool AimAt(TargetIndicator& indicator, MissionTypes::MissionIDType id, const MissionData& row) {
    const MissionCompleteCondition& condition = row.CompleteCondition;
    switch (condition.CompleteConditionType) {
        case ConditionType::KillEnemies:
            indicator.SetTarget(condition.ConditionEnemyIDList, std::nullopt, true);
            return true;
        case ConditionType::CollectItems: {
            if (!condition.DropFromPacks) {
                return false;
            }
            const RoomController* rooms = RoomController::Instance();
            // The elite backpack uses the elite packs of the current progression, not the listed
            // ids. Without a room controller it falls back to the listed ids.
            const PackIds packs =
                condition.ConditionParts == CurrencyTypes::ItemType::MissionEliteBackpack && rooms
                    ? rooms->FindElitePackIDForCurrentProgression()
                    : condition.ConditionEnemyIDList;
            indicator.SetTarget(packs, DropSprite(condition.ConditionParts), !row.TraceEnemy);
            // The target has been handed over even when the list is empty; returning false is what
            // makes the caller switch the indicator off.
            return !packs.empty();
        }
        case ConditionType::EarnCurrency: {
            std::optional<std::string> icon;
            // The packs of all the currencies are targeted, but there is room for one icon, so the
            // last entry supplies it. The test guards back(), which must not be called on an empty
            // container.
            if (!condition.ConditionCurrencyValue.empty()) {
                icon = CurrencySprite(condition.ConditionCurrencyValue.back().first);
            }
            indicator.SetTarget(PacksDropping(condition.ConditionCurrencyValue), icon, true);
            return true;
        }
        case ConditionType::RepairObject:
            indicator.SetTarget(MissionWorldTargets::RepairObjectsTagged(condition.ConditionObjectTag));
            return true;
        case ConditionType::PlayerMoveToPosition:
            indicator.SetTarget(condition.ConditionPosition);
            return true;
        case ConditionType::MiscCount:
            // Among the counting missions only this one has a target in the world: the blocks that
            // carry the block tag.
            if (id != MissionTypes::MissionIDType::ID43) {
                return false;
            }
            indicator.SetTarget(MissionWorldTargets::PullableBlocksTagged(MissionWorldTargets::kBlockTag));
            return true;
        case ConditionType::ActivateTerminator: {
            TerminatorBotController* terminator =
                RequireInstance<TerminatorBotController>("the terminator mission's pointer");
            if (!terminator) {
                return false;
            }
            // The transform's address is passed, not a position, so the bot must outlive its use
            // as a target.
            indicator.SetTarget(&terminator->BotTransform());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

// Null both for a mission without an entry and for an entry whose object is gone.
MissionUIItemView* MissionPanelRows::Row(MissionIDType id) const {
    for (const auto& [rowId, row] : rows_) {
        if (rowId == id) {
            return row.Get();
        }
    }
    return nullptr;
}

void MissionPanelRows::RefreshPanelNotify(const MissionController& missions) {
    if (MissionUIPanelView* panel = missions.GetMissionUIPanelView()) {
        panel->updateMissionUI();
    }
}

void MissionPanelRows::Update(const MissionController& missions) {
    // Opening the panel asks for a rebuild; the one under way covers it.
    if (updating_) {
        return;
    }
    // Nothing between here and the reset returns early; a new early exit would have to clear the
    // flag, or the panel would never be rebuilt again.
    updating_ = true;
    // Old rows are returned before new ones are requested, so a pool at its limit can hand the
    // same objects out again.
    RemoveRowsOfPastMissions(missions);
    // A copy, so the loop stays valid if the controller's list changes while rows are being set
    // up.
    const std::vector<MissionIDType> current = missions.CurrentMissionType();
    for (const MissionIDType id : current) {
        AddOrRefreshRow(missions, id);
    }
    PointIndicatorAtFirstMission(missions);
    updating_ = false;
}

void MissionPanelRows::RemoveRowsOfPastMissions(const MissionController& missions) {
    const std::vector<MissionIDType>& current = missions.CurrentMissionType();
    const auto isCurrent = [&current](MissionIDType id) {
        return std::find(current.begin(), current.end(), id) != current.end();
    };
    for (auto it = rows_.begin(); it != rows_.end();) {
        // An entry stays only if its mission is current and its object still exists. Dropping an
        // entry with a dead object lets AddOrRefreshRow create a new row for that mission.
        if (isCurrent(it->first) && it->second) {
            ++it;
            continue;
        }
        if (MissionUIItemView* row = it->second.Get()) {
            row->ReturnToPool();
        }
        // erase returns the following entry, so the iterator advances by itself here and is
        // incremented only in the branch that keeps a row.
        it = rows_.erase(it);
    }
}

void MissionPanelRows::AddOrRefreshRow(const MissionController& missions, MissionIDType id) {
    // Refreshing the existing row keeps it to one row per mission, however often the panel is
    // rebuilt.
    if (MissionUIItemView* row = Row(id)) {
        row->SetupMissionItem(id);
        return;
    }
    const MissionUIPanelView* panel = missions.GetMissionUIPanelView();
    SpawnController* spawner = SpawnController::Instance();
    engine::Transform* container = panel ? panel->MissionItemContainerTransform() : nullptr;
    // Nothing is recorded on this exit, so the next rebuild tries again.
    if (!spawner || !container) {
        return;
    }
    // At the pool's limit the spawner gives nothing; the mission gets its row at a later rebuild.
    MissionUIItemView* row =
        spawner->SpawnObject<MissionUIItemView>(WorldTypes::ObjectType::MissionUIItem, container,
                                                {0.0f, 0.0f}, SpawnTypes::SpawnPositionType::LocalPosition);
    if (!row) {
        return;
    }
    row->SetupMissionItem(id);
    row->transform().SetLocalScale({1.0f, 1.0f, 0.0f});
    if (engine::ui::RectTransform* rect = row->Transform()) {
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeWithCurrentAnchors(engine::ui::Axis::Horizontal, kRowWidth);
    }
    // Stored before the panel is notified, so a lookup through Row made during that call already
    // finds it.
    rows_.emplace_back(id, row);
    RefreshPanelNotify(missions);
}

void MissionPanelRows::PointIndicatorAtFirstMission(const MissionController& missions) {
    TargetIndicator* indicator = missions.MissionIndicator();
    WorldData* world = SaveGameController::SavedWorld();
    const std::vector<MissionIDType>& current = missions.CurrentMissionType();
    const std::vector<MissionData*>& currentRows = missions.CurrentMissionData();
    // When one of these is missing the indicator keeps its last state; it is not switched off.
    if (!indicator || !world || current.empty() || currentRows.empty()) {
        return;
    }
    // The two front elements belong together, because the controller fills both lists in step.
    // Later current missions get a row but no pointer.
    const MissionIDType id = current.front();
    const MissionData* row = currentRows.front();
    const MissionSaveData* record = world->GetCurrentMissionSaveData(id);
    if (!row || !record) {
        return;
    }
    // The short-circuit matters: a completed mission is not aimed at and switches the indicator
    // off. Otherwise AimAt sets the target before TurnOnOff runs, so the indicator never comes on
    // still holding the previous mission's target.
    indicator->TurnOnOff(!record->IsCompleted && AimAt(*indicator, id, *row));
}
