// Callback order of the object model, recorded and compared.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/WorldFixture.h"

namespace {
// One list for all recorders, so the order between objects can be compared and not just the order
// within one.
std::vector<std::string> calls;

class Recorder : public engine::Component {
    HOPLIN_COMPONENT(Recorder)
public:
    // Callbacks that run inside AddComponent on an active object still see this default and are
    // recorded as "r.Awake" and "r.OnEnable".
    std::string Label = "r";
    bool RecordFrames = true;
    // The names are the keys under "fields" in the scene text. A scene load fills them in before
    // Awake, which is why its first entry reads "a.Awake" and not "r.Awake".
    template <class V>
    void Fields(V& v) {
        v("Label", Label);
        v("RecordFrames", RecordFrames);
    }
    // Awake also runs on a component that is switched off, and the suffix makes that visible.
    void Awake() override { calls.push_back(Label + ".Awake" + (Enabled() ? "" : "(disabled)")); }
    void OnEnable() override { calls.push_back(Label + ".OnEnable"); }
    void Start() override { calls.push_back(Label + ".Start"); }
    void FixedUpdate() override {
        if (RecordFrames)
            calls.push_back(Label + ".FixedUpdate");
    }
    void Update() override {
        if (RecordFrames)
            calls.push_back(Label + ".Update");
    }
    void LateUpdate() override {
        if (RecordFrames)
            calls.push_back(Label + ".LateUpdate");
    }
    void OnDisable() override { calls.push_back(Label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(Label + ".OnDestroy"); }
};
HOPLIN_REGISTER_COMPONENT(Recorder);

class CoreLifecycle : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        calls.clear();
    }
    // The label is set only after AddComponent has returned, so on an active object the first two
    // entries bear the default label. Tests that compare the whole list clear it after calling
    // this, or create the object under an inactive parent.
    static Recorder* Make(const std::string& label, engine::Transform* parent = nullptr,
                          bool frames = false) {
        auto* object = engine::GameObject::Create(label, parent);
        auto* r = object->AddComponent<Recorder>();
        r->Label = label;
        r->RecordFrames = frames;
        return r;
    }
};

TEST_F(CoreLifecycle, SceneLoadRunsEveryAwakeBeforeAnyStartInSceneOrder) {
    LoadSceneText("Order", R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "fields": {"Label": "a", "RecordFrames": false}}],
         "children": [{"name": "A1", "components": [{"type": "Recorder", "fields": {"Label": "a1", "RecordFrames": false}}]}]},
        {"name": "B", "components": [{"type": "Recorder", "enabled": false, "fields": {"Label": "b", "RecordFrames": false}}]}
    ]})");
    // Children follow their parent before the next root object. The disabled component of B is
    // awakened but not enabled.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a1.Awake", "a1.OnEnable",
                                               "b.Awake(disabled)"}));
    calls.clear();
    StepFrames(1);
    // No "b.Start": a disabled component is not started.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Start", "a1.Start"}));
}

TEST_F(CoreLifecycle, FramePhasesRunInOrderAndStartPrecedesFirstUpdate) {
    Make("x", nullptr, true);
    calls.clear();
    // 0.05 s: two physics steps of 0.02 s, before the frame's updates.
    StepFrames(1, 0.05f);
    EXPECT_EQ(calls, (std::vector<std::string>{"x.Start", "x.FixedUpdate", "x.FixedUpdate", "x.Update",
                                               "x.LateUpdate"}));
    calls.clear();
    StepFrames(1, 0.01f);  // 0.06 accumulated: one more step
    EXPECT_EQ(calls, (std::vector<std::string>{"x.FixedUpdate", "x.Update", "x.LateUpdate"}));
}

class Spawner : public engine::Component {
    HOPLIN_COMPONENT(Spawner)
public:
    bool spawned = false;
    void Update() override {
        // Spawns a single time, so the second frame records only the callbacks of the first
        // recorder.
        if (spawned)
            return;
        spawned = true;
        auto* r = engine::GameObject::Create("late")->AddComponent<Recorder>();
        r->Label = "late";
        r->RecordFrames = true;
    }
};

TEST_F(CoreLifecycle, ComponentCreatedDuringUpdateStartsNextFrameNotBefore) {
    engine::GameObject::Create("spawner")->AddComponent<Spawner>();
    // Both frames together last 0.002 s, less than a physics step, so no FixedUpdate appears in
    // the lists.
    StepFrames(1, 0.001f);
    // Awake and OnEnable ran with label "r" (fields are set after AddComponent returns).
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    calls.clear();
    // The new recorder records its frames, yet got neither Update nor LateUpdate in the frame it
    // was created in; its Start comes here, ahead of its first Update.
    StepFrames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(CoreLifecycle, InactiveObjectsGetNoCallbacksAndActivationTogglesEnableDisable) {
    auto* parent = engine::GameObject::Create("parent");
    parent->SetActive(false);
    // Under an inactive parent AddComponent runs no callback. Awake waits for the activation, by
    // which time the label is set, hence "c.Awake".
    Recorder* child = Make("c", &parent->transform(), true);
    StepFrames(2);
    EXPECT_TRUE(calls.empty());

    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    calls.clear();
    // Each switch calls back at once, without a frame in between, and Awake is not repeated.
    parent->SetActive(false);
    parent->SetActive(true);
    parent->SetActive(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable", "c.OnDisable"}));
    calls.clear();
    StepFrames(1);
    EXPECT_TRUE(calls.empty());
    // The object was never active while a frame ran, so Start is still outstanding.
    EXPECT_FALSE(child->HasStarted());
}

// A component keeps its own copy of its object's activity in the hierarchy; every way the
// activity changes (an ancestor switched, a move to another parent, adding under an inactive
// parent) must reach it.
TEST_F(CoreLifecycle, IsActiveAndEnabledFollowsEveryAncestor) {
    auto* root = engine::GameObject::Create("root");
    auto* middle = engine::GameObject::Create("middle", &root->transform());
    Recorder* leaf = Make("leaf", &middle->transform());
    auto* elsewhere = engine::GameObject::Create("elsewhere");
    EXPECT_TRUE(leaf->IsActiveAndEnabled());

    root->SetActive(false);
    EXPECT_FALSE(leaf->IsActiveAndEnabled());
    // Switched off while the root is off already, which changes nothing visible yet but must be
    // remembered when the root comes back on.
    middle->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->IsActiveAndEnabled()) << "its parent is still switched off";
    middle->SetActive(true);
    EXPECT_TRUE(leaf->IsActiveAndEnabled());

    elsewhere->SetActive(false);
    leaf->transform().SetParent(&elsewhere->transform());
    EXPECT_FALSE(leaf->IsActiveAndEnabled());
    // A second component on the same object, added while it is inactive: its copy must start out
    // as inactive and follow the move below like the first one's.
    Recorder* added = leaf->gameObject().AddComponent<Recorder>();
    EXPECT_FALSE(added->IsActiveAndEnabled());
    leaf->transform().SetParent(nullptr);
    EXPECT_TRUE(leaf->IsActiveAndEnabled());
    EXPECT_TRUE(added->IsActiveAndEnabled());
    // The object stays active here; the component's own switch alone is enough to make the answer
    // false.
    leaf->SetEnabled(false);
    EXPECT_FALSE(leaf->IsActiveAndEnabled());
}

TEST_F(CoreLifecycle, DestroyIsDeferredButReadsAsGoneAtOnce) {
    Recorder* r = Make("d", nullptr, true);
    // References taken before the destruction must read as null right after Destroy, although the
    // object itself lives on until the end of the frame.
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::GameObject> objectRef(&r->gameObject());
    StepFrames(1);
    calls.clear();

    world().Destroy(&r->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_TRUE(objectRef == nullptr);
    EXPECT_EQ(world().Find("d"), nullptr);
    EXPECT_TRUE(calls.empty()) << "callbacks run at the end of the frame";

    StepFrames(1);
    // No "d.Update" although the recorder records its frames: a marked object gets no further
    // updates in its last frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
    EXPECT_EQ(world().ObjectCount(), 0u);
}

TEST_F(CoreLifecycle, DisabledComponentKeepsObjectRunningButGetsNoUpdates) {
    Recorder* r = Make("e", nullptr, true);
    StepFrames(1, 0.001f);
    calls.clear();
    r->SetEnabled(false);
    StepFrames(1, 0.001f);
    r->SetEnabled(true);
    StepFrames(1, 0.001f);
    // The frame spent disabled adds nothing between OnDisable and OnEnable, and there is no second
    // Start after enabling again.
    EXPECT_EQ(calls, (std::vector<std::string>{"e.OnDisable", "e.OnEnable", "e.Update", "e.LateUpdate"}));
}

TEST_F(CoreLifecycle, UpdateOrderIsCreationOrderEvenAfterReenabling) {
    Recorder* first = Make("1", nullptr, true);
    Make("2", nullptr, true);
    StepFrames(1, 0.001f);
    // Leaving and joining again must give the object its old place; if it were appended at the
    // end, "2.Update" would come first.
    first->gameObject().SetActive(false);
    first->gameObject().SetActive(true);
    calls.clear();
    StepFrames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.Update", "2.Update", "1.LateUpdate", "2.LateUpdate"}));
}

// Destroys its targets from its Update and releases them there, as a scene loaded from a
// callback does; it also toggles one object and creates one that it destroys at once.
class Sweeper : public engine::Component {
    HOPLIN_COMPONENT(Sweeper)
public:
    std::vector<Recorder*> targets;
    Recorder* toggled = nullptr;
    void Update() override {
        // Idle until the test hands over targets. This also guards toggled, which is null until
        // then and is used unchecked below.
        if (targets.empty())
            return;
        // Off and on again in the middle of the phase: the component must still get its Update in
        // this frame, in its old place.
        toggled->SetEnabled(false);
        toggled->SetEnabled(true);
        Recorder* brief = engine::GameObject::Create("brief")->AddComponent<Recorder>();
        brief->Label = "brief";
        brief->RecordFrames = true;
        // Joins the list last and is therefore destroyed last, after "2" and "5". Its frames are
        // recorded, so a stray Update would show.
        targets.push_back(brief);
        for (Recorder* target : targets)
            engine::World::Get().Destroy(&target->gameObject());
        // Cleared before the flush, after which the pointers would dangle; the empty list also
        // makes the next Update return early.
        targets.clear();
        // Releases at once instead of at the end of the frame, so the OnDestroy entries come
        // before "1.Update".
        engine::World::Get().FlushDestructions();
    }
};
HOPLIN_REGISTER_COMPONENT(Sweeper);

TEST_F(CoreLifecycle, ReleasingComponentsMidFrameKeepsTheOthersInCreationOrder) {
    // Created before the recorders, so its Update runs first and the components it releases still
    // had their turn ahead of them.
    auto* sweeper = engine::GameObject::Create("sweeper")->AddComponent<Sweeper>();
    std::vector<Recorder*> recorders;
    for (const char* label : {"1", "2", "3", "4", "5", "6"})
        recorders.push_back(Make(label, nullptr, true));
    StepFrames(1, 0.001f);
    // Indexes 1 and 4 are the recorders labelled "2" and "5"; index 3, toggled, is "4". They are
    // set after the first frame, so every Start is already past.
    sweeper->targets = {recorders[1], recorders[4]};
    sweeper->toggled = recorders[3];
    calls.clear();
    StepFrames(1, 0.001f);
    // The brief one's Awake and OnEnable ran before its label was set.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"4.OnDisable", "4.OnEnable", "r.Awake", "r.OnEnable", "2.OnDisable",
                                        "2.OnDestroy", "5.OnDisable", "5.OnDestroy", "brief.OnDisable",
                                        "brief.OnDestroy", "1.Update", "3.Update", "4.Update", "6.Update",
                                        "1.LateUpdate", "3.LateUpdate", "4.LateUpdate", "6.LateUpdate"}));
    calls.clear();
    // A second frame, with nothing released, checks that the survivors were neither lost, doubled
    // nor reordered.
    StepFrames(1, 0.001f);
    EXPECT_EQ(calls, (std::vector<std::string>{"1.Update", "3.Update", "4.Update", "6.Update", "1.LateUpdate",
                                               "3.LateUpdate", "4.LateUpdate", "6.LateUpdate"}));
}

TEST_F(CoreLifecycle, TimeScaleZeroStopsPhysicsStepsButNotUpdates) {
    Make("t", nullptr, true);
    engine::Time::SetTimeScale(0.0f);
    // At normal scale these 0.15 s would hold seven physics steps of 0.02 s; at scale zero no time
    // accumulates for them.
    StepFrames(3, 0.05f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.FixedUpdate"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "t.Update"), 3);
    EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::UnscaledDeltaTime(), 0.05f);
    // The scale is set through a static call and not on this test's world, so it is put back by
    // hand.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
