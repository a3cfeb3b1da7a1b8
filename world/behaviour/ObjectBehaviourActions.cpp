// The object's life: the spawn action, the idle action, the timed despawn and its action.
#include <algorithm>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Angles.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/util/Random.h"
#include "ui/TransformSequenceAnimator.h"
#include "ui/TransformSequences.h"
#include "world/behaviour/ObjectBehaviour.h"
#include "world/spawning/SpawnController.h"

namespace {

// Downward acceleration in units per second squared, applied by DropRoutine when the physics world
// has no gravity.
constexpr float kDropGravity = 9.81f;

// Elapsed share of a duration, held between 0 and 1: 0.5 of 2 seconds gives 0.25, and 2.5 of 2
// gives 1. A duration of zero or less counts as finished, which also avoids dividing by zero.
float Progress(float t, float duration) {
    return duration > 0.0f ? std::clamp(t / duration, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void ObjectBehaviour::SetAlpha(float alpha) {
    for (const auto& reference : _spriteRendererArray) {
        if (engine::SpriteRenderer* renderer = reference.Get()) {
            // The current colour is read back and only its alpha replaced, so the tint of each
            // sprite survives a fade.
            engine::Color colour = renderer->GetColor();
            colour.a = alpha;
            renderer->SetColor(colour);
        }
    }
}

// Replaces all four channels, alpha included, with one colour for every sprite. ResetActions
// brings the separate colours back.
void ObjectBehaviour::SetColour(engine::Color colour) {
    for (const auto& reference : _spriteRendererArray) {
        if (engine::SpriteRenderer* renderer = reference.Get()) {
            renderer->SetColor(colour);
        }
    }
}

// Without a life time the object stays as it is: played at once, the despawn action would leave
// a shrunk or faded object in the world for good.
engine::Routine ObjectBehaviour::LifeRoutine() {
    if (!settings_) {
        co_return;
    }
    // Awaited, so neither the idle action nor the countdown to the despawn begins until the spawn
    // action has ended.
    co_await SpawnActionRoutine();
    if (settings_->AlwaysAnimate) {
        // Started on its own rather than awaited: the blinking idle action loops without end, and
        // waiting for it would keep the routine from ever reaching the despawn.
        StartRoutine(IdleActionRoutine());
    }
    if (!settings_->DespawnOverTime) {
        co_return;
    }
    co_await engine::WaitForSeconds{
        engine::Random::Range(settings_->RandomDespawnTime.x, settings_->RandomDespawnTime.y)};
    // The object is handed back only after this action has played out; returned earlier, it would
    // vanish in the middle of its effect.
    co_await DespawnActionRoutine();
    SpawnController* spawner = SpawnController::Instance();
    // Any is the starting value of the type, so it marks an object that Setup has given no type of
    // its own. Such an object is deactivated, as is any object when there is no spawn controller.
    if (spawner != nullptr && _objectType != ObjectType::Any) {
        spawner->DespawnObject(_objectType, gameObject());
    } else {
        // Placed in the scene rather than taken from a pool: it has no pool to go back to.
        gameObject().SetActive(false);
    }
}

engine::Routine ObjectBehaviour::SpawnActionRoutine() {
    const Settings& settings = *settings_;
    float t = 0.0f;
    switch (settings.SpawnAction) {
        case Settings::SpawnActionType::ScaleUp:
            while (t < settings.ScaleUpDuration) {
                // Time is added before the scale is set, so the last pass lands exactly on 1: with
                // a duration of 1 and frames of 0.4 seconds the scale goes 0.4, 0.8, 1. With a
                // duration of zero the loop is skipped and the scale stays as it was.
                t += engine::Time::DeltaTime();
                const float k = Progress(t, settings.ScaleUpDuration);
                transform().SetLocalScale({k, k, k});
                co_await engine::NextFrame{};
            }
            break;
        case Settings::SpawnActionType::FadeIn:
            while (t < settings.FadeInDuration) {
                t += engine::Time::DeltaTime();
                SetAlpha(Progress(t, settings.FadeInDuration));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::SpawnActionType::Spread: {
            // One direction is drawn for the whole spread; normalising it leaves the speed to
            // SpreadSpeed alone.
            const engine::Vector2 direction = engine::Random::InsideUnitCircle().Normalized();
            engine::Rigidbody2D* body = settings.UseRigidbody ? _rigidbody2D.Get() : nullptr;
            while (t < settings.SpreadDuration) {
                t += engine::Time::DeltaTime();
                // The speed falls in a straight line to zero: with a SpreadSpeed of 4 the object
                // moves at 2 halfway through.
                const float k = 1.0f - Progress(t, settings.SpreadDuration);
                if (body != nullptr) {
                    // The final pass sets a zero velocity, so the body does not drift on after the
                    // loop.
                    body->SetVelocity(t >= settings.SpreadDuration ? engine::Vector2{0.0f, 0.0f}
                                                                   : direction * (k * settings.SpreadSpeed));
                } else {
                    // Without a body the transform is moved directly. With k at 0.5, a step of
                    // 0.02 seconds and a speed of 4, it moves 0.04 units.
                    const float step = k * MovementStepTime() * settings.SpreadSpeed;
                    transform().Translate({direction.x * step, direction.y * step, 0.0f});
                }
                co_await engine::NextFrame{};
            }
            break;
        }
        case Settings::SpawnActionType::Drop:
            co_await DropRoutine();
            break;
        default:
            break;
    }
}

engine::Routine ObjectBehaviour::DropRoutine() {
    const Settings& settings = *settings_;
    engine::Rigidbody2D* body = settings.UseRigidbody ? _rigidbody2D.Get() : nullptr;
    if (body == nullptr) {
        Debug::LogError("To use the drop behaviour, the object should use rigidbody");
        co_return;
    }
    // The landing height is fixed before the impulse: a start at y 2 with a depth of 1 lands at y
    // 1, however high the burst throws the object.
    const float ground = transform().Position().y - settings.GroundDepth;
    // Whole numbers times ten give launch angles in steps of ten degrees, starting at 50.
    const float angle = static_cast<float>(engine::Random::Range(5, 13)) * 10.0f;
    body->AddImpulse(engine::Mathf::DirectionFromAngle(angle) * settings.BurstSpeed);
    body->SetGravityScale(settings.DropGravityScale);
    // The rooms are seen from above, so the physics world has no gravity of its own: the drop
    // brings the engine-standard pull, scaled as its settings say.
    const bool worldPulls = engine::Physics2D::Gravity().SqrMagnitude() > 0.0f;
    while (transform().Position().y > ground) {
        co_await engine::NextFrame{};
        // The body may have gone during the wait, so the reference is checked again before the raw
        // pointer is used.
        if (_rigidbody2D.Get() == nullptr) {
            co_return;
        }
        // The pull is added by hand only when the world has none; otherwise the body would be
        // pulled twice. At a scale of 1, a frame of 0.02 seconds takes about 0.196 off the
        // vertical speed.
        if (!worldPulls) {
            const engine::Vector2 velocity = body->Velocity();
            body->SetVelocity({velocity.x, velocity.y - kDropGravity * settings.DropGravityScale *
                                                            engine::Time::DeltaTime()});
        }
    }
    // Both are cleared on landing: the leftover speed would carry the body past the ground, and
    // the gravity scale would pull it on in a world with gravity.
    body->SetGravityScale(0.0f);
    body->SetVelocity({0.0f, 0.0f});
}

engine::Routine ObjectBehaviour::IdleActionRoutine() {
    const Settings& settings = *settings_;
    switch (settings.IdleAction) {
        case Settings::IdleActionType::Scale:
        case Settings::IdleActionType::Punch: {
            TransformSequenceAnimator* animator = _transformSequenceAnimator.Get();
            if (animator == nullptr) {
                break;
            }
            // Each run adds a step, so the old ones are removed first; otherwise they would pile
            // up each time the object is reused.
            animator->RemoveAllAnimators();
            if (settings.IdleAction == Settings::IdleActionType::Scale) {
                auto step = std::make_unique<TransformSingleScaleSequence>();
                step->_animationScale = settings.ScaleAnimationScale;
                step->_startDelay = settings.ScaleStartDelay;
                step->_duration = settings.ScaleDuration;
                step->_nextAnimationDelay = settings.ScaleNextAnimationDelay;
                // Ownership passes to the animator here, so the step has to be filled in before
                // this line.
                animator->AddStep(std::move(step));
            } else {
                auto step = std::make_unique<TransformPunchScaleSequence>();
                step->_animationPunchScale = settings.PunchAnimationScale;
                step->_animationVibrato = settings.PunchAnimationVibrato;
                step->_animationElasticity = settings.PunchAnimationElasticity;
                step->_startDelay = settings.PunchStartDelay;
                step->_duration = settings.PunchDuration;
                step->_nextAnimationDelay = settings.PunchNextAnimationDelay;
                animator->AddStep(std::move(step));
            }
            // Enabled only once its step is in place. The animator then carries on by itself after
            // this routine ends, until ResetActions disables it.
            animator->SetEnabled(true);
            break;
        }
        case Settings::IdleActionType::Blink: {
            float v = 0.0f;
            bool rising = true;
            while (true) {
                // The position runs from 0 to 1 and back, and an overshoot is cut off at either
                // end. A speed of 2 takes about half a second each way.
                const float step = settings.IdleBlinkSpeed * engine::Time::DeltaTime();
                if (rising) {
                    v += step;
                    if (v >= 1.0f) {
                        v = 1.0f;
                        rising = false;
                    }
                } else {
                    v -= step;
                    if (v <= 0.0f) {
                        v = 0.0f;
                        rising = true;
                    }
                }
                SetColour(settings.IdleBlinkGradient.Evaluate(v));
                // The loop has no exit of its own; it lasts until the routine is stopped.
                co_await engine::NextFrame{};
            }
        }
        default:
            break;
    }
    co_await engine::NextFrame{};
}

engine::Routine ObjectBehaviour::DespawnActionRoutine() {
    const Settings& settings = *settings_;
    float t = 0.0f;
    switch (settings.DespawnAction) {
        case Settings::DespawnActionType::ScaleDown:
            while (t < settings.ScaleDownDuration) {
                t += engine::Time::DeltaTime();
                // The scale shrinks from 1 and ends exactly at 0. It stays there until
                // ResetActions restores the original scale when the object is disabled.
                const float k = 1.0f - Progress(t, settings.ScaleDownDuration);
                transform().SetLocalScale({k, k, k});
                co_await engine::NextFrame{};
            }
            break;
        case Settings::DespawnActionType::FadeOut:
            while (t < settings.FadeOutDuration) {
                t += engine::Time::DeltaTime();
                SetAlpha(1.0f - Progress(t, settings.FadeOutDuration));
                co_await engine::NextFrame{};
            }
            break;
        case Settings::DespawnActionType::Blink:
            co_await BlinkDespawnRoutine();
            break;
        default:
            break;
    }
}

engine::Routine ObjectBehaviour::BlinkDespawnRoutine() {
    const Settings& settings = *settings_;
    float t = 0.0f;
    float alpha = 1.0f;
    bool falling = true;
    // The duration alone ends the blinking, whatever the alpha is by then: at a speed of 1 for 1.5
    // seconds it falls to 0 and is back at about 0.5 when the loop stops.
    while (t < settings.DespawnBlinkDuration) {
        const float step = settings.DespawnBlinkSpeed * engine::Time::DeltaTime();
        if (falling) {
            alpha -= step;
            if (alpha <= 0.0f) {
                alpha = 0.0f;
                falling = false;
            }
        } else {
            alpha += step;
            if (alpha >= 1.0f) {
                alpha = 1.0f;
                falling = true;
            }
        }
        t += engine::Time::DeltaTime();
        SetAlpha(alpha);
        co_await engine::NextFrame{};
    }
}
