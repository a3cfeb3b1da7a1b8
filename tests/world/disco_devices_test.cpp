// The disco set: the ball's spin and glow and its party button, the speakers' beat and its
// visibility gate, the drone portal, and the room controller switching the whole look.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <vector>

#include "economy/MissionConditionQuery.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/save/SaveGameController.h"
#include "foundation/save/WorldData.h"
#include "support/WorldFixture.h"
#include "world/devices/DronePortalView.h"
#include "world/lighting/DiscoLightView.h"
#include "world/lighting/DiscoSpeakerView.h"
#include "world/lighting/LightView.h"
#include "world/rooms/RoomController.h"
#include "world/scenery/DiscoBallView.h"

namespace {

using MissionIDType = MissionTypes::MissionIDType;
using ConditionType = MissionConditionQuery::ConditionType;

// Alpha zero sets it apart from both colours in the speaker's list, so finding it unchanged means
// that nothing has written a colour since.
const engine::Color kSentinel{0.0f, 0.0f, 0.0f, 0.0f};

// Compares within a small tolerance on each channel, alpha included, since a colour reached by
// blending may miss its target by a rounding error.
bool SameColour(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) < 1e-4f && std::fabs(a.g - b.g) < 1e-4f && std::fabs(a.b - b.b) < 1e-4f &&
           std::fabs(a.a - b.a) < 1e-4f;
}

// Runs the devices against a render backend without a display. The camera matters because speakers
// start their beat only when visible, and the mission source is static state that has to be reset
// between cases.
class DiscoDevices : public engine::test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RenderSystem::Get().SetBackend(&backend_);
        engine::RenderSystem::Get().Install(world());
        // Registered by name so that the speaker's box has a sprite to draw, without which the
        // speaker would not count as seen.
        engine::SpriteDefinition square;
        square.name = "DiscoTestSquare";
        engine::SpriteLibrary::Register(square);
        camera_ = engine::GameObject::Create("Main Camera");
        camera_->SetTag(engine::Camera::kMainCameraTag);
        // At distance 10 a field of view of 90 degrees reaches 10 * tan(45) = 10 units from the
        // centre, so a speaker at x = 40 is well outside.
        camera_->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera_->AddComponent<engine::Camera>()->SetFieldOfView(90.0f);
    }
    void TearDown() override {
        // The source outlives the fixture's world. Clearing it keeps one case's answers out of the
        // next, which the case without a table relies on.
        MissionConditionQuery::SetSource({});
        // The backend is a member of the fixture and dies with it, so the render system must let
        // go of it first.
        engine::RenderSystem::Get().SetBackend(nullptr);
        WorldFixture::TearDown();
    }

    engine::GameObject& Child(engine::GameObject& parent, const char* name) {
        return *engine::GameObject::Create(name, &parent.transform());
    }

    // Lamps, button and world object all start hidden, so whichever of them is active later was
    // switched on by the ball. Cases that do not look at lamps ask for none.
    DiscoBallView& NewBall(int lamps) {
        engine::GameObject* object = engine::GameObject::Create("Disco Ball");
        object->SetActive(false);
        auto* ball = object->AddComponent<DiscoBallView>();
        for (int i = 0; i < lamps; ++i) {
            engine::GameObject& lamp = Child(*object, "Lamp");
            lamp.SetActive(false);
            ball->_lightGameObject.emplace_back(&lamp);
        }
        ball->_discoTryGlowEffect = Child(*object, "Try Glow").AddComponent<engine::ParticleSystem>();
        engine::GameObject& button = Child(*object, "Party Button");
        button.SetActive(false);
        ball->_discoPartyButtonUI = &button;
        engine::GameObject& worldObject = Child(*object, "World Object");
        worldObject.SetActive(false);
        ball->_discoWorldObject = &worldObject;
        object->SetActive(true);
        // One frame lets the ball do its start work, including the mission check, before the
        // caller reads any state. Saved missions therefore have to be in place before this helper
        // is called.
        StepFrames(1);
        return *ball;
    }

    // A speaker at (x, 0) with a lamp and both note effects; the camera sees x within +-10.
    DiscoSpeakerView& NewSpeaker(float x) {
        engine::GameObject* object = engine::GameObject::Create("Speaker");
        object->SetActive(false);
        object->transform().SetPosition({x, 0.0f, 0.0f});
        // Two unequal factors, neither of them 1, so that a return to the speaker's own scale
        // cannot be mistaken for a reset to unit or uniform scale.
        object->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
        auto* speaker = object->AddComponent<DiscoSpeakerView>();
        Child(*object, "Box").AddComponent<engine::SpriteRenderer>()->SetSprite("DiscoTestSquare");
        engine::GameObject& lamp = Child(*object, "Lamp");
        // The lamp is inactive while its bulb is assigned. Switching it on again does not wake it
        // yet, as the speaker above it is still inactive.
        lamp.SetActive(false);
        auto* light = lamp.AddComponent<LightView>();
        light->_lightBulbSpriteRenderer = Child(lamp, "Bulb").AddComponent<engine::SpriteRenderer>();
        lamp.SetActive(true);
        // Punch and colour interval add up to 0.2 + 0.8 = 1.0 s, the beat length that the cases
        // step against.
        speaker->_punchDuration = 0.2f;
        speaker->_switchColorInterval = 0.8f;
        speaker->_colorList = {engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, engine::Color{0.0f, 1.0f, 0.0f, 1.0f}};
        speaker->_musicNotesNormalParticleSystem =
            Child(*object, "Notes").AddComponent<engine::ParticleSystem>();
        speaker->_musicNotesParticleSystem =
            Child(*object, "Beat Notes").AddComponent<engine::ParticleSystem>();
        object->SetActive(true);
        return *speaker;
    }

    // The beat starts at the first visibility check after the speaker has been drawn.
    void StepUntilBeating(const DiscoSpeakerView& speaker) {
        // Bounded at 60 frames, so a speaker that does not start fails the check below and does
        // not hang the run.
        for (int frame = 0; frame < 60 && !speaker.IsBeating(); ++frame)
            StepFrames(1);
        ASSERT_TRUE(speaker.IsBeating());
    }

    // Needs a SaveGameController in the world, since the list is written straight into its saved
    // data.
    void CompleteMissions(std::vector<MissionIDType> missions) {
        SaveGameController::SavedWorld()->CompletedMissionList = std::move(missions);
        // Deferred saves are only written once the first room's tutorial is done.
        TutorialSaveData done;
        done.RoomType = RoomTypes::RoomType::Room0;
        done.TutorialCompleted = true;
        SaveGameController::SavedWorld()->SaveTutorialData(RoomTypes::RoomType::Room0, done);
    }
    // Asks the disk and not the controller. It tells only that a file exists, so a case has to
    // remove an older one before it can tell that a new one was written.
    bool SaveFileWritten() const { return std::filesystem::exists(SaveGameController::SaveFilePath()); }

    // Declared in the fixture so that it lives through the whole case while the render system
    // holds its address.
    engine::NullRenderBackend backend_{100, 200};
    engine::GameObject* camera_ = nullptr;
};

TEST_F(DiscoDevices, TheBallShowsThePartyButtonAtStartOnlyAfterADiscoMissionAndArmsASaveEitherWay) {
    struct Case {
        const char* what;
        std::vector<MissionIDType> completed;
        bool shown;
    };
    // The first case lists the disco mission second, so stopping at the first completed id would
    // miss it. The third uses an id for which the source below returns no condition at all.
    const Case cases[] = {
        {"a completed disco mission", {MissionIDType::ID2, MissionIDType::ID7}, true},
        {"only other missions", {MissionIDType::ID2}, false},
        {"an id the table lacks", {MissionIDType::ID99}, false},
        {"no completed mission", {}, false},
    };
    MissionConditionQuery::SetSource([](MissionIDType id) -> std::optional<ConditionType> {
        if (id == MissionIDType::ID7)
            return ConditionType::ActivateDisco;
        if (id == MissionIDType::ID2)
            return ConditionType::KillEnemies;
        return std::nullopt;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The ball decides about its button at start, so each case needs a new world with a new
        // ball and its own saved data.
        RestartWorld();
        engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
        StepFrames(1);
        // The case before ended with a written file, which would make the check for a deferred
        // save fail. Removing a file that is not there is no error.
        std::filesystem::remove(SaveGameController::SaveFilePath());
        CompleteMissions(c.completed);
        DiscoBallView& ball = NewBall(0);
        EXPECT_EQ(ball._discoPartyButtonUI->ActiveSelf(), c.shown);
        EXPECT_TRUE(ball._discoWorldObject->ActiveSelf());
        EXPECT_FALSE(SaveFileWritten()) << "the save is deferred, not written at once";
        // Time for the deferred save to come due. It is expected in all four cases, whether or not
        // the button shows.
        StepSeconds(1.5f);
        EXPECT_TRUE(SaveFileWritten());
    }
}

TEST_F(DiscoDevices, TheButtonStaysHiddenWhileNoMissionTableAnswers) {
    engine::GameObject::Create("Save")->AddComponent<SaveGameController>();
    StepFrames(1);
    // The same mission that shows the button once the source calls it a disco mission. With no
    // source set, its completion alone is not enough.
    CompleteMissions({MissionIDType::ID7});
    EXPECT_FALSE(NewBall(0)._discoPartyButtonUI->ActiveSelf());
}

TEST_F(DiscoDevices, TheBallSpinsWithItsLampsAndStopsWhereItIsWhenTheLookGoesOff) {
    DiscoBallView& ball = NewBall(2);
    ball.ActivateBall(true);
    EXPECT_TRUE(ball._lightGameObject[0]->ActiveSelf());
    EXPECT_TRUE(ball._lightGameObject[1]->ActiveSelf());
    // The glow effect runs opposite to the lamps: stopped while the ball is on, playing again once
    // it is off.
    EXPECT_FALSE(ball._discoTryGlowEffect->IsPlaying());
    // A turn takes ten seconds, so 2.5 s give 360 * 2.5 / 10 = 90 degrees. The two degrees of
    // tolerance allow for frame steps.
    StepSeconds(2.5f);
    ball.ActivateBall(false);
    const float stoppedAt = ball.transform().EulerAngles().z;
    EXPECT_NEAR(stoppedAt, 90.0f, 2.0f) << "a quarter turn in 2.5 s";
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(ball.transform().EulerAngles().z, stoppedAt);
    EXPECT_FALSE(ball.IsSpinning());
    EXPECT_FALSE(ball._lightGameObject[0]->ActiveSelf());
    EXPECT_TRUE(ball._discoTryGlowEffect->IsPlaying());
}

TEST_F(DiscoDevices, SwitchingTheLookOnTwiceKeepsOneSteadySpin) {
    DiscoBallView& ball = NewBall(0);
    ball.ActivateBall(true);
    StepSeconds(1.0f);
    ball.ActivateBall(true);
    // About 36 degrees after one second. A new tween covers the remaining 324 in ten seconds, 32.4
    // in the next one, whereas the old tween running on would add 36 and two at once still more.
    // The tolerance of one degree tells these apart.
    const float from = ball.transform().EulerAngles().z;
    StepSeconds(1.0f);
    // One tween from where the ball stood: the rest of the turn over the full ten seconds.
    EXPECT_NEAR(ball.transform().EulerAngles().z - from, (360.0f - from) / DiscoBallView::kTurnSeconds, 1.0f);
}

TEST_F(DiscoDevices, AVisibleSpeakerBeatsOnceASecondAndRecoloursItsLampAndNotes) {
    DiscoSpeakerView& speaker = NewSpeaker(0.0f);
    auto* lamp = speaker.gameObject().GetComponentInChildren<LightView>();
    engine::ParticleSystem* notes = speaker._musicNotesNormalParticleSystem.Get();
    engine::ParticleSystem* beatNotes = speaker._musicNotesParticleSystem.Get();
    StepUntilBeating(speaker);
    // Empty during the first beat, when there is no earlier colour that the lamp could have
    // blended to.
    std::optional<engine::Color> previous;
    for (int beat = 1; beat <= 3; ++beat) {
        SCOPED_TRACE(beat);
        // Both effects are reset at the start of every round, so the checks after the beat can
        // only see what that beat did.
        notes->SetStartColor(kSentinel);
        beatNotes->Stop();
        // The first round is 0.05 s longer, which shifts the later ones. Counted from the start of
        // the beat, the checks fall at 0.9 and 1.05, then 1.9 and 2.05, then 2.9 and 3.05, just
        // before and just after each full second.
        StepSeconds(beat == 1 ? 0.9f : 0.85f);
        EXPECT_TRUE(SameColour(notes->StartColor(), kSentinel)) << "no colour change within the beat";
        if (previous) {
            EXPECT_TRUE(SameColour(lamp->_lightBulbSpriteRenderer->GetColor(), *previous))
                << "the lamp has blended to the last beat's colour";
        }
        StepSeconds(0.15f);
        const engine::Color drawn = notes->StartColor();
        // Either colour is accepted, as the case does not fix which one is drawn, and the same one
        // may come twice in a row. The beat notes must have the very colour that the normal notes
        // got.
        EXPECT_TRUE(SameColour(drawn, speaker._colorList[0]) || SameColour(drawn, speaker._colorList[1]));
        EXPECT_TRUE(SameColour(beatNotes->StartColor(), drawn));
        EXPECT_TRUE(beatNotes->IsPlaying());
        previous = drawn;
    }
}

TEST_F(DiscoDevices, ASpeakerOffScreenStartsNoBeatButFinishesTheOneItRuns) {
    DiscoSpeakerView& unseen = NewSpeaker(40.0f);
    // Long enough for visibility checks to have come round, so the missing beat is due to the
    // speaker's place and not to lack of time.
    StepSeconds(1.0f);
    EXPECT_FALSE(unseen.IsBeating());

    DiscoSpeakerView& seen = NewSpeaker(0.0f);
    StepUntilBeating(seen);
    // Moved only after the beat has started, so the case looks at a running beat and not at one
    // about to begin.
    seen.transform().SetPosition({40.0f, 0.0f, 0.0f});
    StepSeconds(1.0f);
    EXPECT_TRUE(seen.IsBeating());
}

TEST_F(DiscoDevices, StoppingTheBeatPutsTheSpeakerBackToItsOwnScale) {
    DiscoSpeakerView& speaker = NewSpeaker(0.0f);
    StepUntilBeating(speaker);
    // A quarter of the way into the 0.2 s punch. The fatal check that follows makes sure the scale
    // really is changed, as otherwise the restoring would pass without doing anything.
    StepSeconds(0.05f);
    ASSERT_NE(speaker.transform().LocalScale().x, 2.0f) << "mid-punch";
    // No frame is run after the call, so the scale has to be back by the time it returns.
    speaker.TweenAnimation(false);
    EXPECT_FALSE(speaker.IsBeating());
    EXPECT_FLOAT_EQ(speaker.transform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(speaker.transform().LocalScale().y, 3.0f);
}

TEST_F(DiscoDevices, ASpeakerWithoutColoursStillBeats) {
    DiscoSpeakerView& speaker = NewSpeaker(0.0f);
    // The helper runs no frames, so the list is already empty when the first beat starts and there
    // is no colour to draw.
    speaker._colorList.clear();
    StepUntilBeating(speaker);
    speaker._musicNotesParticleSystem->Stop();
    // Just over one beat. The notes were stopped by hand, so they can only be playing again
    // because a new beat started them.
    StepSeconds(1.05f);
    EXPECT_TRUE(speaker._musicNotesParticleSystem->IsPlaying());
    EXPECT_TRUE(speaker.IsBeating());
}

TEST_F(DiscoDevices, TheDronePortalIsOpenWhileSomethingStaysAndClosesWhenAnythingLeaves) {
    // The controller needs no more than the bool and a default state, since the case reads the
    // parameter and not the animation.
    engine::AnimationLibrary::LoadText(
        R"({"controllers": {"TestPortal": {"parameters": [{"name": "Open", "type": "bool"}],
            "defaultState": "Closed", "states": [{"name": "Closed"}]}}})",
        "disco test");
    engine::GameObject* portalObject = engine::GameObject::Create("Drone Portal");
    portalObject->SetActive(false);
    auto* animator = portalObject->AddComponent<engine::Animator>();
    animator->SetController("TestPortal");
    auto* portal = portalObject->AddComponent<DronePortalView>();
    portalObject->SetActive(true);
    engine::GameObject* drone = engine::GameObject::Create("Drone");
    auto* body = drone->AddComponent<engine::BoxCollider2D>();

    EXPECT_FALSE(animator->GetBool(DronePortalView::kOpenParameter));
    // The callbacks are called directly, with no physics step in between, so the parameter must
    // change within each call.
    portal->OnTriggerStay2D(*body);
    EXPECT_TRUE(animator->GetBool(DronePortalView::kOpenParameter));
    portal->OnTriggerExit2D(*body);
    EXPECT_FALSE(animator->GetBool(DronePortalView::kOpenParameter)) << "even with another body inside";
    // An exit closes the portal without counting who is left. A body still inside opens it again
    // with its next stay callback.
    portal->OnTriggerStay2D(*body);
    EXPECT_TRUE(animator->GetBool(DronePortalView::kOpenParameter));
}

TEST_F(DiscoDevices, TheRoomControllerSwitchesTheWholeSetWithTheLook) {
    engine::GameObject* lights = engine::GameObject::Create("Disco Lights");
    engine::GameObject* speakers = engine::GameObject::Create("Disco Speakers");
    engine::GameObject& lightObject = Child(*lights, "Disco Light");
    // Hidden before its light component is added, so the component first wakes when the room
    // controller switches the look on.
    lightObject.SetActive(false);
    Child(lightObject, "Lamp").AddComponent<LightView>();
    lightObject.AddComponent<DiscoLightView>();
    engine::GameObject& speakerObject = Child(*speakers, "Disco Speaker");
    speakerObject.AddComponent<DiscoSpeakerView>();
    speakerObject.SetActive(false);
    DiscoBallView& ball = NewBall(1);

    engine::GameObject* roomsObject = engine::GameObject::Create("Rooms");
    roomsObject->SetActive(false);
    auto* rooms = roomsObject->AddComponent<RoomController>();
    // The controller has two fields for the ball, and both refer to the same one here.
    rooms->_discoBall = &ball;
    rooms->_discoBallView = &ball;
    rooms->_discoLightGroupGameObject = lights;
    rooms->_discoSpeakerGroupGameObject = speakers;
    // Activated only after the groups are filled in, because the controller gathers its lights and
    // speakers from them when it starts.
    roomsObject->SetActive(true);
    StepFrames(1);
    ASSERT_EQ(rooms->Disco().LightCount(), 1u) << "hidden devices are found too";
    ASSERT_EQ(rooms->Disco().SpeakerCount(), 1u);

    rooms->UpdateDiscoAppearance(true, true);
    EXPECT_TRUE(lightObject.ActiveSelf());
    EXPECT_TRUE(speakerObject.ActiveSelf());
    EXPECT_TRUE(ball.IsSpinning());
    // Having been hidden until now, the light must still have found the lamp below it by the time
    // it is switched on.
    EXPECT_TRUE(lightObject.GetComponent<DiscoLightView>()->LightView() != nullptr);

    // Again no frame in between: the lights, the speakers and the spin all have to stop within the
    // call.
    rooms->UpdateDiscoAppearance(false, false);
    EXPECT_FALSE(lightObject.ActiveSelf());
    EXPECT_FALSE(speakerObject.ActiveSelf());
    EXPECT_FALSE(ball.IsSpinning());
}

}  // namespace
