/*
 * Counts down to the earliest next spawn among the listened packs. Start hides the display and
 * checks each pack once after a delay; CheckAndSetupCountDown copies a pack's saved record and
 * derives nextSpawnTime_ from all copies, and Update compares that with the clock.
 */
#include "entities/WorldCountDownUIView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/util/WallClock.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "world/spawning/PackCatchUp.h"

HOPLIN_REGISTER_COMPONENT(WorldCountDownUIView);

void WorldCountDownUIView::Start() {
    ShowRoot(false);
    StartRoutine(CheckAllAfterStart());
}

engine::Routine WorldCountDownUIView::CheckAllAfterStart() {
    co_await engine::WaitForSeconds{kFirstCheckDelaySeconds};
    for (EnemyPackDataIDType packId : _listenEnemyIDList)
        CheckAndSetupCountDown(packId);
}

void WorldCountDownUIView::CheckAndSetupCountDown(EnemyPackDataIDType packId) {
    if (std::find(_listenEnemyIDList.begin(), _listenEnemyIDList.end(), packId) == _listenEnemyIDList.end())
        return;
    const EnemyPackSaveData* record = PackCatchUp::SavedRecordOf(packId);
    if (!record)
        return;
    // A copy, so the other packs count as they were at their own last check.
    listenEnemySaveData_[packId] = *record;
    std::int64_t earliest = -1;
    for (const auto& [id, saved] : listenEnemySaveData_) {
        // One pack with enemies left cancels the whole countdown: -1 lies before the current time,
        // so Update hides the display. With none left, spawn times 500 and 300 give 300.
        if (saved.CurrentNumberOfEnemies > 0) {
            earliest = -1;
            break;
        }
        if (earliest < 0 || saved.NextSpawnTime < earliest)
            earliest = saved.NextSpawnTime;
    }
    nextSpawnTime_ = earliest;
}

void WorldCountDownUIView::Update() {
    const std::int64_t now = engine::WallClock::UtcNowSeconds();
    if (now >= nextSpawnTime_) {
        ShowRoot(false);
        return;
    }
    ShowRoot(true);
    if (engine::ui::Text* text = _countDownText.Get())
        text->SetText(FormatStringExtension::FormatTimeInSeconds(static_cast<float>(nextSpawnTime_ - now)));
}

void WorldCountDownUIView::ShowRoot(bool shown) {
    // Update calls this each time, so SetActive is reached only on a change.
    if (engine::GameObject* root = _rootGameObject.Get(); root && root->ActiveSelf() != shown)
        root->SetActive(shown);
}
