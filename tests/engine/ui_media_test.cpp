// The video player stand-in and UI particles: their clocks, events and reproducibility.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/widgets/VideoPlayer.h"
#include "support/WorldFixture.h"

namespace engine::ui {
namespace {

// Checks two timed UI components by moving time forward by set amounts and reading their clocks,
// event counts and particle counts. UiObject makes each test object under one shared Canvas,
// created on the first call, and gives it a RectTransform before the component under test is
// added. The video test moves time through the world with StepSeconds, while the particle test
// hands each time step straight to Simulate.
class UiMediaTest : public test::WorldFixture {
protected:
    GameObject& UiObject(const char* name) {
        if (!canvas_)
            canvas_ = GameObject::Create("Canvas")->AddComponent<Canvas>();
        GameObject* object = GameObject::Create(name, &canvas_->transform());
        object->AddComponent<RectTransform>();
        return *object;
    }
    Canvas* canvas_ = nullptr;
};

TEST_F(UiMediaTest, VideoPlaysToItsEndShowsFramesAndRewinds) {
    GameObject& screen = UiObject("Video");
    auto* image = screen.AddComponent<RawImage>();
    auto* video = screen.AddComponent<VideoPlayer>();
    int started = 0;
    int ended = 0;
    video->started.AddListener([&] { ++started; });
    video->loopPointReached.AddListener([&] { ++ended; });
    video->SetClip("Tutorial", 1.0f);
    EXPECT_FALSE(video->IsPlaying());
    ASSERT_TRUE(image->Texture());  // the placeholder frame is shown even when stopped
    video->Play();
    StepSeconds(0.5f);
    EXPECT_NEAR(video->Time(), 0.5, 0.02);
    EXPECT_TRUE(video->IsPlaying());
    // The steps add up to 1.1 seconds on a 1 second clip, so the clock has to stop at exactly 1.0
    // and not carry the extra on.
    StepSeconds(0.6f);
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_DOUBLE_EQ(video->Time(), 1.0);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);
    video->Rewind();
    EXPECT_DOUBLE_EQ(video->Time(), 0.0);

    video->SetLooping(true);
    video->Play();
    // Passes the end at 1.0 and 2.0 seconds, so two more end events join the first and make three.
    StepSeconds(2.5f);
    EXPECT_TRUE(video->IsPlaying());
    EXPECT_EQ(ended, 3);
    video->Stop();
    EXPECT_FALSE(video->IsPlaying());
    EXPECT_DOUBLE_EQ(video->Time(), 0.0);
}

TEST_F(UiMediaTest, ParticlesBurstAgeOutAndStayUnderTheCap) {
    GameObject& sparkles = UiObject("Sparkles");
    auto* burst = sparkles.AddComponent<UiParticleSystem>();
    burst->burst = 10;
    burst->emissionRate = 0.0f;
    burst->lifetime = 0.5f;
    burst->Play();
    EXPECT_EQ(burst->ParticleCount(), 10);
    burst->Simulate(0.25f);
    EXPECT_EQ(burst->ParticleCount(), 10);
    // The total of 0.55 seconds is past the 0.5 second lifetime; with no emission, nothing
    // replaces the burst.
    burst->Simulate(0.3f);
    EXPECT_EQ(burst->ParticleCount(), 0);

    GameObject& rainObject = UiObject("Rain");
    auto* rain = rainObject.AddComponent<UiParticleSystem>();
    rain->emissionRate = 100.0f;
    rain->maxParticles = 30;
    rain->Simulate(0.1f);
    EXPECT_EQ(rain->ParticleCount(), 10);
    // A second at this rate would add 100 particles to the 10 from the first step, so only the cap
    // keeps the count at 30.
    rain->Simulate(1.0f);
    EXPECT_EQ(rain->ParticleCount(), 30);
    rain->Stop();
    rain->Clear();
    // Half a second would emit up to the cap again if Stop left the emission running.
    rain->Simulate(0.5f);
    EXPECT_EQ(rain->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine::ui
