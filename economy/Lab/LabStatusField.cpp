/*
 * Turns the lab's saved job into a short status text and registers that function with the current
 * application. The save record is read at each call, so it works without a lab in the scene.
 */
#include "economy/Lab/LabStatusField.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/Lab/PrototypeLabJob.h"
#include "engine/runtime/Application.h"
#include "engine/util/WallClock.h"
#include "foundation/save/SaveGameController.h"

namespace {

std::string LabStatusText() {
    WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return "none";
    const PrototypeLabUpgradeSaveData& job = world->GetPrototypeLabUpgradeData();
    switch (PrototypeLabJob::StateOf(job)) {
        case PrototypeLabJob::State::Idle:
            return "idle";
        case PrototypeLabJob::State::Done:
            return "done";
        case PrototypeLabJob::State::Running:
            break;
    }
    // Rounds up, so 0.2 seconds left would still read 1. A job whose time has passed but which is
    // not yet marked completed reads "running:0", never a negative number.
    const float left =
        std::max(PrototypeLabJob::RemainingSeconds(job, engine::WallClock::UtcNowSeconds()), 0.0f);
    return "running:" + std::to_string(static_cast<long long>(std::ceil(left)));
}

}  // namespace

void RegisterLabStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("lab", LabStatusText);
}
