/*
 * Simulates and draws short-lived particles in a graphic's local frame. Play starts emission and
 * fires the burst; Update picks the clock and hands its step to Simulate, which ages and moves the
 * particles, removes the expired ones and adds new ones through Emit. Populate only reads that
 * state, so drawing does not advance the effect. Randomness comes from NextUnit, whose state
 * OnEnable reseeds before it calls Play.
 */
#include "engine/ui/UiParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/UiDrawing.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(UiParticleSystem);
HOPLIN_METHODS(UiParticleSystem) {
    m.Add("Play", &UiParticleSystem::Play);
    m.Add("Stop", &UiParticleSystem::Stop);
    m.Add("Clear", &UiParticleSystem::Clear);
    m.Add("Emit", &UiParticleSystem::Emit);
}

float UiParticleSystem::NextUnit() {
    // xorshift32: small, fast and independent of the game's random sequence.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The low 24 bits over 2^24 give a value in [0, 1); a float holds each of these exactly, so
    // the result cannot round up to 1.
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void UiParticleSystem::OnEnable() {
    // Xorshift never leaves a zero state, so seed 0 is replaced by 1.
    state_ = seed == 0 ? 1u : seed;
    if (playOnAwake)
        Play();
}

void UiParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0.0f;
    emitDebt_ = 0.0f;
    Emit(burst);
}

void UiParticleSystem::Stop() {
    playing_ = false;
}

void UiParticleSystem::Clear() {
    particles_.clear();
}

void UiParticleSystem::Emit(int count) {
    constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
    // Requests beyond maxParticles are dropped, not queued, and a count of zero or less does
    // nothing.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        const float spawnAngle = NextUnit() * 2.0f * std::numbers::pi_v<float>;
        // The square root spreads spawns evenly over the disc's area: 0.25 maps to half the
        // radius, which encloses a quarter of the area.
        const float spawnDistance = emitRadius * std::sqrt(NextUnit());
        p.position = Vector2{std::cos(spawnAngle), std::sin(spawnAngle)} * spawnDistance;
        const float angle = (direction + (NextUnit() - 0.5f) * spreadAngle) * kDegrees;
        const float speed = startSpeed * (1.0f + (NextUnit() * 2.0f - 1.0f) * speedVariation);
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        // The floor keeps Populate's division of age by lifetime away from zero.
        p.lifetime = std::max(0.01f, lifetime);
        particles_.push_back(p);
    }
}

void UiParticleSystem::Update() {
    Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void UiParticleSystem::Simulate(float deltaTime) {
    for (Particle& p : particles_) {
        p.age += deltaTime;
        p.velocity += gravity * deltaTime;
        p.position += p.velocity * deltaTime;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_)
        return;
    elapsed_ += deltaTime;
    emitDebt_ += emissionRate * deltaTime;
    // Whole particles are emitted and the fraction carries over: at 20 per second, two steps of
    // 0.04 s bring the debt to 1.6, so one is emitted and 0.6 stays.
    const int due = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(due);
    Emit(due);
    if (elapsed_ >= duration) {
        if (looping) {
            // The overshoot counts towards the next loop. Wrapping does not repeat the burst,
            // which only Play fires.
            elapsed_ = std::fmod(elapsed_, std::max(duration, 0.001f));
        } else {
            playing_ = false;
        }
    }
}

void UiParticleSystem::Populate(const UiDrawContext& context, const Affine2& /*localToScreen*/, Color color) {
    const SpriteDefinition* shape = sprite.empty() ? nullptr : SpriteLibrary::Find(sprite);
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        const float size = startSize + (endSize - startSize) * t;
        if (size <= 0.0f)
            continue;
        const Color tint = Color::Lerp(startColor, endColor, t) * color;
        if (shape) {
            DrawSpriteInRect(context.list, *shape,
                             {p.position.x - size * 0.5f, p.position.y - size * 0.5f, size, size}, tint,
                             SpriteDrawMode::Simple, context.referencePixelsPerUnit);
        } else {
            context.list.FillCircle(p.position, size * 0.5f, tint);
        }
    }
}

}  // namespace engine::ui
