#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "player/Health/KnockOutInterstitial.h"
#include "player/PlayerConcerns.h"
#include "player/SleepBeamUIView.h"

// The character's health, its regeneration, damage and knock-out, and sleep mode: left alone
// for the idle threshold the character falls asleep (it regenerates faster and its beams turn
// into sleep beams) until it moves or is hit. It also feeds the character's animator, shows
// the sleep-beam button while asleep and asks the camera for the framing of the character's
// state. It answers the character's health concern while it exists.
class PlayerHealth : public engine::Singleton<PlayerHealth>, public PlayerConcerns::Health {
    HOPLIN_COMPONENT(PlayerHealth)
public:
    // Developer switches: health never drops below 1; zero health knocks the character out.
    bool _invincible = false;
    bool _enableDeath = true;
    engine::Ref<SleepBeamUIView> _sleepBeamUIView;
    // The looping overlay shown while health is critical.
    engine::Ref<engine::GameObject> _screenWarningGameObject;

    template <class V>
    void Fields(V& v) {
        v("_invincible", _invincible);
        v("_enableDeath", _enableDeath);
        v("_sleepBeamUIView", _sleepBeamUIView);
        v("_screenWarningGameObject", _screenWarningGameObject);
    }

    void Awake() override;
    void OnDestroy() override;

    // The health concern.
    void LoadHealth(PlayerController& player) override;
    void Regenerate(PlayerController& player) override;
    void UpdateAnimator(PlayerController& player) override;
    void UpdateSleepBeamButton(PlayerController& player) override;
    void CameraZoomCheck(PlayerController& player) override;
    void TakeDamage(PlayerController& player, float amount) override;
    void RestoreHealth(PlayerController& player, float amount) override;
    float CurrentHealth(const PlayerController& player) const override;
    bool IsSleeping(const PlayerController& player) const override;

    float HealthProportion(const PlayerController& player) const;
    bool IsFullHealth(const PlayerController& player) const;
    // Idle seconds before sleep; 0 while the game is not running.
    float InActiveThreshold() const;
    bool IsInactive(const PlayerController& player) const;
    bool ScreenWarningShowing() const { return screenWarning_; }
    const KnockOutInterstitial& Interstitial() const { return interstitial_; }

private:
    void UpdateHealthBar(PlayerController& player) const;
    // The critical-health overlay follows the health; a hit restarts the HUD's warning pulse,
    // other checks (regeneration every physics step) switch it only when the state changes.
    void CheckCriticalHealthScreenGlow(const PlayerController& player, bool afterHit = false);
    void SavePlayerHealth() const;
    void OnTakeDamage(PlayerController& player);
    void OnDeath(PlayerController& player);
    void FollowSleepEdge(bool sleeping);

    float health_ = 0.0f;
    bool loaded_ = false;
    bool sleepState_ = false;
    bool screenWarning_ = false;
    float cameraZoomCooldownTimer_ = 0.0f;
    bool canZoomCamera_ = false;
    KnockOutInterstitial interstitial_;
    bool installed_ = false;
};
