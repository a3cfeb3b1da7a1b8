/*
 * Simulates and draws short-lived sprites. Update feeds a time step to Simulate, which first ages
 * and moves the live particles and then lets the emission cycle add new ones, through the same
 * EmitOne that direct Emit calls use. Play resets the cycle's clock, burst index and fractional
 * emission, while Stop only ends emission, so the live particles go on ageing. Positions are
 * stored in simulation space, and ToWorld converts them for both bounds and drawing.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/util/Random.h"

HOPLIN_REGISTER_COMPONENT(engine::ParticleSystem);

namespace engine {
namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180.0f;

}  // namespace

// Equal ends return without taking a random number, so a fixed range does not advance the random
// sequence.
float FloatRange::Draw() const {
    return Min == Max ? Min : LooksRandom::Range(Min, Max);
}

// With rate 10, lifetime 1 and one burst of 10 this gives 10 + 1 + 10 = 21. The cap is applied
// while still a float, before the conversion to int.
int ParticleSystem::MostLiveParticles() const {
    // A steady stream holds rate x longest life particles; each burst adds its count on top.
    float most = std::ceil(emissionRate_ * std::max(startLifetime_.Min, startLifetime_.Max)) + 1.0f;
    for (const ParticleBurst& burst : bursts_)
        most += static_cast<float>(std::max(0, burst.Count));
    return static_cast<int>(std::min(most, static_cast<float>(maxParticles_)));
}

// Does nothing while emission is running. After Stop or a finished cycle it starts again from time
// 0 and keeps the particles that are still alive.
void ParticleSystem::Play() {
    if (playing_ && !cycleDone_)
        return;
    // Room for what the emission can hold at once, taken when play starts, so that a playing
    // system's particles never grow the list in the middle of a frame.
    particles_.reserve(static_cast<std::size_t>(std::max(0, MostLiveParticles())));
    playing_ = true;
    cycleDone_ = false;
    cycleTime_ = 0.0f;
    emissionDebt_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

void ParticleSystem::StopAndClear() {
    Stop();
    Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne(nullptr);
}

void ParticleSystem::Emit(const ParticleEmitParams& params, int count) {
    for (int i = 0; i < count; ++i)
        EmitOne(&params);
}

void ParticleSystem::EmitOne(const ParticleEmitParams* params) {
    // At the limit the new particle is dropped before any random draw; no older one makes room.
    if (static_cast<int>(particles_.size()) >= maxParticles_)
        return;
    Particle p;
    // Draws happen in a fixed order so that a seed gives the same particles.
    const Vector2 offset = LooksRandom::InsideUnitCircle() * shapeRadius_;
    const float baseAngle = std::atan2(direction_.y, direction_.x);
    const float angle = baseAngle + LooksRandom::Range(-0.5f, 0.5f) * spreadAngle_ * kDegreesToRadians;
    const float speed = startSpeed_.Draw();
    // The floor keeps the lifetime above zero, because Draw divides the age by it.
    p.lifetime = std::max(0.001f, startLifetime_.Draw());
    p.startSize = startSize_.Draw();
    p.startColor = startColor_;
    Vector3 origin{offset.x, offset.y, 0};
    Vector3 velocity{std::cos(angle) * speed, std::sin(angle) * speed, 0};
    // World-space particles take the object's transform once, at birth, and ignore its later
    // movement. Local ones stay untransformed here and follow the object through ToWorld.
    if (worldSpace_) {
        origin = transform().TransformPoint(origin);
        velocity = transform().TransformDirection(velocity);
    }
    // Overrides come after all random draws, so they do not shift the sequence. An overridden
    // position still gets the circle offset, and the velocity stays as drawn.
    if (params) {
        if (params->overridePosition)
            origin = params->position + Vector3{offset.x, offset.y, 0};
        if (params->overrideColor)
            p.startColor = params->startColor;
        if (params->startSize > 0.0f)
            p.startSize = params->startSize;
        if (params->startLifetime > 0.0f)
            p.lifetime = params->startLifetime;
    }
    p.position = origin;
    p.velocity = velocity;
    particles_.push_back(p);
}

void ParticleSystem::AdvanceEmission(float dt) {
    if (!playing_ || cycleDone_)
        return;
    const float cycle = std::max(0.001f, duration_);
    float remaining = dt;
    while (remaining > 0.0f && !cycleDone_) {
        // A step ends at the cycle's end at the latest. With a duration of 5, a cycle time of 4.9
        // and dt 0.3, it runs 0.1, wraps to 0, then runs 0.2, so bursts early in the new cycle
        // still fire.
        const float step = std::min(remaining, cycle - cycleTime_);
        const float end = cycleTime_ + step;
        // The index only moves forward within a cycle, so bursts must be listed by rising Time; an
        // early one behind a late one waits for it.
        while (nextBurst_ < bursts_.size() && bursts_[nextBurst_].Time <= end) {
            Emit(bursts_[nextBurst_].Count);
            ++nextBurst_;
        }
        // The fraction carries over between frames. At rate 10 and steps of 0.016 the debt grows
        // by 0.16, reaches 1.12 on the seventh step, emits one particle and keeps 0.12.
        emissionDebt_ += emissionRate_ * step;
        const int whole = static_cast<int>(std::floor(emissionDebt_));
        emissionDebt_ -= static_cast<float>(whole);
        Emit(whole);
        cycleTime_ = end;
        remaining -= step;
        if (cycleTime_ >= cycle) {
            if (looping_) {
                cycleTime_ = 0.0f;
                nextBurst_ = 0;
            } else {
                cycleDone_ = true;
            }
        }
    }
}

void ParticleSystem::AdvanceParticles(float dt) {
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle is advanced too.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= 9.81f * gravity_ * dt;
        p.position += p.velocity * dt;
        ++i;
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f)
        return;
    // Ageing comes before emission, so particles born in this step start at age 0 and are not
    // moved until the next one.
    AdvanceParticles(seconds);
    AdvanceEmission(seconds);
    // A system that finished its single cycle and has no particles left stops playing.
    if (cycleDone_ && particles_.empty())
        playing_ = false;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Only the first enable starts play; enabling the component again later does not restart it.
    if (playOnAwake_ && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

void ParticleSystem::Update() {
    Simulate(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

Vector3 ParticleSystem::ToWorld(Vector3 simulated) const {
    return worldSpace_ ? simulated : transform().TransformPoint(simulated);
}

bool ParticleSystem::GetWorldBounds(Bounds& out) const {
    if (particles_.empty())
        return false;
    float largest = 0.0f;
    out = {ToWorld(particles_.front().position), {}};
    for (const Particle& p : particles_) {
        out.Encapsulate(ToWorld(p.position));
        // Size runs linearly from the start size to its multiple, so the larger of the two ends
        // covers the whole life.
        largest = std::max(largest, p.startSize * std::max(1.0f, endSizeMultiplier_));
    }
    out.extents = out.extents + Vector3{largest, largest, 0};
    return true;
}

void ParticleSystem::Draw(const RenderContext& context) {
    const SpriteDefinition* sprite = SpriteLibrary::Find(spriteName_);
    if (!sprite)
        return;
    context.list.SetBlendMode(additive_ ? BlendMode::Additive : BlendMode::Alpha);
    SpriteDrawParams params;
    params.mode = SpriteDrawMode::Sliced;
    params.material = SharedMaterial().get();
    for (const Particle& p : particles_) {
        // Stays below 1, since AdvanceParticles removes a particle once its age reaches its
        // lifetime. Halfway, a start size of 0.2 with multiplier 3 gives 0.2 * (1 + 2 * 0.5) =
        // 0.4.
        const float life = p.age / p.lifetime;
        const float size = p.startSize * (1.0f + (endSizeMultiplier_ - 1.0f) * life);
        params.size = {size, size};
        // The end colour multiplies the start colour, so white leaves it unchanged.
        params.color = Color::Lerp(p.startColor, p.startColor * endColor_, life);
        const Vector3 world = ToWorld(p.position);
        context.list.SetTransform(context.worldToScreen * Affine2::Translation(world.XY()));
        DrawSprite(context.list, *sprite, params);
    }
}

}  // namespace engine
