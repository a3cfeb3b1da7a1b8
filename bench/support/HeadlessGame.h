#pragma once

// The game as the executable runs it headless, for benchmarks: a fresh temporary data folder, a
// fixed seed, the local services and the null render back end (so every frame builds and keeps
// its full draw list). Load a scene, then step. The same driver and process reset as the tests'
// (tests/support/ScenarioGame.h).
#include <cstdint>

#include "engine/util/DataFolder.h"
#include "engine/util/TemporaryFolder.h"
#include "tests/support/ScenarioGame.h"

namespace bench {

class HeadlessGame {
public:
    static constexpr float kFrameSeconds = engine::test::ScenarioGame::kFrameSeconds;

    explicit HeadlessGame(std::uint32_t seed = 1)
        : game_(folder_.Path(), engine::test::ScenarioGame::Screen{540, 960}, seed) {
        game_.Open();
    }
    ~HeadlessGame() {
        game_.Close();
        engine::DataFolder::SetPath({});
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::Application& app() { return game_.app(); }
    void Step() { game_.Step(); }

private:
    engine::TemporaryFolder folder_{"hoplin-headless"};
    engine::test::ScenarioGame game_;
};

}  // namespace bench
