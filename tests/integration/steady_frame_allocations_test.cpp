// A steady frame of the real game allocates nothing: the default content from the loading
// scene, run headless past the loading screen, makes no heap allocation from frame 1000 to
// frame 2000. This program counts every operator new for it. The one periodic exception is the
// remote configuration's live update, a network request every thirty seconds: the frames from
// the request to its answer may allocate, no other.
#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"
#include "platform/Services.h"

namespace {

// From a fetch's request to its handling: the stand-in answers in a fifth of a second.
constexpr int kFetchFrames = 30;

TEST(SteadyFrame, TheDefaultGameAllocatesNothingFromFrame1000To2000) {
    bench::HeadlessGame game;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    for (int frame = 1; frame < 1000; ++frame)
        game.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game") << game.app().StatusLine();

    const platform::CallLog& fetches = platform::Services::Get().remoteConfig().Calls();
    long long allocations = 0;
    int framesSinceFetch = kFetchFrames;
    for (int frame = 1000; frame < 2000; ++frame) {
        const std::size_t fetchesBefore = fetches.Count("FetchConfigs");
        const long long before = bench::AllocationCount();
        game.Step();
        if (fetches.Count("FetchConfigs") != fetchesBefore)
            framesSinceFetch = 0;
        if (framesSinceFetch++ >= kFetchFrames)
            allocations += bench::AllocationCount() - before;
    }
    EXPECT_EQ(allocations, 0) << game.app().StatusLine();
}

}  // namespace
