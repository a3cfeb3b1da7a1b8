#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/reflect/EnumNames.h"
#include "world/data/WorldTypes.h"

// Sits next to an animator and turns the named events of its clips into one call each on the
// game's controllers: a sound, a pooled effect, a camera move, a pose of the player, a pool
// return. Clips call the events by name; no code does.
class AnimationEventHelper : public engine::Component {
    HOPLIN_COMPONENT(AnimationEventHelper)
public:
    // Only Entity and Object change behaviour (pool return); the others label the use.
    enum class Type : int {
        Entity = 0,
        Object = 1,
        Player = 2,
        IntroAnimation = 3,
        Other = 4,
    };
    HOPLIN_NESTED_ENUM(Type, Entity, Object, Player, IntroAnimation, Other)

    Type _poolType = Type::Other;
    // The objects of the pooled entity or object this animator belongs to.
    engine::Ref<engine::GameObject> _poolEntityScript;
    engine::Ref<engine::GameObject> _poolObjectScript;
    engine::TransformRef _cameraFollowTransform;
    engine::Ref<engine::Animator> _nanoBotAnimator;
    engine::Ref<engine::Component> _monoScript;

    template <class V>
    void Fields(V& v) {
        v("_poolType", _poolType);
        v("_poolEntityScript", _poolEntityScript);
        v("_poolObjectScript", _poolObjectScript);
        v("_cameraFollowTransform", _cameraFollowTransform);
        v("_nanoBotAnimator", _nanoBotAnimator);
        v("_monoScript", _monoScript);
    }

    void SetReturnToPool();
    void PlaySmokeVFX();
    void PlayPoofSFX();
    void PlayFootStepSFX();
    void PlayPopSFX();
    void PlayLightningSFX();
    void PlaySplashVFX();
    void PlayMeltVFX();
    void ShowPlayer();
    void PlayerAwake();
    void CameraIntroZoomOut();
    void CameraIntroZoomIn();
    void CameraFollowNanoBot();
    void CameraFollowPlayer();
    void SetNaobotExplode();
    void NanoBotOnHeadSFX();
    void IntroAnimationSpawnParts();
    void EnableJoystick();
    void SetTutorialEnemyDeActivate();
    void IntroCarryPlayer();
    void IntroDropPlayer();
    void ShowJoystickTutorialText();
    void LockMovement();
    void UnlockMovement();
    void TerminatorTriggerDamage();
    void TerminatorPlayImpactSFX();
    void MeleeAttackEnd();
    void MeleeAttackInvoke();
    void SetBgButtonUnlock();
    void ResetBgButton();
    void SetBgButtonExit();
    void UILootBoxPlayConfetti();
    void PlayLootBoxUnlockSFX();
    void PlayLootBoxOnHitGround();
    void PlayLootBoxChargeSound();

private:
    void Sound(const char* name, bool shop = false) const;
    void Effect(WorldTypes::EffectType effect) const;
    void LootBox(const char* event) const;
};
