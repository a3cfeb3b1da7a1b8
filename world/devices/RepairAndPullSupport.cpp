#include "world/devices/RepairAndPullSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/pools/PoolController.h"
#include "foundation/save/SaveGameController.h"

bool IsCurrentMission(MissionTypes::MissionIDType mission) {
    const WorldData* world = SaveGameController::SavedWorld();
    if (!world)
        return false;
    // Read in place: gated machines ask every frame, and a frame allocates nothing.
    const auto& records = world->CurrentMissionSaveDataList;
    return mission != MissionTypes::MissionIDType::None &&
           std::any_of(records.begin(), records.end(),
                       [mission](const MissionSaveData& record) { return record.MissionID == mission; });
}

void ReleaseHeldEffect(WorldTypes::EffectType kind, engine::TransformRef& held) {
    engine::Transform* effect = held.Get();
    held = nullptr;
    if (!effect)
        return;
    if (auto* particles = effect->gameObject().GetComponent<engine::ParticleSystem>())
        particles->Stop();
    // The held effect came from the pools; they are gone only while the scene ends.
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledParticleEffect(kind, *effect);
}
