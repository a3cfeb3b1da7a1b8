#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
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
#include "entities/Bots/data/HelperBotDestinationPackData.h"
#include "entities/data/HelperBotTypes.h"
#include "foundation/data/HelperBotSaveData.h"
#include "world/data/RoomTypes.h"
#include "world/devices/RepairObjectView.h"
#include "world/objects/SortingLayerReceiver.h"

class EnemyPackView;
class EnemyView;
class ZapperBeamView;

// The helper robot. Once unlocked it farms on its own: it drives to an enemy pack chosen by the
// player's progression room, zaps the pack's robots (the weakest first) with its beam, takes the
// pieces they drop until its cargo is full, and banks them at the nearest furnace. It runs every
// frame and re-decides at each check interval; its state, load and position are in the save data.
// One instance, kept across scene loads.
class HelperBotController : public engine::Singleton<HelperBotController>,
                            public HelperBotTypes,
                            public SortingLayerReceiver {
    HOPLIN_COMPONENT(HelperBotController)
public:
    using RoomType = RoomTypes::RoomType;
    using PackId = HoplinGameDataKeys::EnemyPackDataIDType;

    static constexpr float kArriveDistance = 0.75f;
    static constexpr float kSpeedScale = 17.0f;
    // 1.3 x 17 in single precision.
    static constexpr float kZapRadius = 1.3f * 17.0f;
    static constexpr float kSideZapStrength = 0.6f;
    static constexpr float kZapInterval = 0.1f;
    static constexpr float kWaitDuration = 3.0f;
    static constexpr float kFacingCheckInterval = 0.2f;
    static constexpr float kAcornReach = 15.0f;
    static constexpr int kDiscoSpeedValueIndex = 4;

    // Editor-set fields.
    float _checkInterval = 0.25f;
    int _zappableLayer = 0;
    int _collectableLayer = 0;
    std::vector<HelperBotDestinationPackData> _helperBotDestinationList;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<RepairObjectView> _repairObjectView;
    engine::Ref<engine::GameObject> _radiusIndicatorGameObject;
    engine::TransformRef _laserTransmitterTransform;
    engine::TransformRef _bucketTransform;
    engine::TransformRef _helperRootTransform;
    engine::Ref<engine::SortingGroup> _helperSortingGroup;
    engine::Ref<engine::Animator> _helperAnimator;

    template <class V>
    void Fields(V& v) {
        v("_checkInterval", _checkInterval);
        v("_zappableLayer", _zappableLayer);
        v("_collectableLayer", _collectableLayer);
        v("_helperBotDestinationList", _helperBotDestinationList);
        v("_rigidbody2D", _rigidbody2D);
        v("_repairObjectView", _repairObjectView);
        v("_radiusIndicatorGameObject", _radiusIndicatorGameObject);
        v("_laserTransmitterTransform", _laserTransmitterTransform);
        v("_bucketTransform", _bucketTransform);
        v("_helperRootTransform", _helperRootTransform);
        v("_helperSortingGroup", _helperSortingGroup);
        v("_helperAnimator", _helperAnimator);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

    // The mission that unlocks the helper (true): a robot not yet unlocked starts hunting; one
    // already at work is left alone. False switches it off. Saved either way.
    void Activate(bool active);
    void UpdateBotStat();
    void SaveBotState();
    void SetSortingLayer(const std::string& layerName, int order) override;

    // The pack the helper hunts for the progression room (see HelperBotTargetChoice.h).
    EnemyPackView* GetTargetEnemyPack();

    BotState CurrentBotState() const { return _botState; }
    const std::vector<Currency>& CarriedParts() const { return _partsData; }
    int Capacity() const { return _capacity; }
    float Speed() const { return _helperSpeed; }
    float ZapStrength() const { return _zapStrength; }
    std::size_t PrimaryTargetCount() const { return _primaryAttackTargetList.size(); }
    int ZapsDone() const { return zapsDone_; }
    engine::Transform& BotTransform() { return transform(); }

private:
    bool IsActive() const { return _botState != BotState::Deactivete; }
    engine::Vector2 Position() const;
    void LoadSavedState();
    void Check();
    void UpdateDestination();
    void CheckZappable();
    void AddTarget(EnemyView& enemy, bool primary);
    void DropTarget(EnemyView& enemy);
    void DropAllTargets();
    void FollowTarget();
    void CollectDrops();
    void Zap(float deltaTime);
    void DriveAlongPath();
    void KeepHuntedPackAwake(bool awake);
    void ResumeHuntedPack() const;
    void Stop();
    void UpdateLook(float deltaTime);

    BotState _botState = BotState::Deactivete;
    PackId _destinationPackId = PackId::R0ID0;
    bool _hasDestinationPack = false;
    engine::Vector2 _finalDestinationPosition;
    engine::Ref<EnemyView> _targetedEnemy;
    std::vector<Currency> _partsData;
    // Held by reference, so a robot gone with its scene reads as empty.
    std::vector<engine::Ref<EnemyView>> _primaryAttackTargetList;
    std::vector<engine::Ref<EnemyView>> _sideAttackTargetList;
    // The beam on each target, in the order the targets were taken.
    std::vector<std::pair<engine::Ref<EnemyView>, engine::Ref<ZapperBeamView>>> _attackTargetBeams;
    int _capacity = 0;
    float _helperSpeed = 0.0f;
    float _helperFinalSpeed = 0.0f;
    int _sideZapper = 0;
    float _zapStrength = 0.0f;
    float _checkTimer = 0.0f;
    float _attackIntervalTimer = 0.0f;
    float _facingDirectionCheckTimer = 0.0f;
    float _waitTimer = 0.0f;
    float _idleTimer = 0.0f;
    bool _isUnloading = false;
    bool _initialized = false;
    int zapsDone_ = 0;
    // The progression room whose missing row was already logged, so the fall-back is told once.
    RoomType fallbackLoggedFor_ = RoomType::None;
    // The pack this robot keeps off the room controller's pause list while it hunts it, when it
    // was the one that listed it.
    std::optional<PackId> awakePack_;
    bool listedAwakePack_ = false;
    BotPath path_;
    // Reused each check and frame, so the steady frame allocates nothing.
    std::vector<EnemyView*> candidates_;
};
