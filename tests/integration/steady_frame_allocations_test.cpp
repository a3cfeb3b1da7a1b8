// A steady frame of the real game allocates nothing: the default content from the loading
// scene, run headless past the loading screen, makes no heap allocation from frame 1000 to
// frame 2000. This program counts every operator new for it.
#include <gtest/gtest.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/HeadlessGame.h"

namespace {

TEST(SteadyFrame, TheDefaultGameAllocatesNothingFromFrame1000To2000) {
    bench::HeadlessGame game;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    for (int frame = 1; frame < 1000; ++frame)
        game.Step();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game") << game.app().StatusLine();

    const long long before = bench::AllocationCount();
    for (int frame = 1000; frame < 2000; ++frame)
        game.Step();
    EXPECT_EQ(bench::AllocationCount() - before, 0) << game.app().StatusLine();
}

}  // namespace
