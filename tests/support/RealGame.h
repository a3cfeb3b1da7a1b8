#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Application.h"
#include "engine/util/TemporaryFolder.h"
#include "support/ScenarioGame.h"

namespace engine::test {

// The real game from the start scene, headless, in one data folder that outlives its
// restarts, so a test can quit and come back as a player would.
class RealGame {
public:
    static constexpr float kFrameSeconds = ScenarioGame::kFrameSeconds;

    explicit RealGame(std::string_view folderName) : dataFolder_(folderName), game_(dataFolder_.Path()) {}
    ~RealGame();
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    // Loads the start scene and steps until the world plays with the loading scene gone; false
    // when that never comes within a minute of frames.
    bool Start() { return game_.StartFromLoadingScene(); }
    // Quits as the application would (pending saves are written), then forgets everything.
    void Stop() { game_.Close(); }
    static bool Playing() { return ScenarioGame::Playing(); }

    Application& app() { return game_.app(); }
    const Application& app() const { return game_.app(); }
    void Step(int frames) { game_.Step(frames); }
    void StepSeconds(float seconds) { game_.StepSeconds(seconds); }
    // The status line's value of that key; empty when the line has none.
    std::string StatusField(std::string_view key) const { return game_.StatusField(key); }

private:
    TemporaryFolder dataFolder_;
    ScenarioGame game_;
};

}  // namespace engine::test
