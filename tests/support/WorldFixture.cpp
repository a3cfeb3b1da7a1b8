/*
 * Gives every test case its own world inside one shared process. Set-up points the data folder at
 * a new temporary directory, resets the state that outlives worlds and only then builds the world;
 * tear-down destroys the world first and then resets that state again. The stepping helpers drive
 * the world frame by frame, and a restart rebuilds it over the same data folder.
 */
#include "support/WorldFixture.h"

#include <atomic>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/physics/Physics2D.h"
#include "engine/util/DataFolder.h"
#include "engine/util/MainThreadQueue.h"
#include "engine/util/Preferences.h"
#include "engine/util/WallClock.h"

namespace engine::test {
namespace {
// Settings of the physics and input layers outlive worlds; every case starts from the defaults.
void ResetProcessWideSettings() {
    Physics2D::ResetSettings();
    Input::Reset();
    SdlInput::Reset();
}

std::filesystem::path NewTemporaryFolder() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel test runs apart, the counter keeps cases of one process apart.
    std::string name =
        std::string("hoplin-test-") + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info)
        name += std::string("-") + info->name();
    // Parameterised tests have names such as "Case/0"; left alone, the slash would make a nested
    // folder.
    for (char& c : name) {
        if (c == '/')
            c = '_';
    }
    auto path = std::filesystem::temp_directory_path() / name;
    // Process ids are reused, so a folder of the same name may be left from an earlier run.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}
}  // namespace

void WorldFixture::SetUp() {
    dataFolder_ = NewTemporaryFolder();
    DataFolder::SetPath(dataFolder_);
    Preferences::ResetForTests();
    MainThread::BindToCurrentThread();
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    ResetProcessWideSettings();
    world_ = std::make_unique<World>();
}

void WorldFixture::TearDown() {
    world_.reset();
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    SceneManager::ClearRegisteredScenes();
    MainThread::Drain();
    WallClock::ClearFake();
    Preferences::ResetForTests();
    ResetProcessWideSettings();
    // The error_code overload keeps a failed deletion from throwing out of tear-down.
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
}

void WorldFixture::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        world_->Step(frameSeconds);
}

void WorldFixture::StepSeconds(float seconds, float frameSeconds) {
    // The microsecond of slack keeps rounding in the summed frame times from costing an extra
    // frame.
    const double end = Time::UnscaledTime() + seconds - 1e-6;
    while (Time::UnscaledTime() < end)
        world_->Step(frameSeconds);
}

void WorldFixture::LoadSceneText(std::string_view name, std::string_view json) {
    SceneManager::RegisterSceneText(name, json);
    // A fatal assertion returns from this helper only; the caller runs on unless it checks for the
    // failure.
    ASSERT_TRUE(SceneManager::LoadSceneNow(name));
}

void WorldFixture::RestartWorld() {
    // References taken from world() before this point dangle afterwards.
    world_.reset();
    SingletonRegistry::ResetAll();
    SceneManager::Reset();
    Preferences::ResetForTests();
    world_ = std::make_unique<World>();
}

}  // namespace engine::test
