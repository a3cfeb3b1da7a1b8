#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// Particles drawn inside a canvas, in its draw order (confetti and sparkles on panels). They live
// in the graphic's local frame (canvas units, y up), start at its pivot within `emitRadius`, fly
// out within `spreadAngle` degrees around `direction`, fall with `gravity` and blend from the
// start to the end size and colour over their lifetime. A sprite name draws each one as that
// sprite; without one they are discs. Time is unscaled by default so paused panels still sparkle.
// The random sequence is seeded, so a run is reproducible.
class UiParticleSystem : public Graphic {
    HOPLIN_COMPONENT(UiParticleSystem)
public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("PlayOnAwake", playOnAwake);
        v("Looping", looping);
        v("Duration", duration);
        v("EmissionRate", emissionRate);
        v("Burst", burst);
        v("Lifetime", lifetime);
        v("StartSpeed", startSpeed);
        v("SpeedVariation", speedVariation);
        v("Direction", direction);
        v("SpreadAngle", spreadAngle);
        v("EmitRadius", emitRadius);
        v("Gravity", gravity);
        v("StartSize", startSize);
        v("EndSize", endSize);
        v("StartColor", startColor);
        v("EndColor", endColor);
        v("Sprite", sprite);
        v("MaxParticles", maxParticles);
        v("UnscaledTime", unscaledTime);
        v("Seed", seed);
    }

    bool playOnAwake = true;
    bool looping = true;
    float duration = 1.0f;
    float emissionRate = 20.0f;  // per second
    int burst = 0;               // at every (re)start
    float lifetime = 1.0f;
    float startSpeed = 200.0f;
    float speedVariation = 0.3f;  // fraction of the speed
    float direction = 90.0f;      // degrees, counter-clockwise from +x
    float spreadAngle = 360.0f;
    float emitRadius = 0.0f;
    Vector2 gravity{0.0f, -400.0f};
    float startSize = 16.0f;
    float endSize = 0.0f;
    Color startColor = Color::White();
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    std::string sprite;
    int maxParticles = 200;
    bool unscaledTime = true;
    std::uint32_t seed = 1;

    void OnEnable() override;
    void Update() override;

    void Play();
    void Stop();  // stops emitting; live particles finish
    void Clear();
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    // Advances the simulation (Update calls it with the frame time).
    void Simulate(float deltaTime);

protected:
    void Populate(const UiDrawContext& context, const Affine2& localToScreen, Color color) override;

private:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    float NextUnit();

    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.0f;
    float emitDebt_ = 0.0f;
    std::uint32_t state_ = 1;
};

}  // namespace engine::ui
