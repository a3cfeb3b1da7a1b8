#pragma once

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/physics/PhysicsLayers.h"
#include "player/PlayerConcerns.h"
#include "player/data/ZapperBeamTypes.h"

class EnemyView;
class PullObjectView;
class RepairObjectView;
class ZapperBeamView;

// The character's zapper once fitted: every scan it keeps one primary enemy (the weakest), side
// enemies up to its side-zapper count, at most one pull block and up to five repairables, each
// joined to the transmitter by a pooled beam; every zap hurts, pulls and repairs them. It sits on
// an object of its own and answers the character's zapper concern while it exists.
class ZapperController : public engine::Singleton<ZapperController>,
                         public PlayerConcerns::Zapper,
                         public ZapperBeamTypes {
    HOPLIN_COMPONENT(ZapperController)
public:
    static constexpr int kMaxRepairTargets = 5;
    // The protected ellipse around the character where blocks are not pulled any closer.
    static constexpr float kProtectedHalfWidth = 12.0f;
    static constexpr float kProtectedHalfHeight = 9.0f;
    static constexpr float kInstantKillDamage = 1000000000.0f;
    static constexpr float kSideDamageFactor = 0.6f;

    // Editor-set fields.
    int _zappableLayer = PhysicsLayers::MaskOf(PhysicsLayers::kEnemy);
    bool _instantKill = false;
    bool _onlyAttackElite = false;
    bool _stopAttack = false;
    float _buffSideZapPowerMultiplier = 1.0f;
    // Shown while any target is held; sized to the zap radius.
    engine::TransformRef _attackRadiusIndicatorTransform;
    engine::Ref<engine::ParticleSystem> _zapperSleepFxParticleSystem;
    engine::Ref<engine::ParticleSystem> _zapperPullFxParticleSystem;
    engine::Ref<engine::ParticleSystem> _zapperRepairFxParticleSystem;

    template <class V>
    void Fields(V& v) {
        v("_zappableLayer", _zappableLayer);
        v("_instantKill", _instantKill);
        v("_onlyAttackElite", _onlyAttackElite);
        v("_stopAttack", _stopAttack);
        v("_buffSideZapPowerMultiplier", _buffSideZapPowerMultiplier);
        v("_attackRadiusIndicatorTransform", _attackRadiusIndicatorTransform);
        v("_zapperSleepFxParticleSystem", _zapperSleepFxParticleSystem);
        v("_zapperPullFxParticleSystem", _zapperPullFxParticleSystem);
        v("_zapperRepairFxParticleSystem", _zapperRepairFxParticleSystem);
    }

    void Awake() override;
    void OnDestroy() override;

    // The character's zapper concern.
    void ScanTargets(PlayerController& player) override;
    bool HasTargets(const PlayerController& player) const override;
    void TriggerZap(PlayerController& player) override;
    void UpdateZapperAppearance(PlayerController& player) override;
    void UpdateZapRadiusIndicator(PlayerController& player) override;
    void InstallZapCapacityBucket(PlayerController& player) override;
    void InstallZapLaser(PlayerController& player) override;
    void InstallZapLaserTransmitter(PlayerController& player) override;
    EnemyView* GetPrimaryTarget(const PlayerController& player) const override;

    void AddAttackTarget(PlayerController& player, EnemyView& enemy, ZapperBeamType beamType,
                         bool primaryTarget);
    void RemoveAttackTarget(EnemyView& enemy);
    void AddPullTarget(PlayerController& player, PullObjectView& pullObject, ZapperBeamType beamType);
    void RemovePullTarget(PullObjectView& pullObject);
    void AddRepairTarget(PlayerController& player, RepairObjectView& repairObject, ZapperBeamType beamType);
    void RemoveRepairTarget(RepairObjectView& repairObject);
    bool IsFightingAggressiveEnemy() const;

    // Inside the ellipse of half-axes 12 and 9 around `centre`, the boundary included.
    static bool IsPointInsideProtectedArea(engine::Vector2 centre, engine::Vector2 point);
    // The damage factor of a sleeping character with the sleep-beam power-up of that value.
    static float SleepBoost(bool sleeping, bool powerUpActive, float powerUpValue);

    int PrimaryTargetCount() const { return static_cast<int>(primary_.size()); }
    int SideTargetCount() const { return static_cast<int>(side_.size()); }
    int PullTargetCount() const { return static_cast<int>(pull_.size()); }
    int RepairTargetCount() const { return static_cast<int>(repair_.size()); }
    EnemyView* SideTarget(int index) const;
    ZapperBeamView* BeamOf(const EnemyView& enemy) const;

private:
    template <class T>
    struct Target {
        engine::Ref<T> object;
        engine::Ref<ZapperBeamView> beam;
    };
    struct Candidates;

    Candidates Scan(PlayerController& player) const;
    void DropStaleTargets(const Candidates& candidates);
    void PromoteSideTarget(PlayerController& player);
    void RestyleEnemyBeams(const PlayerController& player);
    void FillEnemySlots(PlayerController& player, const Candidates& candidates);
    void FillPullSlot(PlayerController& player, const Candidates& candidates);
    void FillRepairSlots(PlayerController& player, const Candidates& candidates);
    ZapperBeamView* GetZapperBeam(engine::Transform* parent) const;
    void PlayZapEffects(const PlayerController& player) const;

    std::vector<Target<EnemyView>> primary_;
    std::vector<Target<EnemyView>> side_;
    std::vector<Target<PullObjectView>> pull_;
    std::vector<Target<RepairObjectView>> repair_;
    std::vector<EnemyView*> zapping_;
};
