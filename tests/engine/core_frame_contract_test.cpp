// The frame order documented in World.h, pinned in one recorded sequence.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/util/MainThreadQueue.h"
#include "support/WorldFixture.h"

namespace {

// Global because the system, the components and the lambdas of the test all write into the same
// sequence.
std::vector<std::string> notes;
bool recording = false;
std::int64_t lastFrame = -1;

// Every note of a new frame is preceded by "time": the frame's time has advanced by then.
void Note(const std::string& what) {
    if (!recording)
        return;
    // The first note of the recorded frame, "queue", thus adds "time" and "queue"; later notes of
    // that frame add only themselves.
    if (engine::Time::FrameCount() != lastFrame) {
        lastFrame = engine::Time::FrameCount();
        notes.push_back("time");
    }
    notes.push_back(what);
}

class PhaseSystem : public engine::EngineSystem {
public:
    void PhysicsStep(float) override { Note("physics"); }
    void AfterPhysicsStep() override { Note("contacts"); }
    void AfterRoutines(float) override { Note("tweens"); }
    void BeforeLateUpdate(float) override { Note("animators"); }
    void Render() override { Note("render"); }
    void EndOfFrame() override { Note("end of frame"); }
};

class PhaseProbe : public engine::Component {
    HOPLIN_COMPONENT(PhaseProbe)
public:
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnPostRender() override { Note("OnPostRender"); }
};

class Doomed : public engine::Component {
    HOPLIN_COMPONENT(Doomed)
public:
    void OnDestroy() override { Note("destruction"); }
};

// Arms the routines, the invoke and the destruction of the recorded frame.
class PhaseDriver : public engine::Component {
    HOPLIN_COMPONENT(PhaseDriver)
public:
    engine::Ref<Doomed> doomed;
    // Must be called right before the recorded frame: both waits and the zero delay run out in the
    // very next one.
    void Arm() {
        StartRoutine(AfterPhysics());
        StartRoutine(NextFrame());
        Invoke("Ping", 0.0f);
    }
    // Marks the target well before the frame ends, so "render" and "OnPostRender" standing ahead
    // of "destruction" prove that the release is deferred.
    void LateUpdate() override {
        if (recording && doomed)
            engine::World::Get().Destroy(doomed.Get());
    }
    void Ping() { Note("invoke"); }

private:
    engine::Routine AfterPhysics() {
        co_await engine::WaitForFixedUpdate{};
        Note("routine after physics step");
    }
    engine::Routine NextFrame() {
        // The qualification is needed: an unqualified NextFrame here would name this member
        // function.
        co_await engine::NextFrame{};
        Note("routine");
    }
};
HOPLIN_METHODS(PhaseDriver) {
    m.Add("Ping", &PhaseDriver::Ping);
}

class CoreFrameContract : public engine::test::WorldFixture {};

TEST_F(CoreFrameContract, OneFrameRunsEveryPhaseInTheDocumentedOrder) {
    notes.clear();
    recording = false;
    PhaseSystem system;
    world().AddSystem(&system);
    engine::SceneManager::RegisterSceneText("Next", R"({"objects": [{"name": "Loaded"}]})");
    // A load takes three end-of-frame steps: read, parse, activate in the recorded frame.
    auto load = engine::SceneManager::LoadSceneAsync("Next", engine::LoadSceneMode::Additive);
    load->completed = [](engine::AsyncOperation&) { Note("scene load"); };
    auto* driver = engine::GameObject::Create("driver")->AddComponent<PhaseDriver>();
    driver->doomed = engine::GameObject::Create("doomed")->AddComponent<Doomed>();
    // Frames of exactly one physics step make the fixed-step notes appear once each.
    const float oneFixedStep = engine::Time::kFixedDeltaTime;
    StepFrames(2, oneFixedStep);

    driver->Arm();
    // Created after the warm-up frames, so that its Start belongs to the recorded frame.
    engine::GameObject::Create("probe")->AddComponent<PhaseProbe>();
    engine::MainThread::Post([] { Note("queue"); });
    recording = true;
    StepFrames(1, oneFixedStep);
    recording = false;
    // The system is a local and dies before the fixture's teardown runs, so the world must let go
    // of it here.
    world().RemoveSystem(&system);

    // The driver has a LateUpdate too but makes no note in it, so the single "LateUpdate" is the
    // probe's.
    EXPECT_EQ(notes, (std::vector<std::string>{"time", "queue", "Start", "FixedUpdate", "physics", "contacts",
                                               "routine after physics step", "Update", "routine", "invoke",
                                               "tweens", "animators", "LateUpdate", "render", "OnPostRender",
                                               "destruction", "end of frame", "scene load"}));
}

}  // namespace
