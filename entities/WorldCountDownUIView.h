#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "foundation/data/EnemyPackSaveData.h"
#include "foundation/data/HoplinGameDataKeys.h"

// A label in the world that counts down to the respawn of a set of packs, from their saved
// records: it shows only while every watched pack it has a record of is empty and the
// earliest of their next respawns still lies ahead. The room controller hands it every pack
// whose record was written.
class WorldCountDownUIView : public engine::Component {
    HOPLIN_COMPONENT(WorldCountDownUIView)
public:
    using EnemyPackDataIDType = HoplinGameDataKeys::EnemyPackDataIDType;

    // Editor-set fields. The root holds what is shown, so hiding it leaves this running.
    std::vector<EnemyPackDataIDType> _listenEnemyIDList;
    engine::Ref<engine::ui::Text> _countDownText;
    engine::Ref<engine::GameObject> _rootGameObject;

    template <class V>
    void Fields(V& v) {
        v("_listenEnemyIDList", _listenEnemyIDList);
        v("_countDownText", _countDownText);
        v("_rootGameObject", _rootGameObject);
    }

    void Start() override;
    void Update() override;

    // Takes the pack's saved record when the label watches it; a pack without a record
    // changes nothing.
    void CheckAndSetupCountDown(EnemyPackDataIDType packId);
    // UTC Unix seconds of the shown respawn; -1 while nothing is shown.
    std::int64_t NextSpawnTime() const { return nextSpawnTime_; }

    // The saved records are read only once the rooms have spawned and caught up.
    static constexpr float kFirstCheckDelaySeconds = 2.5f;

private:
    engine::Routine CheckAllAfterStart();
    void ShowRoot(bool shown);

    std::map<EnemyPackDataIDType, EnemyPackSaveData> listenEnemySaveData_;
    std::int64_t nextSpawnTime_ = -1;
};
