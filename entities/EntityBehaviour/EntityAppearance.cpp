// The appearance routines every entity plays: a spawn action when enabled, an optional looping
// idle action, and a despawn action at the end of its life.
#include <algorithm>
#include <cmath>

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "entities/EntityBehaviour/EntityBehaviour.h"
#include "foundation/pools/PoolController.h"
#include "ui/TransformSequenceAnimator.h"
#include "world/spawning/SpawnController.h"

namespace {

using Settings = EntityBehaviourData;
constexpr float kDegreesToRadians = 0.017453292f;

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

// Runs an entity's life in order: spawn action, optional idle, then, if it has a life time, a
// wait, the despawn action and the return. The life time starts after the spawn action, so that
// action's length comes on top of it.
engine::Routine EntityBehaviour::StartActionRoutine() {
    const Settings& settings = _entityBehaviourData;
    co_await SpawnActionRoutine();
    if (settings.AlwaysAnimate) {
        // Started beside this routine and not awaited, because a blinking idle never finishes and
        // would keep the life time from starting.
        StartRoutine(IdleActionRoutine());
    }
    // Without a life time the despawn action waits for Despawn: played now it would leave a
    // shrunk or faded entity alive, collidable and targetable.
    if (!settings.DespawnOverTime) {
        co_return;
    }
    // The wait is drawn anew for each run: a setting of (2, 4) gives between 2 and 4 seconds.
    co_await engine::WaitForSeconds{
        engine::Random::Range(settings.RandomDespawnTime.x, settings.RandomDespawnTime.y)};
    co_await DespawnActionRoutine();
    ReturnToSpawner();
}

// Plays the despawn action first and returns the body afterwards. An entity without settings, or
// one already inactive, skips the action and goes back at once.
void EntityBehaviour::Despawn() {
    if (!hasSettings_ || !gameObject().ActiveInHierarchy()) {
        ReturnToSpawner();
        return;
    }
    StartRoutine(DespawnAndReturnRoutine());
}

engine::Routine EntityBehaviour::DespawnAndReturnRoutine() {
    co_await DespawnActionRoutine();
    ReturnToSpawner();
}

// Both ways pass the entity type along with the body. The pool is looked up only when there is no
// spawner.
void EntityBehaviour::ReturnToSpawner() {
    // Without the spawner (bodies set up by hand) the body goes straight back to its pool.
    if (SpawnController* spawner = SpawnController::Instance()) {
        spawner->DespawnEntity(_entityType, gameObject());
    } else if (PoolController* pools = RequireInstance<PoolController>("the return of a despawned entity")) {
        pools->ReturnPooledEntity(_entityType, gameObject());
    }
}

engine::Routine EntityBehaviour::SpawnActionRoutine() {
    const Settings& settings = _entityBehaviourData;
    float t = 0.0f;
    switch (settings.SpawnAction) {
        case Settings::SpawnActionType::ScaleUp:
            // Time is added before it is used and the ratio is clamped, so the last pass lands
            // exactly on 1: with a duration of 0.5 and frames of 0.2, the scale goes 0.4, 0.8, 1.
            // A duration of zero skips the loop and thus the division, leaving the scale as it
            // was.
            while (t < settings.ScaleUpDuration) {
                t += engine::Time::DeltaTime();
                transform().SetLocalScale(engine::Vector3::One() * Clamp01(t / settings.ScaleUpDuration));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::SpawnActionType::FadeIn:
            while (t < settings.FadeInDuration) {
                t += engine::Time::DeltaTime();
                // Passing null keeps the colour each renderer shows now and changes only its
                // alpha.
                SetRendererColours(nullptr, Clamp01(t / settings.FadeInDuration));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::SpawnActionType::Spread: {
            engine::Vector2 direction = engine::Random::InsideUnitCircle().Normalized();
            // Stays null when the settings ask for no rigidbody or the entity has none; the spread
            // then moves the transform directly.
            engine::Rigidbody2D* body = settings.UseRigidbody ? Body() : nullptr;
            while (t < settings.SpreadDuration) {
                t += engine::Time::DeltaTime();
                // The speed falls in a straight line to zero: with a speed of 4 over 1 second, it
                // is 3 after 0.25 seconds.
                const float k = 1.0f - Clamp01(t / settings.SpreadDuration);
                if (body != nullptr) {
                    body->SetVelocity(direction * (k * settings.SpreadSpeed));
                    if (t >= settings.SpreadDuration) {
                        body->SetVelocity({});
                    }
                } else {
                    const engine::Vector2 step = direction * (k * MotionDeltaTime() * settings.SpreadSpeed);
                    transform().Translate({step.x, step.y, 0.0f});
                }
                co_await engine::NextFrame{};
            }
            direction = {};
            break;
        }
        case Settings::SpawnActionType::Drop: {
            engine::Rigidbody2D* body = settings.UseRigidbody ? Body() : nullptr;
            // This action cannot work without a rigidbody. It ends here, and the caller carries on
            // with the idle and despawn steps.
            if (body == nullptr) {
                Debug::LogError("To use the drop behaviour, the object should use rigidbody");
                break;
            }
            // Taken before the impulse, so the landing height is relative to the spawn point: a
            // start at y 3 with a depth of 1 lands at 2. The depth must be above zero, or the wait
            // below ends before the body has moved.
            const float ground = EntityPosition().y - settings.GroundDepth;
            // Picks a direction in steps of ten degrees, starting at 50: a draw of 9 gives 90
            // degrees, straight up.
            const float angle = 10.0f * static_cast<float>(engine::Random::Range(5, 13)) * kDegreesToRadians;
            body->AddImpulse(engine::Vector2{std::cos(angle), std::sin(angle)} * settings.BurstSpeed);
            body->SetGravityScale(settings.DropGravityScale);
            // The wait has no time limit, so gravity has to bring the body down past the landing
            // height.
            while (EntityPosition().y > ground) {
                co_await engine::NextFrame{};
            }
            // No collider stops the fall here; clearing both gravity and velocity is what keeps
            // the body at its landing place.
            body->SetGravityScale(0.0f);
            body->SetVelocity({});
            break;
        }
        case Settings::SpawnActionType::None:
            break;
    }
}

engine::Routine EntityBehaviour::IdleActionRoutine() {
    const Settings& settings = _entityBehaviourData;
    switch (settings.IdleAction) {
        case Settings::IdleActionType::Scale:
        case Settings::IdleActionType::Punch:
            if (TransformSequenceAnimator* animator = _transformSequenceAnimator.Get()) {
                // Old steps are removed first, so starting the idle again does not stack a second
                // one on a reused entity. The new step gets its settings before the animator is
                // enabled, and this routine then finishes, leaving the motion to the animator.
                animator->RemoveAllAnimators();
                animator->AddAnimatorToSequence(settings.IdleAction == Settings::IdleActionType::Scale
                                                    ? TransformSequenceAnimator::AnimatorTypes::Scale_Single
                                                    : TransformSequenceAnimator::AnimatorTypes::Scale_Punch);
                if (TransformSequence* step = animator->AnimatorSequence()) {
                    step->ChangeSettings(settings);
                }
                animator->SetEnabled(true);
            }
            break;
        case Settings::IdleActionType::Blink: {
            float v = 0.0f;
            // This loop has no exit of its own, so a blinking idle lasts until its routine is
            // stopped from outside.
            while (true) {
                v += settings.IdleBlinkSpeed * engine::Time::DeltaTime();
                SetRenderersFromGradient(settings.IdleBlinkGradient, v);
                co_await engine::NextFrame{};
                v = 1.0f;
                while (v > 0.0f) {
                    v -= settings.IdleBlinkSpeed * engine::Time::DeltaTime();
                    SetRenderersFromGradient(settings.IdleBlinkGradient, v);
                    co_await engine::NextFrame{};
                }
            }
            break;
        }
        case Settings::IdleActionType::None:
            break;
    }
}

// Leaves the entity in the look its action ends with, such as scale 0 or alpha 0;
// RestoreAppearance brings back the recorded one. As with spawning, a scale or fade duration of
// zero skips the change.
engine::Routine EntityBehaviour::DespawnActionRoutine() {
    const Settings& settings = _entityBehaviourData;
    float t = 0.0f;
    switch (settings.DespawnAction) {
        case Settings::DespawnActionType::ScaleDown:
            while (t < settings.ScaleDownDuration) {
                t += engine::Time::DeltaTime();
                transform().SetLocalScale(engine::Vector3::One() *
                                          (1.0f - Clamp01(t / settings.ScaleDownDuration)));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::DespawnActionType::FadeOut:
            while (t < settings.FadeOutDuration) {
                t += engine::Time::DeltaTime();
                SetRendererColours(nullptr, 1.0f - Clamp01(t / settings.FadeOutDuration));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::DespawnActionType::Blink: {
            float v = 0.0f;
            while (v < 1.0f) {
                // The cap makes the rise show the gradient's far end exactly: a speed of 4 with
                // frames of 0.1 gives 0.4, 0.8, 1. The speed must be above zero, or the loop never
                // ends.
                v = std::min(1.0f, v + settings.DespawnBlinkSpeed * engine::Time::DeltaTime());
                SetRenderersFromGradient(settings.DespawnBlinkGradient, v);
                co_await engine::NextFrame{};
            }
            while (v > 0.0f) {
                v -= settings.DespawnBlinkSpeed * engine::Time::DeltaTime();
                SetRenderersFromGradient(settings.DespawnBlinkGradient, v);
                co_await engine::NextFrame{};
            }
            break;
        }
        case Settings::DespawnActionType::None:
            break;
    }
}

// The stored handle shows whether the idle started here is still running, so a repeat call does
// not start another.
void EntityBehaviour::StartIdleAction() {
    if (_idleActionRoutine.IsRunning()) {
        return;
    }
    _idleActionRoutine = StartRoutine(IdleActionRoutine());
}

void EntityBehaviour::StopIdleAction() {
    StopRoutine(_idleActionRoutine);
    // Cleared so that the handle no longer refers to the stopped routine.
    _idleActionRoutine = {};
}

// Keeps each renderer's colour (its recorded one when `colours` is null) with the given alpha.
void EntityBehaviour::SetRendererColours(const engine::Color* colours, float alpha) {
    // A given array needs an entry for every renderer slot, as its length is not checked. A
    // missing renderer is skipped without shifting the index, so colours stay paired with their
    // slots.
    for (std::size_t i = 0; i < _spriteRendererArray.size(); ++i) {
        if (engine::SpriteRenderer* renderer = _spriteRendererArray[i].Get()) {
            engine::Color colour = colours != nullptr ? colours[i] : renderer->GetColor();
            colour.a = alpha;
            renderer->SetColor(colour);
        }
    }
}

// Gives all renderers the same colour, alpha included, so their own tints are lost until
// RestoreAppearance.
void EntityBehaviour::SetRenderersFromGradient(const engine::Gradient& gradient, float position) {
    const engine::Color colour = gradient.Evaluate(position);
    for (const auto& renderer : _spriteRendererArray) {
        if (renderer) {
            renderer->SetColor(colour);
        }
    }
}

void EntityBehaviour::RestoreAppearance() {
    transform().SetLocalScale(_originalScale);
    // Bounded by both lists, so a renderer without a recorded colour keeps the one it has.
    for (std::size_t i = 0; i < _spriteRendererArray.size() && i < _originalColorArray.size(); ++i) {
        if (engine::SpriteRenderer* renderer = _spriteRendererArray[i].Get()) {
            renderer->SetColor(_originalColorArray[i]);
        }
    }
}
