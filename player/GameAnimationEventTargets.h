#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "player/AnimationEventTargets.h"

// The game scene's answer to animation events: sounds through the audio controller, effects
// through the pools, HUD parts through the HUD, enemy blows through the enemy and the intro's
// drop through the collectable piece, the terminator's blast through the robot and the floor's
// glow through the tiles. Installed while the component lives; the events of devices this world
// does not hold yet (intro carrier, loot box) are logged once each.
class GameAnimationEventTargets : public engine::Component, public AnimationEventTargets {
    HOPLIN_COMPONENT(GameAnimationEventTargets)
public:
    void Awake() override;
    void OnDestroy() override;

    void PlaySoundEffect(std::string_view sound, bool shop) override;
    void PlayParticleSystemAtLocation(WorldTypes::EffectType effect, engine::Vector3 position) override;
    void AddEnableUI(UIGameTypes::UIGameComponentsType part) override;
    void SetTutorialEnemyDeActivate() override;
    void SetPlayerParentAsIntroContainerTransform(engine::Vector3 localPosition) override;
    void SetPlayerParentAsWorldTransform() override;
    void TriggerTerminatorAttackDamage() override;
    void GlowFromTerminator() override;
    bool SetAttackEnd(PooledEntity& entity) override;
    void LootBoxEvent(std::string_view event, engine::Component& panel) override;
    void InitializeCollectableDrop(engine::GameObject& piece, engine::Vector3 position) override;

private:
    bool installed_ = false;
};
