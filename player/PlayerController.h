#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "economy/data/PartsCollectableTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "foundation/data/BuffTypes.h"
#include "player/PlayerAppearanceHelper.h"
#include "player/PlayerUIBar.h"
#include "player/data/PlayerTypes.h"
#include "world/data/RoomTypes.h"

// The player character: one instance for the run. It moves its rigid body by the joystick, by
// forced walks and by doorway walks through gates; it knows the room it stands in, its draw
// layer and its intro poses; and it runs the character's other concerns (zapper, cargo, stats,
// buffs, health, level; see PlayerConcerns) in one fixed order every physics step and after every
// frame. Other subsystems read the player through the properties below.
class EnemyView;
class WorldObjectView;
struct Currency;

class PlayerController : public engine::Singleton<PlayerController>, public PlayerTypes {
    HOPLIN_COMPONENT(PlayerController)
public:
    using RoomType = RoomTypes::RoomType;

    // Editor-set fields.
    float _scanEnemeyInterval = 0.25f;
    float _hintInterval = 3.0f;
    bool _enableHalfAutoDoorway = false;
    bool _enableAutoDoorway = true;
    engine::TransformRef _playerBodyTransform;
    engine::Ref<engine::GameObject> _playerShadowGameObject;
    // The visual root: scaled for facing.
    engine::TransformRef _playerRootTransform;
    engine::Ref<engine::Animator> _playerAnimator;
    engine::Ref<engine::Animator> _bucketAnimator;
    engine::Vector2 _leftScaleVector2{-1.0f, 1.0f};
    engine::Vector2 _rightScaleVector2{1.0f, 1.0f};
    engine::Ref<PlayerAppearanceHelper> _playerAppearanceHelper;
    engine::Ref<engine::GameObject> _bucketRootGameObject;
    engine::Ref<engine::GameObject> _laserAntennaRootGameObject;
    engine::Ref<engine::GameObject> _laserTransmitterGameObject;
    engine::Ref<engine::GameObject> _lockMovementIndicatorFxGameObject;
    engine::Ref<engine::ParticleSystem> _levelUpFxParticleSystem;
    engine::Ref<engine::ParticleSystem> _confuseFxAParticleSystem;
    engine::Ref<engine::ParticleSystem> _confuseFxBParticleSystem;
    engine::Ref<engine::ParticleSystem> _speedyBootsVFXParticleSystem;
    engine::Ref<engine::ParticleSystem> _zapperLaunchFxParticleSystem;
    engine::Ref<engine::SortingGroup> _playerSortingGroup;
    engine::TransformRef _laserTransmitterTransform;
    engine::TransformRef _bucketTransform;
    engine::TransformRef _zapperTransmitterFxTransform;
    engine::Ref<PlayerUIBar> _playerUIBar;

    template <class V>
    void Fields(V& v) {
        v("_scanEnemeyInterval", _scanEnemeyInterval);
        v("_hintInterval", _hintInterval);
        v("_enableHalfAutoDoorway", _enableHalfAutoDoorway);
        v("_enableAutoDoorway", _enableAutoDoorway);
        v("_playerBodyTransform", _playerBodyTransform);
        v("_playerShadowGameObject", _playerShadowGameObject);
        v("_playerRootTransform", _playerRootTransform);
        v("_playerAnimator", _playerAnimator);
        v("_bucketAnimator", _bucketAnimator);
        v("_leftScaleVector2", _leftScaleVector2);
        v("_rightScaleVector2", _rightScaleVector2);
        v("_playerAppearanceHelper", _playerAppearanceHelper);
        v("_bucketRootGameObject", _bucketRootGameObject);
        v("_laserAntennaRootGameObject", _laserAntennaRootGameObject);
        v("_laserTransmitterGameObject", _laserTransmitterGameObject);
        v("_lockMovementIndicatorFxGameObject", _lockMovementIndicatorFxGameObject);
        v("_levelUpFxParticleSystem", _levelUpFxParticleSystem);
        v("_confuseFxAParticleSystem", _confuseFxAParticleSystem);
        v("_confuseFxBParticleSystem", _confuseFxBParticleSystem);
        v("_speedyBootsVFXParticleSystem", _speedyBootsVFXParticleSystem);
        v("_zapperLaunchFxParticleSystem", _zapperLaunchFxParticleSystem);
        v("_playerSortingGroup", _playerSortingGroup);
        v("_laserTransmitterTransform", _laserTransmitterTransform);
        v("_bucketTransform", _bucketTransform);
        v("_zapperTransmitterFxTransform", _zapperTransmitterFxTransform);
        v("_playerUIBar", _playerUIBar);
    }

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    // Reads.
    engine::Transform& Transform() const { return transform(); }
    engine::Transform* PlayerBodyTransform() const { return _playerBodyTransform.Get(); }
    engine::Transform* BucketTransform() const { return _bucketTransform.Get(); }
    engine::Transform* LaserTransmitterTransform() const { return _laserTransmitterTransform.Get(); }
    engine::Rigidbody2D* Rigidbody() const { return playerRigidbody2D_.Get(); }
    RoomType CurrentRoomType() const { return currentAreaType_; }
    RoomType PreviousRoomType() const { return previousAreaType_; }
    bool ZapperInstalled() const { return zapperInstalled_; }
    // Shows the three zapper parts and refreshes the looks; every caller passes true.
    void SetZapperInstalled(bool installed);
    bool EnableAutoDoorway() const { return _enableAutoDoorway; }
    bool EnableHalfAutoDoorway() const { return _enableHalfAutoDoorway; }
    bool MovementIsOverride() const { return movementIsOverrided_; }
    bool MovementIsLocked() const { return lockMovement_; }
    PlayerFacing PlayerFacingType() const { return playerFacingType_; }
    PlayerActionType PlayerCurrentAction() const { return playerCurrentAction_; }
    bool HasAction(PlayerActionType action) const;
    void SetAction(PlayerActionType action, bool on);
    // The rigid body moves.
    bool IsWalking() const;
    // A world object area is claimed (see SetInteractWorldObject).
    bool IsInteracting() const;
    bool ShowSleepAnimation() const { return showSleepAnimation_; }
    bool Initialized() const { return initialized_; }
    float IdleTimer() const { return idleTimer_; }
    // A hit sets it below 0, keeping the character awake for longer.
    void SetIdleTimer(float seconds) { idleTimer_ = seconds; }
    bool CanHint() const { return canHint_; }
    engine::Vector2 PlayerControlVector() const { return playerControlVector2_; }
    engine::Animator* PlayerAnimator() const { return _playerAnimator.Get(); }

    // Movement.
    void SetDoorway(engine::Vector2 origin, engine::Vector2 connector);
    void OverrideMovement(engine::Transform* destinationTransform);
    void CancelOverrideMovement();
    void LockMovement(bool showFx);
    void CancelLockMovement();
    void StopWalking();
    // A push added to the velocity while the collider touches the player (conveyors).
    void SetWorldObjectEffect(engine::Collider2D* collider, engine::Vector2 push);
    // The sum of those pushes, added to the joystick's velocity.
    engine::Vector2 WorldObjectPush() const;

    // Rooms and position.
    void SetCurrentRoomType(RoomType room);
    void SetPreviousRoomType(RoomType room);
    void SavePlayerCurrentPosition();
    // Places the character (transform and body) at once.
    void PlaceAt(engine::Vector2 position);

    // Looks.
    void SetSortingLayer(const std::string& layerName, int order);
    void ResetSortingLayerToDefault();
    void ShowPlayerIntro(bool sleep, engine::RigidbodyType2D rigidbodyType);
    void HidePlayerIntro(bool sleep);
    void TriggerPlayerAlert();
    void TriggerPlayerConfuseA();
    void TriggerPlayerConfuseB();
    void PlayLevelUpFx();
    void PlayLaserLaunchFx();
    void PlaySpeedyBootVFX();
    void UpdatePlayerAppearance();
    void OnUpgradeEquipments() { UpdatePlayerAppearance(); }
    void EnablePlayerController(bool enabled);

    void LoadPlayerData();
    void ResetPlayer();

    // What the other subsystems ask of the character; each is answered by the concern that owns
    // it (PlayerConcerns).
    // Zapper.
    bool IsInCombat() const { return GetPrimaryTarget() != nullptr; }
    EnemyView* GetPrimaryTarget() const;
    void InstallZapCapacityBucket();
    void InstallZapLaser();
    void InstallZapLaserTransmitter();
    // Cargo.
    void SetInteractWorldObject(WorldObjectView* objectView, bool interacting);
    int MaxSlotCapacity() const;
    int InSlotPartsCount() const;
    // Free cargo slots; 0 or less when full.
    int RemainSlotCapacity() const { return MaxSlotCapacity() - InSlotPartsCount(); }
    void SaveCurrency(const std::vector<Currency>& currencies,
                      PartsCollectableTypes::CollectableSourceType source);
    void PlayerCollectCurrency(float delay, const std::vector<Currency>& currencies,
                               PartsCollectableTypes::CollectableSourceType source,
                               std::function<void()> onComplete);
    void UnloadParts(WorldObjectView* objectView);
    void ShowHint(int hintMessageId, const std::string& gradientPreset, bool interruptCurrentMessage,
                  bool weak);
    void ShowHint(const std::string& text, const std::string& gradientPreset, bool interruptCurrentMessage,
                  bool weak);
    // A hint closes the gate; the physics step opens it again after the hint interval.
    void CloseHintGate() {
        canHint_ = false;
        hintTimer_ = 0.0f;
    }
    // Stats.
    float MoveSpeed() const;
    float ZapRadius() const;
    float ZapStrength() const;
    float PrimaryBeamMultiplier() const;
    float MaxHealth() const;
    float HealthRegenSpeed() const;
    int SideZapper() const;
    float SideZapStrength() const;
    float SleepBeamMultiplier() const;
    float PullStrength() const;
    float RepairStrength() const;
    // Buffs.
    void AddBuff(BuffTypes::BuffType type);
    void RemoveBuff(BuffTypes::BuffType type);
    bool BuffIsActive(BuffTypes::BuffType type) const;
    float GetBuffValue(BuffTypes::BuffType type, int index) const;
    // Health and sleep.
    void TakeDamage(float amount);
    void RestoreHealth(float amount);
    float CurrentHealth() const;
    bool IsSleeping() const;
    // Level and experience.
    void AddExperience(int addedExp);
    // The saved player level (0 without a save).
    int PlayerLevel() const;
    void ShowPopUpLabel(const std::string& text, engine::Vector3 position, float delayTime,
                        bool enableRandomOffsetPosition);

    // One movement step (the physics step runs it after the scan and the zap).
    void MovementStep();

private:
    bool PhysicsStepMayRun() const;
    void LoadPosition();
    void SavePositionOnTimer();
    void ApplyVelocity();
    engine::Vector2 Position2D() const;
    engine::Vector2 ForcedWalkDirection(bool& walkEnded);
    void ApplyFacing(float x);
    void ShowZapperParts();

    engine::Ref<engine::Rigidbody2D> playerRigidbody2D_;
    RoomType previousAreaType_ = RoomType::Room0;
    RoomType currentAreaType_ = RoomType::Room0;
    bool zapperInstalled_ = false;
    std::unordered_map<const engine::Collider2D*, engine::Vector2> worldObjectEffectVectorDictionary_;
    std::vector<engine::Ref<engine::Collider2D>> worldObjectEffectColliderList_;
    engine::Vector2 playerControlVector2_;
    float scanEnemeyTimer_ = 0.0f;
    float attackIntervalTimer_ = 0.0f;
    float timeSinceLastSave_ = 0.0f;
    float saveInterval_ = 3.0f;
    float idleTimer_ = 0.0f;
    float hintTimer_ = 0.0f;
    bool canHint_ = true;
    bool movementIsOverrided_ = false;
    engine::Vector2 overrideDestinationPositionVector2_;
    engine::Vector2 doorWayEntranceVector2_;
    engine::Vector2 doorWayExitVector2_;
    PlayerFacing playerFacingType_ = PlayerFacing::Right;
    PlayerActionType playerCurrentAction_ = PlayerActionType::None;
    bool showSleepAnimation_ = false;
    float lastInputDirectionX_ = 0.0f;
    float lastInputDirectionY_ = 0.0f;
    bool lockMovement_ = false;
    bool initialized_ = false;
};
