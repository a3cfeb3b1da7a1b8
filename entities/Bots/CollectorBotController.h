#pragma once

#include <string>
#include <vector>

#include "economy/data/Currency.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "entities/Bots/BotPath.h"
#include "entities/data/CollectorBotTypes.h"
#include "foundation/data/CollectorBotSaveData.h"
#include "world/devices/ElectricTransmitterView.h"
#include "world/devices/RepairObjectView.h"
#include "world/objects/SortingLayerReceiver.h"

// The collector robot. Once unlocked it keeps emptying the character's cargo: it drives to the
// character, takes as many pieces as it has room for, drives to the nearest furnace, unloads and
// banks them there, waits a moment and then waits for the character to carry something again.
// It re-decides at every check interval of the physics step; its state, load and position are in
// the save data, so it resumes where it was. One instance, kept across scene loads.
class CollectorBotController : public engine::Singleton<CollectorBotController>,
                               public CollectorBotTypes,
                               public SortingLayerReceiver {
    HOPLIN_COMPONENT(CollectorBotController)
public:
    // How close it comes to the character to take the cargo, and to any other goal.
    static constexpr float kPlayerArriveDistance = 10.0f;
    static constexpr float kArriveDistance = 0.75f;
    static constexpr float kTransmitSeconds = 2.0f;
    static constexpr float kSpeedScale = 18.7f;
    static constexpr int kDiscoSpeedValueIndex = 3;

    // Editor-set fields.
    float _checkInterval = 0.25f;
    float _zapRadius = 1.0f;
    float _waitDuration = 1.5f;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<RepairObjectView> _repairObjectView;
    engine::Ref<engine::GameObject> _radiusIndicatorGameObject;
    engine::TransformRef _magnetTransform;
    engine::TransformRef _awaitTransform;
    engine::Ref<ElectricTransmitterView> _electricTransmitter;
    engine::TransformRef _laserTransmitterTransform;
    engine::TransformRef _bucketTransform;
    engine::TransformRef _helperRootTransform;
    engine::Ref<engine::SortingGroup> _helperSortingGroup;
    engine::Ref<engine::Animator> _helperAnimator;

    template <class V>
    void Fields(V& v) {
        v("_checkInterval", _checkInterval);
        v("_zapRadius", _zapRadius);
        v("_waitDuration", _waitDuration);
        v("_rigidbody2D", _rigidbody2D);
        v("_repairObjectView", _repairObjectView);
        v("_radiusIndicatorGameObject", _radiusIndicatorGameObject);
        v("_magnetTransform", _magnetTransform);
        v("_awaitTransform", _awaitTransform);
        v("_electricTransmitter", _electricTransmitter);
        v("_laserTransmitterTransform", _laserTransmitterTransform);
        v("_bucketTransform", _bucketTransform);
        v("_helperRootTransform", _helperRootTransform);
        v("_helperSortingGroup", _helperSortingGroup);
        v("_helperAnimator", _helperAnimator);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    // The mission that unlocks the collector (true), or a reset (false); saved either way.
    void Activate(bool active);
    // Speed and capacity from the prototype lab's rows at the player's levels.
    void UpdateBotStat();
    // The load as it is now: its state, its pieces and where it stands.
    void SaveBotState();
    void SetSortingLayer(const std::string& layerName, int order) override;
    // One piece more in the bot's cargo (the character's hand-over).
    void AddPartsToSlot(const Currency& currency);

    BotState CurrentBotState() const { return _botState; }
    int RemainingSlot() const { return _capacity - static_cast<int>(_partsData.size()); }
    int Capacity() const { return _capacity; }
    float Speed() const { return _collectorSpeed; }
    const std::vector<Currency>& CarriedParts() const { return _partsData; }
    engine::Transform& BotTransform() { return transform(); }
    engine::Transform* MagnetTransform() const { return _magnetTransform.Get(); }
    engine::Vector2 FinalDestination() const { return _finalDestinationPosition; }

private:
    bool IsActive() const { return _botState != BotState::Deactivete; }
    engine::Vector2 Position() const;
    void LoadSavedState();
    void UpdateFinalDestinationPosition();
    void Check();
    void RetrievePartsFromPlayer();
    void UnloadStep();
    void DriveAlongPath();
    void Stop();
    void UpdateLook();

    BotState _botState = BotState::Deactivete;
    engine::Vector2 _finalDestinationPosition;
    std::vector<Currency> _partsData;
    int _capacity = 0;
    float _collectorSpeed = 0.0f;
    float _collectorFinalSpeed = 0.0f;
    float _checkTimer = 0.0f;
    float _botTimer = -1.0f;
    float _waitTimer = -1.0f;
    bool _isUnloading = false;
    BotPath path_;
};
