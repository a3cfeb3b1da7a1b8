/*
 * Answers the named events of animation clips: the method table maps each event name to a handler,
 * and most handlers make one or two calls and return. Player, camera, room and spawn handlers look
 * up the controller's instance at the moment of the event, while sounds, effects, HUD, loot-box
 * and bot calls go through AnimationEventTargets. That class hands out one object shared by all
 * helpers: the installed one, or a default that does nothing. A missing controller or unassigned
 * reference skips the call that needs it, so a clip can play in a scene that lacks either.
 */
#include "player/AnimationEventHelper.h"

#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "foundation/pools/PooledBases.h"
#include "player/AnimationEventTargets.h"
#include "player/CameraController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"
#include "world/spawning/SpawnController.h"

HOPLIN_REGISTER_COMPONENT(AnimationEventHelper);

// The text is what a clip's event is matched against, so it has to keep the clip's spelling,
// SetNaobotExplode included. Renaming a method is harmless as long as its string stays.
HOPLIN_METHODS(AnimationEventHelper) {
    m.Add("SetReturnToPool", &AnimationEventHelper::SetReturnToPool);
    m.Add("PlaySmokeVFX", &AnimationEventHelper::PlaySmokeVFX);
    m.Add("PlayPoofSFX", &AnimationEventHelper::PlayPoofSFX);
    m.Add("PlayFootStepSFX", &AnimationEventHelper::PlayFootStepSFX);
    m.Add("PlayPopSFX", &AnimationEventHelper::PlayPopSFX);
    m.Add("PlayLightningSFX", &AnimationEventHelper::PlayLightningSFX);
    m.Add("PlaySplashVFX", &AnimationEventHelper::PlaySplashVFX);
    m.Add("PlayMeltVFX", &AnimationEventHelper::PlayMeltVFX);
    m.Add("ShowPlayer", &AnimationEventHelper::ShowPlayer);
    m.Add("PlayerAwake", &AnimationEventHelper::PlayerAwake);
    m.Add("CameraIntroZoomOut", &AnimationEventHelper::CameraIntroZoomOut);
    m.Add("CameraIntroZoomIn", &AnimationEventHelper::CameraIntroZoomIn);
    m.Add("CameraFollowNanoBot", &AnimationEventHelper::CameraFollowNanoBot);
    m.Add("CameraFollowPlayer", &AnimationEventHelper::CameraFollowPlayer);
    m.Add("SetNaobotExplode", &AnimationEventHelper::SetNaobotExplode);
    m.Add("NanoBotOnHeadSFX", &AnimationEventHelper::NanoBotOnHeadSFX);
    m.Add("IntroAnimationSpawnParts", &AnimationEventHelper::IntroAnimationSpawnParts);
    m.Add("EnableJoystick", &AnimationEventHelper::EnableJoystick);
    m.Add("SetTutorialEnemyDeActivate", &AnimationEventHelper::SetTutorialEnemyDeActivate);
    m.Add("IntroCarryPlayer", &AnimationEventHelper::IntroCarryPlayer);
    m.Add("IntroDropPlayer", &AnimationEventHelper::IntroDropPlayer);
    m.Add("ShowJoystickTutorialText", &AnimationEventHelper::ShowJoystickTutorialText);
    m.Add("LockMovement", &AnimationEventHelper::LockMovement);
    m.Add("UnlockMovement", &AnimationEventHelper::UnlockMovement);
    m.Add("TerminatorTriggerDamage", &AnimationEventHelper::TerminatorTriggerDamage);
    m.Add("TerminatorPlayImpactSFX", &AnimationEventHelper::TerminatorPlayImpactSFX);
    m.Add("MeleeAttackEnd", &AnimationEventHelper::MeleeAttackEnd);
    m.Add("MeleeAttackInvoke", &AnimationEventHelper::MeleeAttackInvoke);
    m.Add("SetBgButtonUnlock", &AnimationEventHelper::SetBgButtonUnlock);
    m.Add("ResetBgButton", &AnimationEventHelper::ResetBgButton);
    m.Add("SetBgButtonExit", &AnimationEventHelper::SetBgButtonExit);
    m.Add("UILootBoxPlayConfetti", &AnimationEventHelper::UILootBoxPlayConfetti);
    m.Add("PlayLootBoxUnlockSFX", &AnimationEventHelper::PlayLootBoxUnlockSFX);
    m.Add("PlayLootBoxOnHitGround", &AnimationEventHelper::PlayLootBoxOnHitGround);
    m.Add("PlayLootBoxChargeSound", &AnimationEventHelper::PlayLootBoxChargeSound);
}

namespace {

using EffectType = WorldTypes::EffectType;
using ZoomTarget = CameraTypes::CameraZoomTarget;

// A plain base object whose virtual calls are empty, so Get() has something to return before any
// Install.
AnimationEventTargets defaultTargets;
// Not owned; null selects defaultTargets.
AnimationEventTargets* installedTargets = nullptr;

// Relative to the intro carrier, not a world position; IntroCarryPlayer passes it on.
constexpr engine::Vector3 kIntroCarrierLocalPosition{6.88f, -1.32f, 0.0f};
constexpr float kIntroZoomSeconds = 1.0f;
constexpr float kNanoBotFocusSeconds = 1.5f;
constexpr float kNanoBotReturnSeconds = 1.0f;

// Looks the component up anew on each call. Null both for an unassigned reference and for an
// object without a PooledEntity, so callers need a single check.
PooledEntity* PooledEntityOf(const engine::Ref<engine::GameObject>& owner) {
    return owner ? owner->GetComponent<PooledEntity>() : nullptr;
}

}  // namespace

// Handlers call this for each event and keep no reference, so a newly installed object takes
// effect with the next event.
AnimationEventTargets& AnimationEventTargets::Get() {
    return installedTargets ? *installedTargets : defaultTargets;
}

// The previous object is not remembered: installing A, then B, then null ends at the default, not
// at A.
void AnimationEventTargets::Install(AnimationEventTargets* targets) {
    installedTargets = targets;
}

void AnimationEventHelper::Sound(const char* name, bool shop) const {
    AnimationEventTargets::Get().PlaySoundEffect(name, shop);
}

// The position is read once, when the event fires; later movement of this object is not passed on.
void AnimationEventHelper::Effect(EffectType effect) const {
    AnimationEventTargets::Get().PlayParticleSystemAtLocation(effect, transform().Position());
}

// The name sent is the panel's own, which may differ from the clip's event: UILootBoxPlayConfetti
// sends "PlayConfettiParticleSystem". Without a panel in _monoScript the event is dropped.
void AnimationEventHelper::LootBox(const char* event) const {
    if (engine::Component* panel = _monoScript.Get())
        AnimationEventTargets::Get().LootBoxEvent(event, *panel);
}

// _poolType picks which reference is read, and the other is ignored even when assigned. With the
// default Other, or with Player or IntroAnimation, nothing is returned to a pool.
void AnimationEventHelper::SetReturnToPool() {
    if (_poolType == Type::Entity) {
        if (PooledEntity* entity = PooledEntityOf(_poolEntityScript))
            entity->ReturnToPool();
    } else if (_poolType == Type::Object) {
        if (engine::GameObject* owner = _poolObjectScript.Get()) {
            if (PooledObject* object = owner->GetComponent<PooledObject>())
                object->ReturnToPool();
        }
    }
}

// Already includes the sound of PlayPoofSFX, so a clip that fires both events asks for "Poof"
// twice.
void AnimationEventHelper::PlaySmokeVFX() {
    Effect(EffectType::BlackSmokeFx);
    Sound("Poof");
}

void AnimationEventHelper::PlayPoofSFX() {
    Sound("Poof");
}

// The sound comes first and does not depend on a player being there. The boots' effect is
// requested on every step, with no test of the buff at this point.
void AnimationEventHelper::PlayFootStepSFX() {
    Sound("Footsteps");
    if (PlayerController* player = RequireInstance<PlayerController>("the speedy boots' footstep effect"))
        player->PlaySpeedyBootVFX();
}

void AnimationEventHelper::PlayPopSFX() {
    Sound("Pops");
}
void AnimationEventHelper::PlayLightningSFX() {
    Sound("Lightning");
}

void AnimationEventHelper::PlaySplashVFX() {
    Sound("LavaSplash");
    Effect(EffectType::LiquidSplash);
}

void AnimationEventHelper::PlayMeltVFX() {
    Sound("Melt");
    Effect(EffectType::MeltSmokeFx);
}

// First half of a pair with PlayerAwake. A kinematic body is not pushed by gravity or forces, so
// physics does not fight the intro's pose; PlayerAwake asks for Dynamic again.
void AnimationEventHelper::ShowPlayer() {
    if (PlayerController* player = RequireInstance<PlayerController>("the character's intro"))
        player->ShowPlayerIntro(true, engine::RigidbodyType2D::Kinematic);
}

void AnimationEventHelper::PlayerAwake() {
    if (PlayerController* player = RequireInstance<PlayerController>("the character's wake-up"))
        player->ShowPlayerIntro(false, engine::RigidbodyType2D::Dynamic);
}

// Leaves the cinematic flag on when the zoom is over; CameraFollowPlayer is the handler that
// clears it, so the clip has to fire that event later.
void AnimationEventHelper::CameraIntroZoomOut() {
    CameraController* camera = CameraController::Instance();
    if (!camera)
        return;
    camera->SetCameraPlayingCinematic(true);
    camera->SetCameraOffset({0.0f, 25.0f});
    camera->StartCameraZoom(ZoomTarget::GameIntro_ZoomOut, engine::Ease::InOutSine, kIntroZoomSeconds);
}

// Replaces the vertical offset of 25 from the zoom out with 15, and sets the follow smoothing
// rate, which the zoom out leaves alone.
void AnimationEventHelper::CameraIntroZoomIn() {
    CameraController* camera = CameraController::Instance();
    if (!camera)
        return;
    camera->SetCameraPlayingCinematic(true);
    camera->SetFollowSmoothingRate(0.2f);
    camera->SetCameraOffset({0.0f, 15.0f});
    camera->StartCameraZoom(ZoomTarget::GameIntro_ZoomIn, engine::Ease::InOutSine, kIntroZoomSeconds);
}

void AnimationEventHelper::CameraFollowNanoBot() {
    CameraController* camera = CameraController::Instance();
    engine::Transform* target = _cameraFollowTransform.Get();
    // Both are checked before the camera is touched; otherwise a missing target would leave it in
    // cinematic mode with no focus move started.
    if (!camera || !target)
        return;
    // Clears the 25 or 15 set by the intro zooms, so that it does not carry over into the focus on
    // the target.
    camera->SetCameraOffset({0.0f, 0.0f});
    camera->SetCameraPlayingCinematic(true);
    camera->StartCameraFocusAndReturn(target, ZoomTarget::WorldObject_Interacting, kNanoBotFocusSeconds,
                                      kNanoBotReturnSeconds, 0.0f, true, true, 0.0f, engine::Ease::InOutSine);
}

// Clears the cinematic flag and nothing else; the offset and smoothing rate set by the intro
// handlers are not reset here.
void AnimationEventHelper::CameraFollowPlayer() {
    if (CameraController* camera = RequireInstance<CameraController>("the camera's return to the character"))
        camera->SetCameraPlayingCinematic(false);
}

void AnimationEventHelper::SetNaobotExplode() {
    // The trigger text has to match a parameter of the animator assigned to _nanoBotAnimator,
    // which need not be the one playing this clip.
    if (engine::Animator* animator = _nanoBotAnimator.Get())
        animator->SetTrigger("Explode");
}

void AnimationEventHelper::NanoBotOnHeadSFX() {
    Sound("NanoLandOnHead");
}

// Spawns at _cameraFollowTransform, the same reference CameraFollowNanoBot focuses on, not at this
// object's own position.
void AnimationEventHelper::IntroAnimationSpawnParts() {
    SpawnController* spawner = SpawnController::Instance();
    const engine::Transform* at = _cameraFollowTransform.Get();
    if (!spawner || !at)
        return;
    // Copied once, so the spawn and the drop's setup get the same point even if the transform
    // moves between them.
    const engine::Vector3 position = at->Position();
    if (engine::GameObject* piece =
            spawner->SpawnObject(WorldTypes::ObjectType::PartsCollectable, position, false))
        AnimationEventTargets::Get().InitializeCollectableDrop(*piece, position);
}

void AnimationEventHelper::EnableJoystick() {
    AnimationEventTargets::Get().AddEnableUI(UIGameTypes::UIGameComponentsType::JoyStick);
}

void AnimationEventHelper::SetTutorialEnemyDeActivate() {
    AnimationEventTargets::Get().SetTutorialEnemyDeActivate();
}

// Paired with IntroDropPlayer, which puts the player back under the world transform.
void AnimationEventHelper::IntroCarryPlayer() {
    AnimationEventTargets::Get().SetPlayerParentAsIntroContainerTransform(kIntroCarrierLocalPosition);
}

void AnimationEventHelper::IntroDropPlayer() {
    AnimationEventTargets::Get().SetPlayerParentAsWorldTransform();
}

void AnimationEventHelper::ShowJoystickTutorialText() {
    if (RoomController* rooms = RequireInstance<RoomController>("the joystick tutorial text"))
        rooms->ShowTutorialText(0);
}

// UnlockMovement is the counterpart; a clip that locks has to fire it as well, even if it is cut
// short.
void AnimationEventHelper::LockMovement() {
    if (PlayerController* player = RequireInstance<PlayerController>("the animation's movement lock"))
        player->LockMovement(false);
}

void AnimationEventHelper::UnlockMovement() {
    if (PlayerController* player = RequireInstance<PlayerController>("the animation's movement unlock"))
        player->CancelLockMovement();
}

void AnimationEventHelper::TerminatorTriggerDamage() {
    AnimationEventTargets::Get().TriggerTerminatorAttackDamage();
    AnimationEventTargets::Get().GlowFromTerminator();
}

void AnimationEventHelper::TerminatorPlayImpactSFX() {
    Sound("TerminatorImpact1");
}

// Reads _poolEntityScript whatever _poolType says, so the reference is needed even on a helper not
// set to Entity. Whether the hit landed is returned by SetAttackEnd but not used here.
void AnimationEventHelper::MeleeAttackEnd() {
    if (PooledEntity* entity = PooledEntityOf(_poolEntityScript))
        AnimationEventTargets::Get().SetAttackEnd(*entity);
}

// Plays the sound only; the hit itself is settled by MeleeAttackEnd.
void AnimationEventHelper::MeleeAttackInvoke() {
    Sound("EnemyMeleeAttack");
}
void AnimationEventHelper::SetBgButtonUnlock() {
    LootBox("SetBgButtonUnlock");
}
void AnimationEventHelper::ResetBgButton() {
    LootBox("ResetBgButton");
}
void AnimationEventHelper::SetBgButtonExit() {
    LootBox("SetBgButtonExit");
}
void AnimationEventHelper::UILootBoxPlayConfetti() {
    LootBox("PlayConfettiParticleSystem");
}
// This and the next two pass true for the shop flag, which the other sounds leave false.
void AnimationEventHelper::PlayLootBoxUnlockSFX() {
    Sound("LootBoxUnlock", true);
}
void AnimationEventHelper::PlayLootBoxOnHitGround() {
    Sound("LootBoxOnHitGround", true);
}
void AnimationEventHelper::PlayLootBoxChargeSound() {
    Sound("LootBoxCharge", true);
}
