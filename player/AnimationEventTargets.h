#pragma once

#include <string_view>

#include "engine/math/Vector3.h"
#include "ui/data/UIGameTypes.h"
#include "world/data/WorldTypes.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class PooledEntity;

// The controllers that animation events reach and that are not part of the game yet: audio, the
// pooled effects, the HUD's parts, the intro carrier, the terminator bot, the floor tiles, the
// enemies' melee hit, the loot-box panel and the collectable drop. Each call does nothing by
// default; the subsystem that owns it installs its own targets.
class AnimationEventTargets {
public:
    virtual ~AnimationEventTargets() = default;

    // Sound names are those of the sound-effect table ("Poof", "Footsteps", ...).
    virtual void PlaySoundEffect(std::string_view /*sound*/, bool /*shop*/) {}
    virtual void PlayParticleSystemAtLocation(WorldTypes::EffectType /*effect*/,
                                              engine::Vector3 /*position*/) {}
    virtual void AddEnableUI(UIGameTypes::UIGameComponentsType /*part*/) {}
    virtual void SetTutorialEnemyDeActivate() {}
    virtual void SetPlayerParentAsIntroContainerTransform(engine::Vector3 /*localPosition*/) {}
    virtual void SetPlayerParentAsWorldTransform() {}
    virtual void TriggerTerminatorAttackDamage() {}
    virtual void GlowFromTerminator() {}
    // True when the entity is an enemy and its melee hit landed.
    virtual bool SetAttackEnd(PooledEntity& /*entity*/) { return false; }
    // The loot-box panel's handlers, by event name.
    virtual void LootBoxEvent(std::string_view /*event*/, engine::Component& /*panel*/) {}
    // Drops one acorn piece worth 1 where it lies.
    virtual void InitializeCollectableDrop(engine::GameObject& /*piece*/, engine::Vector3 /*position*/) {}

    static AnimationEventTargets& Get();
    // Null puts the default back; the installer keeps the object alive while installed.
    static void Install(AnimationEventTargets* targets);
};
