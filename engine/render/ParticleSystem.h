#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A range a value is drawn from (uniformly, both ends included) with the engine's LooksRandom, so
// a seeded run emits the same particles and particles never change what the game draws.
struct FloatRange {
    float Min = 1.0f;
    float Max = 1.0f;
    template <class V>
    void Fields(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
    float Draw() const;
};

struct ParticleBurst {
    float Time = 0.0f;  // seconds into the cycle
    int Count = 10;
    template <class V>
    void Fields(V& v) {
        v("Time", Time);
        v("Count", Count);
    }
};

// One-shot emission overrides (Emit at a position).
struct ParticleEmitParams {
    Vector3 position;  // in the system's simulation space
    bool overridePosition = true;
    Color startColor = Color::White();
    bool overrideColor = false;
    float startSize = 0.0f;  // 0 keeps the system's
    float startLifetime = 0.0f;
};

// A simple emitter: particles leave a circle of `ShapeRadius` in directions spread by
// `SpreadAngle` degrees around `Direction`, with start lifetime, speed, size and colour; size
// and colour blend to their end values over the lifetime; gravity pulls along -y. Emission is a
// rate per second plus bursts at times of a cycle of `Duration` seconds (looping or once).
// Particles live in world space (they stay where they were emitted) or in the object's local
// space. Runs in Update with the frame's scaled time (or unscaled).
class ParticleSystem : public Renderer {
    HOPLIN_COMPONENT(ParticleSystem)
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color startColor;
        float startSize = 1.0f;
        float age = 0.0f;
        float lifetime = 1.0f;
    };

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("Duration", duration_);
        v("Looping", looping_);
        v("PlayOnAwake", playOnAwake_);
        v("MaxParticles", maxParticles_);
        v("StartLifetime", startLifetime_);
        v("StartSpeed", startSpeed_);
        v("StartSize", startSize_);
        v("StartColor", startColor_);
        v("EndColor", endColor_);
        v("EndSizeMultiplier", endSizeMultiplier_);
        v("EmissionRate", emissionRate_);
        v("Bursts", bursts_);
        v("ShapeRadius", shapeRadius_);
        v("Direction", direction_);
        v("SpreadAngle", spreadAngle_);
        v("GravityModifier", gravity_);
        v("WorldSpace", worldSpace_);
        v("UnscaledTime", unscaledTime_);
        v("Sprite", spriteName_);
        v("Additive", additive_);
    }

    void Play();
    // Stops emitting; live particles finish their lives.
    void Stop();
    void StopAndClear();
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && !cycleDone_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Emits now, playing or not.
    void Emit(int count);
    void Emit(const ParticleEmitParams& params, int count);
    // Advances by `seconds` as Update would (tests, pre-warming).
    void Simulate(float seconds);

    Color StartColor() const { return startColor_; }
    void SetStartColor(Color color) { startColor_ = color; }
    Color EndColor() const { return endColor_; }
    void SetEndColor(Color color) { endColor_ = color; }
    FloatRange StartLifetime() const { return startLifetime_; }
    void SetStartLifetime(FloatRange range) { startLifetime_ = range; }
    FloatRange StartSpeed() const { return startSpeed_; }
    void SetStartSpeed(FloatRange range) { startSpeed_ = range; }
    FloatRange StartSize() const { return startSize_; }
    void SetStartSize(FloatRange range) { startSize_ = range; }
    float EmissionRate() const { return emissionRate_; }
    void SetEmissionRate(float perSecond) { emissionRate_ = perSecond; }
    void SetBursts(std::vector<ParticleBurst> bursts) { bursts_ = std::move(bursts); }
    bool Looping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    bool WorldSpace() const { return worldSpace_; }
    void SetWorldSpace(bool world) { worldSpace_ = world; }

    void OnEnable() override;
    void Update() override;
    bool GetWorldBounds(Bounds& out) const override;
    void Draw(const RenderContext& context) override;

private:
    int MostLiveParticles() const;
    void EmitOne(const ParticleEmitParams* params);
    void AdvanceEmission(float dt);
    void AdvanceParticles(float dt);
    Vector3 ToWorld(Vector3 simulated) const;

    float duration_ = 5.0f;
    bool looping_ = true;
    bool playOnAwake_ = true;
    int maxParticles_ = 1000;
    FloatRange startLifetime_{1.0f, 1.0f};
    FloatRange startSpeed_{1.0f, 1.0f};
    FloatRange startSize_{0.2f, 0.2f};
    Color startColor_ = Color::White();
    Color endColor_ = Color::White();
    float endSizeMultiplier_ = 1.0f;
    float emissionRate_ = 10.0f;
    std::vector<ParticleBurst> bursts_;
    float shapeRadius_ = 0.0f;
    Vector3 direction_{0.0f, 1.0f, 0.0f};
    float spreadAngle_ = 30.0f;
    float gravity_ = 0.0f;
    bool worldSpace_ = true;
    bool unscaledTime_ = false;
    std::string spriteName_ = "Circle";
    bool additive_ = false;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool cycleDone_ = false;
    bool playedOnAwake_ = false;
    float cycleTime_ = 0.0f;
    float emissionDebt_ = 0.0f;
    size_t nextBurst_ = 0;
};

}  // namespace engine
