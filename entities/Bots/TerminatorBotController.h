#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/ui/Text.h"
#include "entities/data/TerminatorBotTypes.h"
#include "foundation/data/TerminatorBotSaveData.h"
#include "world/objects/SortingLayerReceiver.h"

class EnemyView;

// The terminator robot: a fighter that comes for a while when the player watches an ad (the
// timed buff) or for good (the permanent buff). It follows the character, drives to the robot
// the character is zapping and, on its attack animation's damage event, hits every robot around
// it with an area blast. When its active period is over (never while the permanent buff runs)
// or the timed buff ends, it drives to its deactivation point and powers down there. The enemy
// check runs every frame at its interval, the driving in the physics step at its own; state,
// activation time and elapsed seconds are in the save data. One instance, kept across scene loads.
class TerminatorBotController : public engine::Singleton<TerminatorBotController>,
                                public TerminatorBotTypes,
                                public SortingLayerReceiver {
    HOPLIN_COMPONENT(TerminatorBotController)
public:
    static constexpr float kZapRadius = 17.0f;
    static constexpr float kSpeed = 30.0f;
    static constexpr float kAttackInterval = 3.0f;
    static constexpr float kAttackDistance = 8.0f;
    static constexpr float kPlayerDistance = 15.0f;
    static constexpr float kDeactivateDistance = 1.0f;
    static constexpr float kWaypointDistance = 1.0f;
    static constexpr float kDamageScale = 15.0f;
    static constexpr float kFacingCheckInterval = 0.2f;
    static constexpr int kDiscoSpeedValueIndex = 5;
    static constexpr int kBuffDamageValueIndex = 0;
    static constexpr int kBuffAttackIntervalValueIndex = 2;
    // "Watch an ad" under the activate button while the ad mode is on.
    static constexpr int kActivateButtonTextId = 250;

    // Editor-set fields.
    float _checkPathFindingInterval = 0.1f;
    float _checkEnemyInterval = 0.25f;
    float _activeSession = 300.0f;
    int _zappableLayer = 0;
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    engine::Ref<engine::GameObject> _radiusIndicatorGameObject;
    engine::TransformRef _helperRootTransform;
    engine::Ref<engine::SortingGroup> _helperSortingGroup;
    engine::Ref<engine::Animator> _helperAnimator;
    engine::TransformRef _deactivePositionTransform;
    engine::Ref<engine::GameObject> _activateButton;
    engine::Ref<engine::ui::Text> _activateButtonText;
    // The HUD buff button's object (its BuffUIButtonView).
    engine::Ref<engine::GameObject> _terminatorBuffUI;
    engine::Ref<engine::ParticleSystem> _attentionEffect;

    template <class V>
    void Fields(V& v) {
        v("_checkPathFindingInterval", _checkPathFindingInterval);
        v("_checkEnemyInterval", _checkEnemyInterval);
        v("_activeSession", _activeSession);
        v("_zappableLayer", _zappableLayer);
        v("_rigidbody2D", _rigidbody2D);
        v("_radiusIndicatorGameObject", _radiusIndicatorGameObject);
        v("_helperRootTransform", _helperRootTransform);
        v("_helperSortingGroup", _helperSortingGroup);
        v("_helperAnimator", _helperAnimator);
        v("_deactivePositionTransform", _deactivePositionTransform);
        v("_activateButton", _activateButton);
        v("_activateButtonText", _activateButtonText);
        v("_terminatorBuffUI", _terminatorBuffUI);
        v("_attentionEffect", _attentionEffect);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    // The timed buff started: in ad mode a new active period begins.
    void AdModeActive();
    // The permanent buff (true), or a reset (false).
    void Activate(bool active);
    // The timed buff ended: the robot leaves.
    void DeActivateBot();
    // The attack animation's damage event: the area blast.
    void TriggerAttackDamage();
    // The activate button: offers the terminator ad while the robot is away.
    void OnClickActivateTerminator();
    // The mission that unlocks the activate button.
    void EnableActiveButtonUI(bool enable);
    void ShowActiveButtonUI(bool show);
    void SetSortingLayer(const std::string& layerName, int order) override;

    BotState CurrentBotState() const { return _botState; }
    float ElapsedSeconds() const { return _elapsedSeconds; }
    int BlastsDone() const { return blastsDone_; }
    bool ActivateButtonEnabled() const { return _enableActiveButtonUI; }
    engine::Transform& BotTransform() { return transform(); }
    // The damage one blast deals to each robot in reach, as the player's buffs and zapper make it.
    static float BlastDamage();
    // Seconds between attacks: 3, or the active buff's value when that is smaller.
    static float AttackInterval();

private:
    bool IsActive() const { return _botState != BotState::Deactivate; }
    engine::Vector2 Position() const;
    void LoadSavedState();
    void SaveBotState();
    void ActivateBot();
    void FollowBuffs();
    void CheckEnemy();
    void UpdateGoal();
    void Stop();
    void SetState(BotState state, bool save);
    void UpdateLook(float deltaTime);

    BotState _botState = BotState::Deactivate;
    engine::Vector2 _nextDestinationPosition;
    engine::Vector2 _finalDestinationPosition;
    engine::Ref<EnemyView> _targetedEnemy;
    float _terminatorFinalSpeed = kSpeed;
    float _checkPathFindingTimer = 0.0f;
    float _checkEnemyTimer = 0.0f;
    float _attackIntervalTimer = 0.0f;
    float _facingDirectionCheckTimer = 0.0f;
    float _idleTimer = 0.0f;
    bool _initialized = false;
    std::int64_t _lastActivateTime = 0;
    float _elapsedSeconds = 0.0f;
    bool _adModeActivate = true;
    bool _enableActiveButtonUI = false;
    int blastsDone_ = 0;
    // The buffs as the last frame saw them, so their starts and ends are seen once each.
    bool adBuffWasActive_ = false;
    bool ownedBuffWasActive_ = false;
    bool activateTextShown_ = false;
};
