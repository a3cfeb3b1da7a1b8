#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/World.h"

namespace engine::test {

// A fresh world, a temporary data folder and forgotten singletons for every test case.
// Frames step with a fixed frame time (the fake clock), so runs are reproducible.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    World& world() { return *world_; }
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // Steps `frames` frames of `frameSeconds` each (60 fps by default).
    void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
    // Steps until `seconds` of unscaled time have passed.
    void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);
    // Builds a scene from JSON text ({"objects": [...]}) as the active scene, at once.
    void LoadSceneText(std::string_view name, std::string_view json);
    // Tears the world down and makes a new one with the same data folder (a "restart").
    void RestartWorld();

private:
    std::unique_ptr<World> world_;
    std::filesystem::path dataFolder_;
};

}  // namespace engine::test
