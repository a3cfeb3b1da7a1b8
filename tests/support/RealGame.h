#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/runtime/Application.h"
#include "engine/util/TemporaryFolder.h"

namespace engine::test {

// The real game from the start scene, headless, in one data folder that outlives its
// restarts, so a test can quit and come back as a player would.
class RealGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    explicit RealGame(std::string_view folderName) : dataFolder_(folderName) {}
    ~RealGame();
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // Loads the start scene and steps until the world plays with the loading scene gone; false
    // when that never comes within a minute of frames.
    bool Start();
    // Quits as the application would (pending saves are written), then forgets everything.
    void Stop();
    static bool Playing();

    Application& app() { return *app_; }
    const Application& app() const { return *app_; }
    void Step(int frames);
    void StepSeconds(float seconds);
    // The status line's value of that key; empty when the line has none.
    std::string StatusField(std::string_view key) const;

private:
    TemporaryFolder dataFolder_;
    std::unique_ptr<Application> app_;
};

}  // namespace engine::test
