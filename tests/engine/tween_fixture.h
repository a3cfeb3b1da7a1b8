#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"

namespace engine::test {

// A fresh world with no tweens left over from earlier cases. Frames of 1/8 s keep the expected
// values exact in binary floating point.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        world_ = std::make_unique<World>();
        Tweens::KillAll();
        Tweens::SetDefaultEase(Ease::OutQuad);
        Random::Seed(7);
    }
    void TearDown() override {
        Tweens::KillAll();
        world_.reset();
        Time::SetTimeScale(1.0f);
    }

    World& world() { return *world_; }
    void RestartWorld() {
        world_.reset();
        world_ = std::make_unique<World>();
    }
    void Play(float seconds) {
        for (float played = 0.0f; played < seconds; played += kFrame)
            world_->Step(kFrame);
    }

    // A value to tween and a record of what happened, in order.
    float value = 0.0f;
    std::vector<std::string> events;

    auto Get() {
        return [this] { return value; };
    }
    auto Set() {
        return [this](float v) { value = v; };
    }
    auto Record(std::string what) {
        return [this, what = std::move(what)] { events.push_back(what); };
    }
    Tween Linear(float end, float duration) {
        return Tween::To(Get(), Set(), end, duration).SetEase(Ease::Linear);
    }

private:
    std::unique_ptr<World> world_;
};

}  // namespace engine::test
