/*
 * Checks animators that play clips and run a state machine loaded from JSON text: parameters,
 * transitions, events, poses and off-screen culling. The fixture builds an animated object with a
 * sprite below it, and a probe component on the same object records the events. Time passes in two
 * ways: the Advance helper calls the fixture's animator directly, while StepFrames runs the whole
 * world, which the tests on resting, waking and turn order need. Those tests use the footstep,
 * half a second into the walk, as the moment at which one animator acts on another.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/MethodTable.h"
#include "engine/reflect/ReadContext.h"
#include "engine/ui/Text.h"
#include "engine/util/LogCapture.h"
#include "render_fixture.h"

namespace {

// Receives the clips' animation events by method name.
class AnimationEventProbe : public engine::Component {
    HOPLIN_COMPONENT(AnimationEventProbe)
public:
    std::vector<std::string> calls;
    // Sum of the footstep arguments, which also tells whether a footstep has come: the walk passes
    // 2, so 0 means none yet and 2 exactly one.
    int stepSum = 0;
    bool disableAnimatorOnHit = false;
    // Runs inside the animator's update, so whatever it changes takes effect while the frame's
    // animators are still being advanced. It may stay empty.
    std::function<void()> onFootstep;
    void StepStart() { calls.push_back("StepStart"); }
    void Footstep(int foot) {
        calls.push_back("Footstep");
        stepSum += foot;
        if (onFootstep)
            onFootstep();
    }
    void Hit() {
        calls.push_back("Hit");
        if (disableAnimatorOnHit)
            gameObject().GetComponent<engine::Animator>()->SetEnabled(false);
    }
};
HOPLIN_REGISTER_COMPONENT(AnimationEventProbe);
// A clip's "function" text is matched against the names given here, so they have to agree with the
// JSON below. An event whose name nobody offers ends in a logged warning.
HOPLIN_METHODS(AnimationEventProbe) {
    m.Add("StepStart", &AnimationEventProbe::StepStart);
    m.Add("Footstep", &AnimationEventProbe::Footstep);
    m.Add("Hit", &AnimationEventProbe::Hit);
}

// The walk moves x by 2 units a second and lists its events out of time order. Its clock is scaled
// by Speed, which starts at 0, so a test that plays Walk also has to set Speed: otherwise the clip
// would stand still and the condition for going to Idle, Speed below 0.1, would hold. The attack
// does not loop, and its Hit lies at 0.4 s, its very end, where the exit time is reached too.
constexpr const char* kProbeAnimations = R"({
    "clips": {
        "ProbeIdle": {"length": 0.5, "loop": true, "tracks": [
            {"path": "Body", "property": "sprite", "keys": [{"t": 0, "v": "FrameA"}, {"t": 0.25, "v": "FrameB"}]}]},
        "ProbeWalk": {"length": 1.0, "loop": true,
            "tracks": [{"property": "localPosition.x", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 2}]}],
            "events": [{"time": 0.5, "function": "Footstep", "argument": 2}, {"time": 0, "function": "StepStart"}]},
        "ProbeAttack": {"length": 0.4,
            "tracks": [{"property": "localScale", "keys": [{"t": 0, "v": [1, 1]}, {"t": 0.4, "v": [2, 3]}]},
                       {"path": "Body/Flash", "property": "active", "keys": [{"t": 0, "v": true}, {"t": 0.2, "v": false}]}],
            "events": [{"time": 0.4, "function": "Hit"}]}
    },
    "controllers": {
        "Probe": {
            "parameters": [{"name": "Speed", "type": "float"}, {"name": "Grounded", "type": "bool", "default": true},
                           {"name": "Combo", "type": "int", "default": 2}, {"name": "Attack", "type": "trigger"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "ProbeIdle"}, {"name": "Walk", "clip": "ProbeWalk", "speedParameter": "Speed"},
                       {"name": "Attack", "clip": "ProbeAttack"}],
            "transitions": [
                {"from": "Any", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1},
                                                             {"parameter": "Grounded", "mode": "if"}]},
                {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
                {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1.0}
            ]
        }
    }
})";

}  // namespace

namespace engine::test {
namespace {

class AnimatorTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        ASSERT_EQ(AnimationLibrary::LoadText(kProbeAnimations, "test"), 4);
        RegisterSquare("FrameA", Color::White());
        RegisterSquare("FrameB", Color::White());
        object_ = GameObject::Create("Hero");
        // No clip writes y, so the 7 shows whether a pose leaves the components alone that it does
        // not animate.
        object_->transform().SetLocalPosition({0, 7, 0});
        GameObject* body = GameObject::Create("Body", &object_->transform());
        body_ = body->AddComponent<SpriteRenderer>();
        body_->SetSprite("Original");
        flash_ = GameObject::Create("Flash", &body->transform());
        // Off from the start, while the attack clip has it on from 0 to 0.2 s; seeing it active
        // therefore proves that the clip wrote it.
        flash_->SetActive(false);
        probe_ = object_->AddComponent<AnimationEventProbe>();
        animator_ = object_->AddComponent<Animator>();
        animator_->SetController("Probe");
    }

    // A walking animator culled completely on an object far outside the view, whose one renderer
    // has been drawn there; it starts after every object made before.
    Animator* MakeFarWalker() {
        // The walk writes the local x of the animator's own object, 0 to 2. The distance of 100
        // sits on a parent, where the pose cannot overwrite it.
        GameObject* far = GameObject::Create("Far");
        far->transform().SetPosition({100, 0, 0});
        GameObject* walker = GameObject::Create("Walker", &far->transform());
        GameObject::Create("Body", &walker->transform())->AddComponent<SpriteRenderer>()->SetSprite("FrameA");
        auto* animator = walker->AddComponent<Animator>();
        animator->SetController("Probe");
        animator->SetCullingMode(AnimatorCullingMode::CullCompletely);
        animator->Play("Walk");
        animator->SetFloat("Speed", 1.0f);
        // These frames step the whole world, so a waker made earlier walks on too; its footstep at
        // 0.5 s is still well ahead.
        StepFrames(2);
        return animator;
    }

    // The probe of a walking animator that stays in view; its events call the probe.
    AnimationEventProbe* MakeWaker() {
        GameObject* waker = GameObject::Create("Waker");
        auto* probe = waker->AddComponent<AnimationEventProbe>();
        auto* animator = waker->AddComponent<Animator>();
        animator->SetController("Probe");
        animator->Play("Walk");
        animator->SetFloat("Speed", 1.0f);
        return probe;
    }

    // Steps frames until the probe's walk has fired its footstep (two seconds at most).
    void StepToFootstep(const AnimationEventProbe& probe) {
        // At 60 frames a second the footstep comes after about 30 frames, so the limit of 120 only
        // ends a walk that is stuck. The loop stops right after the frame of the footstep, which
        // lets the caller check what happened within that frame.
        for (int frame = 0; frame < 120 && probe.stepSum == 0; ++frame)
            StepFrames(1);
    }

    // Advances in small steps, as the animator system would.
    void Advance(float seconds, float step = 0.05f) {
        // Repeated addition of 0.05 may end a hair below the target, and the margin keeps that
        // from adding a step: 0.1 s gives two steps, 0.9 s eighteen. Time passes in whole steps
        // only.
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            if (animator_->IsActiveAndEnabled())
                animator_->Advance(step);
        }
    }

    GameObject* object_ = nullptr;
    SpriteRenderer* body_ = nullptr;
    GameObject* flash_ = nullptr;
    AnimationEventProbe* probe_ = nullptr;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndReadBackWhatWasSet) {
    EXPECT_EQ(animator_->GetFloat("Speed"), 0.0f);
    EXPECT_TRUE(animator_->GetBool("Grounded"));
    EXPECT_EQ(animator_->GetInteger("Combo"), 2);
    EXPECT_FALSE(animator_->IsTriggerSet("Attack"));
    animator_->SetFloat("Speed", 2.5f);
    animator_->SetBool("Grounded", false);
    animator_->SetInteger("Combo", 5);
    animator_->SetTrigger("Attack");
    EXPECT_EQ(animator_->GetFloat("Speed"), 2.5f);
    EXPECT_FALSE(animator_->GetBool("Grounded"));
    EXPECT_EQ(animator_->GetInteger("Combo"), 5);
    EXPECT_TRUE(animator_->IsTriggerSet("Attack"));
    animator_->ResetTrigger("Attack");
    EXPECT_FALSE(animator_->IsTriggerSet("Attack"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndReadAsZero) {
    LogCapture log;
    animator_->SetFloat("Nope", 3.0f);
    EXPECT_EQ(animator_->GetFloat("Nope"), 0.0f);
    EXPECT_FALSE(animator_->GetBool("Speed"));  // a float read as a bool
    animator_->SetBool("Speed", true);
    EXPECT_EQ(animator_->GetFloat("Speed"), 0.0f);
    // Four wrong calls give two warnings, one for the missing Nope and one for the mistyped Speed,
    // although both were read and written.
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Nope' does not exist"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Speed' has another type"));
}

TEST_F(AnimatorTest, TransitionsFollowConditionsTriggersAndExitTime) {
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    animator_->SetFloat("Speed", 1.0f);
    animator_->SetBool("Grounded", false);
    Advance(0.1f);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");  // every condition must hold
    animator_->SetBool("Grounded", true);
    Advance(0.05f);
    EXPECT_EQ(animator_->CurrentStateName(), "Walk");

    // The transition starts from Any, so it also leads out of Walk, which has no transition to
    // Attack of its own.
    animator_->SetTrigger("Attack");
    Advance(0.05f);
    EXPECT_EQ(animator_->CurrentStateName(), "Attack");
    EXPECT_FALSE(animator_->IsTriggerSet("Attack"));  // consumed by the transition
    animator_->SetFloat("Speed", 0.0f);               // so that Idle stays once reached
    // Six steps bring the attack to about 0.3 s of its 0.4 s. The three steps after that carry it
    // past the end, where the exit time of 1.0, a share of the clip's length and not seconds, is
    // met.
    Advance(0.3f);
    EXPECT_EQ(animator_->CurrentStateName(), "Attack");  // exit time not reached
    Advance(0.15f);
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnimationEventsCallComponentMethodsByNameOncePerPass) {
    animator_->Play("Walk");
    animator_->SetFloat("Speed", 1.0f);  // the walk's speed parameter
    Advance(0.9f);
    // The event at 0 fires on entering the state.
    EXPECT_EQ(probe_->calls, (std::vector<std::string>{"StepStart", "Footstep"}));
    EXPECT_EQ(probe_->stepSum, 2);  // the event's argument
    // Goes from 0.9 s to 1.9 s and so crosses 1.0 s and 1.5 s, the same two events in the second
    // pass.
    Advance(1.0f);
    EXPECT_EQ(probe_->calls, (std::vector<std::string>{"StepStart", "Footstep", "StepStart",
                                                       "Footstep"}));  // the loop repeats
    // A single long frame crossing several loops fires each pass.
    probe_->calls.clear();
    // From 1.9 s to 4.9 s in one call, past the footsteps at 2.5, 3.5 and 4.5 s.
    animator_->Advance(3.0f);
    EXPECT_EQ(std::count(probe_->calls.begin(), probe_->calls.end(), "Footstep"), 3);
}

TEST_F(AnimatorTest, EventWithoutReceiverIsLoggedOnce) {
    LogCapture log;
    AnimationLibrary::LoadText(R"({"clips": {"Orphan": {"length": 1, "loop": true,
        "events": [{"time": 0.1, "function": "NobodyHasThis"}]}}})",
                               "test");
    animator_->SetController("");
    animator_->SetClip("Orphan");
    Advance(2.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "NobodyHasThis"));
}

TEST_F(AnimatorTest, PoseWritesOnlyTheAnimatedComponentsAndRebindRestoresTheFirstPose) {
    animator_->Play("Walk");
    animator_->SetFloat("Speed", 1.0f);
    Advance(0.25f);
    EXPECT_NEAR(object_->transform().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(object_->transform().LocalPosition().y, 7.0f);  // only x is animated

    animator_->SetTrigger("Attack");
    // 0.1 s into the attack lies before the Flash key at 0.2 s, so it is on; the 0.2 s that follow
    // go past that key.
    Advance(0.1f);
    EXPECT_TRUE(flash_->ActiveSelf());
    Advance(0.2f);
    EXPECT_FALSE(flash_->ActiveSelf());
    EXPECT_GT(object_->transform().LocalScale().y, 1.0f);

    // 9 differs from the default of 2, so reading 2 at the end shows that Rebind resets the
    // parameters as well as the pose and the state.
    animator_->SetInteger("Combo", 9);
    animator_->Rebind();
    EXPECT_EQ(object_->transform().LocalPosition(), (Vector3{0, 7, 0}));
    EXPECT_EQ(object_->transform().LocalScale(), Vector3::One());
    EXPECT_FALSE(flash_->ActiveSelf());
    EXPECT_EQ(body_->SpriteName(), "Original");
    EXPECT_EQ(animator_->CurrentStateName(), "Idle");
    EXPECT_EQ(animator_->GetInteger("Combo"), 2);
}

TEST_F(AnimatorTest, SpriteFramesSwitchAtTheirKeys) {
    // FrameA shows from 0 and FrameB from 0.25 s in a loop of 0.5 s. The three reads fall at 0.1,
    // 0.3 and 0.55 s, the last one 0.05 s into the second pass.
    Advance(0.1f);
    EXPECT_EQ(body_->SpriteName(), "FrameA");
    Advance(0.2f);
    EXPECT_EQ(body_->SpriteName(), "FrameB");
    Advance(0.25f);  // looped
    EXPECT_EQ(body_->SpriteName(), "FrameA");
}

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndUnknownStatesAreIgnored) {
    // The second argument is a share of the clip's length: 0.5 of 0.4 s is 0.2 s. The state
    // changes without any advance.
    animator_->Play("Attack", 0.5f);
    EXPECT_EQ(animator_->CurrentStateName(), "Attack");
    EXPECT_NEAR(animator_->CurrentStateTime(), 0.2f, 1e-5f);
    LogCapture log;
    animator_->Play("Flying");
    EXPECT_EQ(animator_->CurrentStateName(), "Attack");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Flying"));
}

TEST_F(AnimatorTest, AnEventThatDisablesItsAnimatorEndsThatUpdate) {
    probe_->disableAnimatorOnHit = true;
    animator_->Play("Attack");
    // Hit comes at 0.4 s, the moment that also meets the exit time to Idle. Staying in Attack thus
    // shows that the rest of the update was dropped; the helper then skips a disabled animator for
    // its remaining steps.
    Advance(0.5f);
    EXPECT_EQ(probe_->calls, (std::vector<std::string>{"Hit"}));
    EXPECT_FALSE(animator_->Enabled());
    EXPECT_EQ(animator_->CurrentStateName(), "Attack");  // no transition after the event
}

TEST_F(AnimatorTest, ALabelsColourFadesAsASpritesWould) {
    AnimationLibrary::LoadText(R"({"clips": {"FadeLabel": {"length": 1, "tracks": [
        {"path": "Label", "property": "color.a", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]}]}}})",
                               "test");
    auto* label = GameObject::Create("Label", &object_->transform())->AddComponent<ui::Text>();
    label->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
    animator_->SetController("");
    animator_->SetClip("FadeLabel");
    Advance(0.5f);
    EXPECT_NEAR(label->GetColor().a, 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(label->GetColor().g, 0.5f) << "only the animated channel changes";
}

TEST_F(AnimatorTest, RunsOnceAFrameThroughTheWorldAndScalesWithSpeed) {
    animator_->Play("Walk");
    animator_->SetFloat("Speed", 1.0f);
    animator_->SetSpeed(2.0f);
    // 15 frames of 1/60 s are 0.25 s, and the Speed parameter of 1 times the animator's own speed
    // of 2 turns them into 0.5 s. A second advance in each frame would double that.
    StepFrames(15, 1.0f / 60.0f);
    EXPECT_NEAR(animator_->CurrentStateTime(), 0.5f, 1e-4f);
}

struct CullingCase {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and it labels failures.
    const char* name;
    AnimatorCullingMode mode;
    bool timeRuns;
    bool poseWritten;
};

class AnimatorCulling : public AnimatorTest, public ::testing::WithParamInterface<CullingCase> {};

TEST_P(AnimatorCulling, OffScreenAnimatorsRunAsTheirCullingModeSays) {
    const CullingCase& c = GetParam();
    // Far outside the view, under a parent, so the animated local x keeps it there.
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({100, 0, 0});
    // With false the local position is kept, so the object moves out to the far parent; keeping
    // its world position would leave it in the view.
    object_->transform().SetParent(&far->transform(), false);
    animator_->SetCullingMode(c.mode);
    animator_->Play("Walk");
    animator_->SetFloat("Speed", 1.0f);
    StepFrames(1);  // draws once, so the body knows it is off-screen
    EXPECT_FALSE(body_->IsVisible());
    // Read after the first frame, so that frame's progress does not count. The 0.25 s that follow
    // do not complete the one-second loop, so a larger time means that the clock ran.
    const float before = animator_->CurrentStateTime();
    // Calls the animator itself and not the world, so the result shows that its own Advance obeys
    // the culling mode.
    Advance(0.25f);
    EXPECT_EQ(animator_->CurrentStateTime() > before, c.timeRuns) << c.name;
    EXPECT_EQ(object_->transform().LocalPosition().x != 0.0f, c.poseWritten) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorCulling,
    ::testing::Values(CullingCase{"Always", AnimatorCullingMode::AlwaysAnimate, true, true},
                      CullingCase{"UpdateTransforms", AnimatorCullingMode::CullUpdateTransforms, true, false},
                      CullingCase{"Completely", AnimatorCullingMode::CullCompletely, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Off-screen and culled completely, an animator has nothing to do until something it depends on
// changes; each change that may let it be seen or animate brings its clock back at once.
TEST_F(AnimatorTest, ACulledOffScreenAnimatorRunsAgainOnceAnythingItDependsOnChanges) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> change;
        bool runs;
    };
    const Case cases[] = {
        {"nothing", [](Animator&) {}, false},
        {"its object brought into the view",
         [](Animator& a) {
             a.transform().Parent()->SetPosition({0, 0, 0});
         },
         true},
        {"culling set to always animate",
         [](Animator& a) { a.SetCullingMode(AnimatorCullingMode::AlwaysAnimate); }, true},
        {"culling edited by name",
         [](Animator& a) {
             ReadContext context;
             EXPECT_TRUE(a.SetFieldJson("CullingMode", Json(0), context));
         },
         true},
        {"a renderer in the view moved under it, still in view",
         [this](Animator& a) {
             // Drawn once in the view, so it already counts as visible. Passing true keeps its
             // world position under the far animator; its visibility does not change, and the new
             // parent alone has to wake the animator.
             auto* near = GameObject::Create("Near")->AddComponent<SpriteRenderer>();
             near->SetSprite("FrameA");
             StepFrames(1);
             ASSERT_TRUE(near->IsVisible());
             near->transform().SetParent(&a.transform(), true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator* animator = MakeFarWalker();
        const float before = animator->CurrentStateTime();
        c.change(*animator);
        // A renderer brought into the view counts as visible once it is drawn, so one frame may
        // pass before the animator can move.
        StepFrames(2);
        EXPECT_EQ(animator->CurrentStateTime() > before, c.runs);
    }
}

// An event of one animator that lets a resting one run reaches it in the same frame when it
// comes later in creation order; one that came earlier was passed already and runs from the next.
TEST_F(AnimatorTest, AnAnimatorWokenByAnotherOnesEventRunsWhereItsTurnStillComes) {
    for (const bool restingFirst : {false, true}) {
        SCOPED_TRACE(restingFirst ? "resting one first" : "waking one first");
        Animator* resting = restingFirst ? MakeFarWalker() : nullptr;
        AnimationEventProbe* probe = MakeWaker();
        if (!resting)
            resting = MakeFarWalker();
        // Captured by value, because the waker is not destroyed after its round and can fire again
        // when this local is gone.
        probe->onFootstep = [resting] { resting->SetCullingMode(AnimatorCullingMode::AlwaysAnimate); };
        StepToFootstep(*probe);
        ASSERT_EQ(probe->stepSum, 2) << "the footstep came";
        // The far walker has rested at exactly 0 since it was made, so any time above 0 means that
        // it had its turn in the footstep's own frame.
        EXPECT_EQ(resting->CurrentStateTime() > 0.0f, !restingFirst);
        StepFrames(1);
        EXPECT_GT(resting->CurrentStateTime(), 0.0f);
    }
}

// Resting animators look again only when the structure of their own tree changes. A change made
// by another animator's event still reaches the one whose tree it is in that frame when its turn
// comes later, also when the event took an earlier animator out of the list first; the others
// stay resting.
TEST_F(AnimatorTest, AStructureChangeInAnEventWakesTheRestingAnimatorsOfItsTree) {
    struct Case {
        bool restingFirst;
        bool removesEarlierFirst;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.restingFirst ? "resting one first" : "waking one first") +
                     (c.removesEarlierFirst ? ", removing an earlier animator first" : ""));
        auto* near = GameObject::Create("Near")->AddComponent<SpriteRenderer>();
        near->SetSprite("FrameA");
        Animator* resting = c.restingFirst ? MakeFarWalker() : nullptr;
        AnimationEventProbe* probe = MakeWaker();
        if (!resting)
            resting = MakeFarWalker();
        Animator* bystander = MakeFarWalker();
        ASSERT_TRUE(near->IsVisible());
        // Holds this round's locals by reference, so the waker has to be destroyed before the
        // round ends.
        probe->onFootstep = [&] {
            // Taking out an animator made before the others moves the later ones up one place in
            // the list. A walk that went on by a plain index would then pass over the one after
            // the waker, which is the resting one when the waker was made first.
            if (c.removesEarlierFirst)
                animator_->SetEnabled(false);  // the first one made
            near->transform().SetParent(&resting->transform(), true);
        };
        StepToFootstep(*probe);
        ASSERT_EQ(probe->stepSum, 2) << "the footstep came";
        EXPECT_EQ(resting->CurrentStateTime() > 0.0f, !c.restingFirst);
        StepFrames(1);
        EXPECT_GT(resting->CurrentStateTime(), 0.0f);
        EXPECT_EQ(bystander->CurrentStateTime(), 0.0f) << "its tree did not change";
        animator_->SetEnabled(true);
        world().Destroy(&probe->gameObject());
        // The root is the far holder above the walker; by now the near renderer hangs in the same
        // tree.
        world().Destroy(&resting->transform().Root()->gameObject());
        world().Destroy(&bystander->transform().Root()->gameObject());
        StepFrames(1);
    }
}

// Animators that walk in step fire their footsteps in the frame's walk order: creation order,
// whatever each went through before (enabled again later, or rested far away and woken).
TEST_F(AnimatorTest, AnimatorsAdvanceInCreationOrderWhateverTheyWentThroughBefore) {
    struct Walker {
        GameObject* holder;
        Animator* animator;
    };
    struct Case {
        const char* what;
        std::function<void(std::array<Walker, 3>&)> change;
    };
    const auto enableAgain = [this](Walker& w) {
        w.animator->SetEnabled(false);
        StepFrames(1);
        w.animator->SetEnabled(true);
    };
    const Case cases[] = {
        {"nothing", [](std::array<Walker, 3>&) {}},
        {"the middle one enabled again", [&](std::array<Walker, 3>& w) { enableAgain(w[1]); }},
        {"the first one enabled again", [&](std::array<Walker, 3>& w) { enableAgain(w[0]); }},
        {"the middle one rested far away and woken",
         [this](std::array<Walker, 3>& w) {
             w[1].holder->transform().SetPosition({100, 0, 0});
             StepFrames(3);
             const float rested = w[1].animator->CurrentStateTime();
             // Two reads one frame apart are equal only if the clock stands still, which proves
             // the rest before the waking is tried.
             StepFrames(1);
             ASSERT_EQ(w[1].animator->CurrentStateTime(), rested) << "it rests";
             w[1].holder->transform().SetPosition({0, 0, 0});
             // This mode runs without regard to visibility, so the animator need not wait to be
             // drawn in the view and stays in step with the other two.
             w[1].animator->SetCullingMode(AnimatorCullingMode::AlwaysAnimate);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> order;
        std::array<Walker, 3> walkers{};
        for (int i = 0; i < 3; ++i) {
            GameObject* holder = GameObject::Create("Holder");
            GameObject* walker = GameObject::Create("Walker", &holder->transform());
            GameObject::Create("Body", &walker->transform())
                ->AddComponent<SpriteRenderer>()
                ->SetSprite("FrameA");
            // Each probe keeps a copy of its own number, while the list is shared; the holders are
            // destroyed before the list goes out of scope.
            walker->AddComponent<AnimationEventProbe>()->onFootstep = [&order, i] { order.push_back(i); };
            auto* animator = walker->AddComponent<Animator>();
            animator->SetController("Probe");
            animator->SetCullingMode(AnimatorCullingMode::CullCompletely);
            animator->Play("Walk");
            animator->SetFloat("Speed", 1.0f);
            walkers[static_cast<size_t>(i)] = {holder, animator};
        }
        StepFrames(1);
        c.change(walkers);
        // Puts all three back to the start of the walk, whatever the change did to their clocks,
        // so that they reach 0.5 s in the same frame.
        for (Walker& w : walkers)
            w.animator->Play("Walk");
        // Ends with the first frame that brings a footstep, so a walker out of step would be
        // missing from the list.
        for (int frame = 0; frame < 120 && order.empty(); ++frame)
            StepFrames(1);
        EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
        for (Walker& w : walkers)
            world().Destroy(w.holder);
        StepFrames(1);
    }
}

TEST_F(AnimatorTest, IsOnScreenWhileAnyOfItsRenderersIsAsTheyComeAndGo) {
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition({100, 0, 0});
    auto* shadow = GameObject::Create("Shadow", &object_->transform())->AddComponent<SpriteRenderer>();
    shadow->SetSprite("FrameA");
    object_->transform().SetParent(&far->transform(), false);
    struct Change {
        const char* what;
        std::function<void()> apply;
        // Switching a renderer off counts at once, while one switched on again counts only after a
        // draw, so some questions are asked without a frame between.
        bool drawn;  // a frame is drawn before the question
        bool onScreen;
    };
    // One sequence and not separate cases: each change starts from what the one before left, so
    // their order matters.
    const Change changes[] = {
        {"drawn far away", [] {}, true, false},
        {"brought into the view",
         [&] {
             far->transform().SetPosition({0, 0, 0});
         },
         true, true},
        {"one of two renderers switched off", [&] { body_->SetEnabled(false); }, false, true},
        {"the other one switched off", [&] { shadow->SetEnabled(false); }, false, false},
        {"one back on, not drawn yet", [&] { shadow->SetEnabled(true); }, false, false},
        {"and drawn", [] {}, true, true},
        {"moved away again",
         [&] {
             far->transform().SetPosition({100, 0, 0});
         },
         true, false},
        {"a new renderer far away",
         [&] { GameObject::Create("Badge", &object_->transform())->AddComponent<SpriteRenderer>(); }, true,
         false},
    };
    for (const Change& change : changes) {
        change.apply();
        if (change.drawn)
            StepFrames(1);
        EXPECT_EQ(animator_->IsVisibleOnScreen(), change.onScreen) << change.what;
    }
}

TEST(AnimationContent, BrokenDefinitionsAreReportedAndSkipped) {
    LogCapture log;
    AnimationLibrary::LoadText(R"({"clips": {"Broken": {"tracks": [
        {"property": "wobble", "keys": [{"t": 0, "v": 1}]},
        {"property": "localPosition", "keys": [{"t": 0, "v": "left"}, {"t": 0.5, "v": [1, 2]}]}]}},
        "controllers": {"BrokenController": {"states": [{"name": "A"}],
            "transitions": [{"from": "A", "to": "Missing", "hasExitTime": true},
                            {"from": "Any", "to": "A"}]}}})",
                               "broken.json");
    const AnimationClip* clip = AnimationLibrary::FindClip("Broken");
    ASSERT_NE(clip, nullptr);
    // The track for the unknown property is dropped whole. The other track stays and loses just
    // the key whose value is text, which leaves the one at 0.5 s.
    ASSERT_EQ(clip->tracks.size(), 1u);
    EXPECT_EQ(clip->tracks[0].keys.size(), 1u);
    // The JSON gives no length, and the clip comes out as long as the time of its remaining key.
    EXPECT_EQ(clip->length, 0.5f);
    // One transition leads to a state that does not exist, and the other has nothing that could
    // ever set it off; both are left out while the controller itself is kept.
    EXPECT_TRUE(AnimationLibrary::FindController("BrokenController")->transitions.empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "wobble"));
    EXPECT_TRUE(log.Contains(LogType::Error, "neither conditions nor exit time"));
}

}  // namespace
}  // namespace engine::test
