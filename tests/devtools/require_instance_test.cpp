/*
 * Checks the lookup that returns a controller, or null with a warning that names the controller
 * and the feature skipped for lack of it. Warnings are counted through a log capture opened before
 * the first lookup.
 */
#include <gtest/gtest.h>

#include "devtools/logging/RequireInstance.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/util/LogCapture.h"
#include "support/WorldFixture.h"

namespace {

class ProbeController : public engine::Singleton<ProbeController> {
    HOPLIN_COMPONENT(ProbeController)
};

class RequireInstanceTest : public engine::test::WorldFixture {};

TEST_F(RequireInstanceTest, AMissingControllerIsNamedOncePerSkippedFeatureAndForgottenWithTheSingletons) {
    const engine::LogCapture log;
    // Three lookups for the same feature, as a per-frame caller would make, add up to one warning.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(RequireInstance<ProbeController>("the probe's sound"), nullptr);
    }
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                             "No ProbeController in the scene: the probe's sound is skipped"));

    // What was already reported is remembered per feature text, so another feature of the same
    // missing controller warns again.
    RequireInstance<ProbeController>("the probe's light");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);

    // Resetting the singletons also clears that memory, so the first feature is reported anew and
    // the count reaches three.
    engine::SingletonRegistry::ResetAll();
    RequireInstance<ProbeController>("the probe's sound");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 3u);
}

TEST_F(RequireInstanceTest, APresentControllerIsReturnedWithoutALog) {
    const engine::LogCapture log;
    world().BeginBatch();
    ProbeController* probe = engine::GameObject::Create("Probe")->AddComponent<ProbeController>();
    world().EndBatch();
    EXPECT_EQ(RequireInstance<ProbeController>("the probe's sound"), probe);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
