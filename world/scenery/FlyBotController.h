#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectReference.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The decorative fly-bots in the first room's background. Each repeats a loop: it appears at one
// of the spawn points, sinks, jumps in an arc to one of the destinations and starts over at the
// next spawn point. They run only while the player is in Room0; elsewhere they stop and hide.
class BackgroundFlyBotController : public engine::Component {
    HOPLIN_COMPONENT(BackgroundFlyBotController)
public:
    std::vector<engine::TransformRef> _cheeseFlyBotTransformList;
    std::vector<engine::TransformRef> _cheeseFlyBotSpawnPoint;
    std::vector<engine::TransformRef> _destinationTransformList;

    template <class V>
    void Fields(V& v) {
        Component::Fields(v);
        v("_cheeseFlyBotTransformList", _cheeseFlyBotTransformList);
        v("_cheeseFlyBotSpawnPoint", _cheeseFlyBotSpawnPoint);
        v("_destinationTransformList", _destinationTransformList);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    // -1 for the destination or spawn point lets the controller choose.
    void SetSpawnPoint(int droneIndex, float delayTime, int destinationIndex, int nextSpawnPointIndex);
    void SetIsActive(bool active);
    int GetSpawnPointIndex();
    int GetDestinationIndex(int spawnPointIndex) const;

    bool IsActive() const { return _isActive; }
    int NextSpawnPointIndex() const { return _nextSpawnPointIndex; }

    static constexpr float kSinkDistance = 20.0f;
    static constexpr float kSinkSeconds = 2.5f;
    static constexpr float kJumpHeight = 20.0f;
    static constexpr float kSecondsPerUnit = 0.125f;

private:
    void StartJump(int droneIndex);
    void RestartLaterBots();
    static float NextDelay();

    std::vector<engine::Ref<engine::GameObject>> _cheeseFlyBotGameObjectList;
    std::vector<engine::Tween> _cheeseFlyBotTween;
    // What each fly-bot's running loop keeps: where it jumps to and for how long.
    struct Loop {
        engine::Vector3 destination{0.0f, 0.0f, 0.0f};
        float jumpSeconds = 0.0f;
    };
    std::vector<Loop> _loops;
    std::vector<engine::Ref<engine::Animator>> _cheeseFlyBotAnimatorList;
    int _nextSpawnPointIndex = 0;
    bool _isActive = true;
};
