// The real game, headless, is a function of its seed and its input.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/runtime/Application.h"
#include "engine/util/WallClock.h"

namespace {

// Seconds of logo, loading and the first moments of play.
constexpr int kFrames = 60 * 12;

// The hash of the game scene after kFrames frames with seed 7 (HashOfTheWorld). It changes, on
// purpose, whenever the default content or the game's behaviour in the first seconds changes:
// then run
//     build/tests/integration_tests --gtest_filter=Determinism.*StoredHash*
// read the hash it reports, check that the change was meant, and write it here in the same
// commit (CONTRIBUTING.md, "Tests"). A change nobody meant shows up here first.
constexpr std::uint64_t kStoredHash = 0x39E1117F674C9E42ULL;

void Mix(std::uint64_t& hash, const std::string& text) {
    for (const unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ULL;  // FNV-1a
    }
}

// Every live component, in creation order: its type, whether it runs, and its object's name,
// activity and world pose (to a tenth of a thousandth, so a hash compares values, not noise).
std::uint64_t HashOfTheWorld(std::size_t& components) {
    std::vector<engine::Component*> all;
    engine::World::Get().FindObjectsOfType(all, true);
    components = all.size();
    std::uint64_t hash = 1469598103934665603ULL;
    char pose[160];
    for (const engine::Component* c : all) {
        const engine::GameObject& object = c->gameObject();
        const engine::Transform& t = object.transform();
        const engine::Vector3 p = t.Position();
        const engine::Vector3 r = t.EulerAngles();
        const engine::Vector3 s = t.LossyScale();
        std::snprintf(pose, sizeof pose, "%.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f", p.x, p.y, p.z, r.x,
                      r.y, r.z, s.x, s.y, s.z);
        Mix(hash, std::string(c->TypeName()) + (c->IsActiveAndEnabled() ? "+" : "-") + object.Name() +
                      (object.ActiveInHierarchy() ? "+" : "-") + pose);
    }
    return hash;
}

std::uint64_t RunOnce(std::uint32_t seed, std::size_t& components) {
    engine::WallClock::SetFake(1'800'000'000);  // the same day in both runs
    bench::HeadlessGame game(seed);
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    for (int i = 0; i < kFrames; ++i) {
        game.Step();
        engine::WallClock::AdvanceFake(bench::HeadlessGame::kFrameSeconds);
    }
    const std::uint64_t hash = HashOfTheWorld(components);
    engine::WallClock::ClearFake();
    return hash;
}

TEST(Determinism, TheGameSceneRunTwiceWithTheSameSeedEndsInTheSameState) {
    std::size_t firstCount = 0;
    std::size_t secondCount = 0;
    const std::uint64_t first = RunOnce(7, firstCount);
    const std::uint64_t second = RunOnce(7, secondCount);
    EXPECT_GT(firstCount, 100u) << "the game scene is loaded";
    EXPECT_EQ(firstCount, secondCount);
    EXPECT_EQ(first, second);
}

TEST(Determinism, TheGameSceneEndsInTheStoredHash) {
    std::size_t components = 0;
    const std::uint64_t hash = RunOnce(7, components);
    char written[32];
    std::snprintf(written, sizeof written, "0x%016llXULL", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kStoredHash) << "the game scene after " << kFrames << " frames hashes to " << written
                                 << " (" << components
                                 << " components); if the content or the first seconds of play "
                                    "changed on purpose, store that value in kStoredHash";
}

}  // namespace
