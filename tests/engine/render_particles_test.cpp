/*
 * Steps a particle system by hand with Simulate() and checks the particles it holds: repeatable
 * emission, rate, bursts, stopping and clearing. MakeSystem() returns a system that is idle and
 * empty unless play-on-awake is asked for, so a test decides when time starts to run. The last
 * test draws a frame instead and looks for the particle in the pixels.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "engine/util/Random.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

class RenderParticles : public RenderFixture {
protected:
    ParticleSystem* MakeSystem(bool playOnAwake = false) {
        GameObject* object = GameObject::Create("Particles");
        object->transform().SetPosition({1, 2, 0});
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(playOnAwake);
        // At 20 a second, one 0.05 s step of Run() is worth one particle.
        system->SetEmissionRate(20.0f);
        system->SetStartLifetime({0.5f, 1.5f});
        system->SetStartSpeed({1.0f, 3.0f});
        system->SetStartSize({0.1f, 0.3f});
        if (!playOnAwake)
            system->StopAndClear();  // it started when added, as a play-on-awake system does
        return system;
    }

    static std::vector<ParticleSystem::Particle> Run(ParticleSystem& system, int steps) {
        for (int i = 0; i < steps; ++i)
            system.Simulate(0.05f);
        return system.Particles();
    }
};

TEST_F(RenderParticles, TheSameSeedEmitsTheSameParticles) {
    ParticleSystem* system = MakeSystem();
    Random::Seed(7);
    system->Play();
    const auto first = Run(*system, 20);
    system->StopAndClear();
    // Lifetime, speed and size are drawn from ranges, so the shared generator must be set back to
    // the same seed. StopAndClear() before it removes the first run's particles.
    Random::Seed(7);
    system->Play();
    const auto second = Run(*system, 20);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position, second[i].position);
        EXPECT_EQ(first[i].lifetime, second[i].lifetime);
        EXPECT_EQ(first[i].startSize, second[i].startSize);
    }
}

TEST_F(RenderParticles, EmissionRateAccumulatesAcrossShortSteps) {
    ParticleSystem* system = MakeSystem();
    // A lifetime of 10 s outlasts the 80 x 0.0125 = 1 s simulated, so no particle dies and the
    // count equals the number emitted: 20.
    system->SetStartLifetime({10, 10});
    system->Play();
    for (int i = 0; i < 80; ++i)
        system->Simulate(0.0125f);  // a quarter of a particle a step: one every four steps
    EXPECT_EQ(system->ParticleCount(), 20);
}

TEST_F(RenderParticles, StopEndsEmissionButLetsParticlesLiveAndClearRemovesThem) {
    ParticleSystem* system = MakeSystem();
    system->Play();
    Run(*system, 10);
    const int alive = system->ParticleCount();
    ASSERT_GT(alive, 0);
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    system->Simulate(0.01f);
    // Not an equality, as a particle may reach the end of its life during this step.
    EXPECT_LE(system->ParticleCount(), alive);  // none added
    EXPECT_GT(system->ParticleCount(), 0);
    // 40 steps of 0.05 s make 2 s, more than the longest lifetime of 1.5 s.
    Run(*system, 40);  // past every lifetime
    EXPECT_EQ(system->ParticleCount(), 0);

    system->Play();
    Run(*system, 5);
    system->Clear();
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsPlaying());  // Clear keeps playing
}

TEST_F(RenderParticles, BurstsFireOncePerCycleAndAOneShotSystemStopsWhenDone) {
    ParticleSystem* system = MakeSystem();
    system->SetEmissionRate(0);
    // Five particles at the start and three at 0.5 s. With the rate at 0 nothing else adds to the
    // counts below.
    system->SetBursts({{0.0f, 5}, {0.5f, 3}});
    system->SetDuration(1.0f);
    system->SetLooping(false);
    system->SetStartLifetime({0.2f, 0.2f});
    system->Play();
    system->Simulate(0.01f);
    EXPECT_EQ(system->ParticleCount(), 5);
    // The time is now 0.51 s, so this single long step must both let the first burst die and fire
    // the second.
    system->Simulate(0.5f);
    EXPECT_EQ(system->ParticleCount(), 3);  // the first five died at 0.2 s
    // At 1.11 s the duration of 1 s is over and the second burst has outlived its 0.2 s. Both are
    // needed before the system counts as done.
    system->Simulate(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(RenderParticles, EmitAtAPositionWorksWithoutPlayingAndPlayOnAwakeStarts) {
    ParticleSystem* system = MakeSystem();
    ParticleEmitParams params;
    params.position = {-3, 4, 0};
    params.startColor = {1, 0, 0, 1};
    params.overrideColor = true;
    system->Emit(params, 2);
    ASSERT_EQ(system->ParticleCount(), 2);
    // The object stands at (1, 2), yet the particle is exactly at the given position: it is not
    // added to the object's.
    EXPECT_EQ(system->Particles()[0].position, (Vector3{-3, 4, 0}));
    EXPECT_EQ(system->Particles()[0].startColor, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(system->IsPlaying());

    ParticleSystem* automatic = MakeSystem(true);
    automatic->Stop();
    automatic->SetPlayOnAwake(true);
    automatic->gameObject().SetActive(false);
    automatic->gameObject().SetActive(true);
    EXPECT_FALSE(automatic->IsPlaying());  // play-on-awake plays once, not on every enable
}

TEST_F(RenderParticles, LiveParticlesAreDrawnWhereTheyAre) {
    ParticleSystem* system = MakeSystem();
    // Without speed the particle stays where it was emitted while DrawFrame() steps the world.
    system->SetStartSpeed({0, 0});
    system->SetStartSize({1, 1});
    system->SetStartColor({0, 0, 1, 1});
    system->SetSortingOrder(1);
    ParticleEmitParams params;
    params.position = {-2, -3, 0};
    system->Emit(params, 1);
    const PixelImage pixels = DrawFrame();
    EXPECT_TRUE(SameColor({0, 0, 1, 1}, PixelAtWorld(pixels, {-2, -3})));
    EXPECT_TRUE(SameColor(Color::Black(), PixelAtWorld(pixels, {2, 3})));
}

}  // namespace
}  // namespace engine::test
