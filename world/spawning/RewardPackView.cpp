/*
 * Tracks the pieces a reward pack has placed, times its respawns and records its first find in the
 * save. The length of the list that AddReward fills is the count that CheckSpawn compares with
 * NumberOfReward.
 */
#include "world/spawning/RewardPackView.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/PartsCollectableView.h"
#include "engine/core/GameObject.h"
#include "foundation/data/RewardPackData.h"
#include "foundation/save/SaveGameController.h"
#include "services/Analytics/FirebaseController.h"

// The counts and currencies are copied, but PackData keeps a pointer to the row, so the row must
// outlive the view.
RewardPackView::RewardPackView(const RewardPackData& row, HoplinGameDataKeys::IDType packId)
    : SpawnpointType(row.Spawnpoint),
      PackData(&row),
      PackId(packId),
      NumberOfReward(row.GetNumberOfReward()),
      SpawnRate(row.SpawnRate),
      PartsDropped(row.GetPartsDropped()),
      CurrencyData(row.RewardPackList) {}

float RewardPackView::PackCurrentValue() const {
    return PackData->GetTotalAcornValue();
}

namespace {

template <class T>
void AddOnce(std::vector<engine::Ref<T>>& list, T& item) {
    if (std::none_of(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == &item; }))
        list.emplace_back(&item);
}

}  // namespace

void RewardPackView::AddReward(PartsCollectableView& view, engine::GameObject& piece) {
    // Read before AddOnce lengthens the list, as the old length is this piece's entry number.
    const size_t index = rewardGameObjectList_.size();
    if (index < CurrencyData.size())
        view.InitializeCollectableReward(CurrencyData[index], PackId,
                                         PartsCollectableView::CollectableSourceType::World);
    AddOnce(rewardGameObjectList_, piece);
    AddOnce(rewardPartsViewList_, view);
}

bool RewardPackView::CheckSpawn(float deltaTime) {
    // A full pack returns before the timer moves, so time spent full does not count towards the
    // next spawn.
    if (SpawnRate <= 0 || CurrentNumberOfReward() >= NumberOfReward)
        return false;
    NextSpawnTimer += deltaTime;
    // The comparison is strict: at a rate of 30, a timer of exactly 30 still waits. After
    // ResetNextSpawn it starts at 29.9 and fires once a little over 0.1 seconds have been added.
    if (NextSpawnTimer <= static_cast<float>(SpawnRate))
        return false;
    NextSpawnTimer = 0.0f;
    return true;
}

bool RewardPackView::RecordPackFound(HoplinGameDataKeys::IDType packId) {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return false;
    auto& found = world->RewardPackCollectedID;
    if (std::find(found.begin(), found.end(), packId) != found.end())
        return false;
    // The id is stored and the save requested before analytics is looked up, so a missing
    // FirebaseController costs only the event.
    found.push_back(packId);
    SaveGameController::RequestSave(false);
    if (FirebaseController* analytics = RequireInstance<FirebaseController>("the secret's analytics event"))
        analytics->LogRoomSecret(packId);
    return true;
}
