#pragma once

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "support/WorldFixture.h"

namespace engine::test {

// A fresh world with no tweens left over from earlier cases. Frames of 1/8 s keep the expected
// values exact in binary floating point.
class TweenFixture : public WorldFixture {
protected:
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        WorldFixture::SetUp();
        Tweens::KillAll();
        Tweens::SetDefaultEase(Ease::OutQuad);
        Random::Seed(7);
    }
    void TearDown() override {
        Tweens::KillAll();
        WorldFixture::TearDown();
    }
    void Play(float seconds) { StepSeconds(seconds, kFrame); }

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
};

}  // namespace engine::test
