#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/util/DeviceInfo.h"
#include "platform/Services.h"
#include "support/WorldFixture.h"

namespace platform::test {

// A fresh world and data folder with the services started in local mode; the device's
// reachability is restored afterwards, whatever a test did to it.
class ServicesFixture : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::Device::ClearFake();
        settings_.adFillSeconds = 0.5;
        settings_.adPlaceholderSeconds = 3.0;
        StartServices(ServiceMode::Local);
    }

    void TearDown() override {
        Services::Stop();
        engine::Device::ClearFake();
        WorldFixture::TearDown();
    }

    Services& StartServices(ServiceMode mode) {
        settings_.services = std::string(ServiceModeName(mode));
        return Services::Start(settings_);
    }

    // A restart of the game: new world, new services, same data folder and settings.
    Services& RestartServices() {
        Services::Stop();
        engine::Device::ClearFake();
        RestartWorld();
        return Services::Start(settings_);
    }

    Services& services() { return Services::Get(); }
    ServiceSettings& settings() { return settings_; }

    // Steps frames until the condition holds; false when it never did within `maxFrames`.
    // Work of real worker threads gets a moment of real time between frames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition())
                return true;
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return condition();
    }

    template <class T>
    bool StepUntilDone(const Task<T>& task, int maxFrames = 600) {
        return StepUntil([task] { return task.IsDone(); }, maxFrames);
    }

    // Initialises the suite and signs in, as the game's start-up does.
    void SignIn() {
        const Task<> initialized = services().core().Initialize();
        ASSERT_TRUE(StepUntilDone(initialized));
        ASSERT_TRUE(initialized.Succeeded()) << initialized.Error().message;
        const Task<> signedIn = services().auth().SignInAnonymously();
        ASSERT_TRUE(StepUntilDone(signedIn));
        ASSERT_TRUE(signedIn.Succeeded()) << signedIn.Error().message;
    }

    static void GoOffline() { engine::Device::SetReachability(engine::NetworkReachability::NotReachable); }

private:
    ServiceSettings settings_;
};

}  // namespace platform::test
