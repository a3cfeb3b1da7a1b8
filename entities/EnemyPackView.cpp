/*
 * Keeps one pack's bodies, spawn timer and drop list in step with each other. CheckSpawn compares
 * the live count with the pack's size and says when a body is due; AddEnemy and RemoveEnemy then
 * change the lists that this count comes from. ResetPack switches the timer to quick refilling,
 * and ReloadPack uses it after despawning everything for a changed row. Mission drops sit at the
 * end of the same drop list as the row's own entries, and both adding and cancelling them refresh
 * the markers of active enemies.
 */
#include "entities/EnemyPackView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Missions/MissionAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/JsonSerialize.h"
#include "entities/Enemy/EnemyView.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/EnemyPackData.h"
#include "foundation/save/SaveGameController.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

namespace {

// Adds the parts of all entries whatever their currency, so entries with 2 and 3 parts give 5.
int SumOfParts(const std::vector<Currency>& drops) {
    int parts = 0;
    for (const Currency& drop : drops)
        parts += drop.Part;
    return parts;
}

}  // namespace

EnemyPackView::EnemyPackView(const EnemyPackData& row)
    : SpawnpointType(row.Spawnpoint),
      AreaType(row.RoomType),
      Appearance(row.EnemyBehaviourData.AppearanceType),
      BehaviourType(row.EnemyBehaviourData.BehaviourType),
      PackData(std::make_shared<const EnemyPackData>(row)),
      PackId(row.PackId),
      ReferencePackId(row.PackId),
      NumberOfEnemies(row.NumberOfEnemies),
      SpawnRate(row.SpawnRate),
      PartsDropped(SumOfParts(row.CurrencyDropData)),
      ExperienceProvided(row.ExperienceProvided),
      CurrencyDropData(row.CurrencyDropData),
      NextSpawnTimer(static_cast<float>(row.SpawnRate)),
      EnemyNameTextID(row.EnemyNameTextID) {}

// Recounts only when the structure version has moved or the cached version is empty; an empty
// optional differs from every version, so resetting it forces a recount.
int EnemyPackView::CurrentNumberOfEnemies() const {
    const std::uint64_t version = engine::GameObject::StructureVersion();
    if (liveCountVersion_ != version) {
        liveCount_ = CountLiveBodies();
        liveCountVersion_ = version;
    }
    return liveCount_;
}

int EnemyPackView::CountLiveBodies() const {
    return static_cast<int>(std::count_if(
        bodies_.begin(), bodies_.end(),
        [](const engine::Ref<engine::GameObject>& body) { return body && body->ActiveInHierarchy(); }));
}

// Counts down only while the pack is short of bodies and reports at most one spawn per call. With
// a size of 3, a rate of 5 and 2 alive, it returns true after 5 seconds and starts again at 5. In
// a full pack the timer stands still.
bool EnemyPackView::CheckSpawn(float deltaTime) {
    if (SpawnRate <= 0)
        return false;
    if (CurrentNumberOfEnemies() < NumberOfEnemies) {
        NextSpawnTimer -= deltaTime;
        if (NextSpawnTimer > 0.0f)
            return false;
        // The timer is set, not added to, so time beyond zero is dropped: a long frame does not
        // bring several spawns.
        NextSpawnTimer = IsInReset ? kRefillInterval : static_cast<float>(SpawnRate);
        return true;
    }
    // The refill ends once the pack is full. Restoring the full rate matters, since otherwise the
    // next loss would be replaced after the short refill interval.
    if (IsInReset) {
        IsInReset = false;
        NextSpawnTimer = static_cast<float>(SpawnRate);
    }
    return false;
}

void EnemyPackView::AddEnemy(engine::GameObject& body) {
    // Entries whose object is gone are cleared out here, so the lists do not grow as bodies are
    // destroyed.
    std::erase_if(bodies_, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    std::erase_if(enemyViews_, [](const engine::Ref<EnemyView>& entry) { return !entry; });
    if (std::none_of(bodies_.begin(), bodies_.end(), [&](const auto& entry) { return entry.Get() == &body; }))
        bodies_.emplace_back(&body);
    // The list may have changed without a new structure version, so the cached count cannot be
    // kept.
    liveCountVersion_.reset();
    EnemyView* enemy = body.GetComponent<EnemyView>();
    if (!enemy)
        return;
    // Runs on every call, also for a body already listed, so a body that comes back is set up
    // again; only the list entries are kept unique.
    enemy->InitializeEnemy(*this, *PackData);
    if (std::none_of(enemyViews_.begin(), enemyViews_.end(),
                     [&](const auto& entry) { return entry.Get() == enemy; }))
        enemyViews_.emplace_back(enemy);
}

void EnemyPackView::RemoveEnemy(engine::GameObject& body) {
    std::erase_if(bodies_, [&](const engine::Ref<engine::GameObject>& entry) {
        return !entry || entry.Get() == &body;
    });
    std::erase_if(enemyViews_, [&](const engine::Ref<EnemyView>& entry) {
        return !entry || &entry->gameObject() == &body;
    });
    // Has to come before the save below, or the count written could still include the body just
    // removed.
    liveCountVersion_.reset();
    if (SaveGameController* save = RequireInstance<SaveGameController>("saving the pack's live count"))
        save->SaveGameData().WorldData.SaveEnemyPackSaveData(PackId, CurrentNumberOfEnemies(),
                                                             static_cast<float>(SpawnRate));
}

// Does nothing for a full pack. Otherwise CheckSpawn refills it at the short interval until its
// size is reached, provided its spawn rate is above zero.
void EnemyPackView::ResetPack() {
    if (CurrentNumberOfEnemies() == NumberOfEnemies)
        return;
    NextSpawnTimer = kRefillInterval;
    IsInReset = true;
}

void EnemyPackView::ReloadPack() {
    const AssetController* assets = RequireInstance<AssetController>("the pack's reload from the tables");
    if (!assets)
        return;
    // A missing or unchanged row ends the reload here, so the living enemies are left alone.
    const EnemyPackData* row = assets->HoplinGameDataAsset.EnemyPackDictionary.Find(PackId);
    // Compared by value: the pack's copy is never the table's row object.
    if (!row || engine::ToJson(*row) == engine::ToJson(*PackData))
        return;
    PackData = std::make_shared<const EnemyPackData>(*row);
    // The new row's drops, and the mission items a mission still asks of this pack.
    CurrencyDropData = PackData->CurrencyDropData;
    // Mission items must go last, because CancelMissionDrop cuts them off the end by number.
    CurrencyDropData.insert(CurrencyDropData.end(), MissionDropItem.begin(), MissionDropItem.end());
    DespawnAllEnemy();
    ResetPack();
}

void EnemyPackView::DespawnAllEnemy() {
    // Works on a copy, since RemoveEnemy erases from bodies_ during the loop. Each removal also
    // saves: with 3 alive, this loop writes counts of 2, 1 and 0.
    const std::vector<engine::Ref<engine::GameObject>> live = bodies_;
    for (const engine::Ref<engine::GameObject>& body : live) {
        if (!body || !body->ActiveInHierarchy())
            continue;
        if (SpawnController* spawner = RequireInstance<SpawnController>("the despawn of a pack's enemies"))
            spawner->DespawnEntity(BehaviourType, *body);
        RemoveEnemy(*body);
    }
}

// Returns plain pointers that own nothing, so they should not be kept beyond the life of the
// bodies.
std::vector<engine::Transform*> EnemyPackView::GetAllActiveEnemyTransformList() const {
    std::vector<engine::Transform*> transforms;
    for (const engine::Ref<engine::GameObject>& body : bodies_) {
        if (body && body->ActiveInHierarchy() &&
            std::find(transforms.begin(), transforms.end(), &body->transform()) == transforms.end())
            transforms.push_back(&body->transform());
    }
    return transforms;
}

engine::Transform* EnemyPackView::GetPackTransform() const {
    const RoomController* rooms = RequireInstance<RoomController>("the pack's anchor");
    return rooms ? rooms->GetEnemyPackTransform(PackId) : nullptr;
}

engine::Vector2 EnemyPackView::GetPackPosition() const {
    const engine::Transform* anchor = GetPackTransform();
    if (!anchor)
        return {};
    const engine::Vector3 position = anchor->Position();
    return {position.x, position.y};
}

// Entries of 2 and 3 acorns with 4 enemies alive give 20. Other currencies, mission items among
// them, add nothing, and drop multipliers are not applied.
float EnemyPackView::GetPackCurrentValue() {
    float perKill = 0.0f;
    for (const Currency& drop : CurrencyDropData) {
        if (drop.CurrencyType == CurrencyTypes::CurrencyType::AcornCurrency)
            perKill += drop.Value;
    }
    packCurrentValue_ = perKill * static_cast<float>(CurrentNumberOfEnemies());
    return packCurrentValue_;
}

bool EnemyPackView::DropsCurrency(CurrencyTypes::CurrencyType currency) const {
    return std::any_of(CurrencyDropData.begin(), CurrencyDropData.end(), [currency](const Currency& drop) {
        return drop.CurrencyType == currency && drop.Value > 0.0f;
    });
}

void EnemyPackView::EnableMissionDrop(CurrencyTypes::ItemType item, MissionTypes::MissionIDType mission,
                                      int amount) {
    enableMissionDrop_ = true;
    // A mission that names its enemies shows the pack's name on their markers.
    const AssetController* assets = RequireInstance<AssetController>("the pack's name on mission markers");
    const MissionAsset* missions = assets ? assets->MissionAsset() : nullptr;
    const MissionData* row = missions ? missions->GetMissionData(mission) : nullptr;
    // Stays at -1, for no text, when the assets, the mission's row or its wish to show names is
    // missing.
    missionMarkerTextId_ = row && row->ShowEnemyName ? EnemyNameTextID : -1;
    // Item and amount must both match, so the same item with another amount becomes a second
    // entry.
    const bool listed =
        std::any_of(MissionDropItem.begin(), MissionDropItem.end(),
                    [&](const Currency& entry) { return entry.ItemType == item && entry.Part == amount; });
    if (listed)
        return;
    Currency missionItem;
    missionItem.CurrencyType = CurrencyTypes::CurrencyType::Items;
    missionItem.ItemType = item;
    missionItem.Value = 0.0f;
    missionItem.Part = amount;
    MissionDropItem.push_back(missionItem);
    CurrencyDropData.push_back(missionItem);
    RefreshEnemyMissionMarkers(true);
}

void EnemyPackView::CancelMissionDrop() {
    enableMissionDrop_ = false;
    // Mission items are appended after the row's own entries and nothing else appends, so they
    // are the list's tail.
    const std::size_t missionCount = std::min(MissionDropItem.size(), CurrencyDropData.size());
    CurrencyDropData.resize(CurrencyDropData.size() - missionCount);
    MissionDropItem.clear();
    RefreshEnemyMissionMarkers(false);
}

// Skips inactive enemies. The reward display is refreshed as well, because the callers have just
// changed the drop list.
void EnemyPackView::RefreshEnemyMissionMarkers(bool shown) {
    for (const engine::Ref<EnemyView>& enemy : enemyViews_) {
        if (!enemy || !enemy->gameObject().ActiveInHierarchy())
            continue;
        enemy->UpdateRewardCurrencyUI();
        enemy->UpdateMissionIndicator(shown, missionMarkerTextId_);
    }
}
