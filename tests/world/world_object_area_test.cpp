// World object areas (who fires them, the timed firing, the tutorial condition) and pooled pop-up
// labels.
#include <gtest/gtest.h>

#include <vector>

#include "economy/FurnaceView.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "player/PlayerConcerns.h"
#include "player/PlayerController.h"
#include "support/WorldFixture.h"
#include "world/WorldController.h"
#include "world/objects/PopUpTextLabelView.h"
#include "world/objects/WorldObjectView.h"
#include "world/spawning/SpawnController.h"
#include "world_objects_scene.h"

namespace {

using world_objects_test::SavedWorld;

// Records the claims the areas make on the character.
class ClaimLog : public PlayerConcerns::Cargo {
public:
    // Keeps the claims in the order they arrive, releases included, so back() is the latest one.
    // The pointers are kept for comparison and never followed.
    void SetInteractWorldObject(PlayerController& /*player*/, WorldObjectView* objectView,
                                bool interacting) override {
        claims.push_back({objectView, interacting});
    }
    void UnloadParts(PlayerController& /*player*/, WorldObjectView* objectView) override {
        unloads.push_back(objectView);
    }
    struct Claim {
        WorldObjectView* area;
        bool interacting;
    };
    std::vector<Claim> claims;
    std::vector<WorldObjectView*> unloads;
};

// Drives areas by calling their trigger methods directly with tagged colliders, then reads two
// kinds of result: the enters and exits counters, raised by the areas' events, and claimLog, which
// stands in for the character's cargo. Both belong to the fixture and are shared by all areas a
// test builds.
class WorldObjectArea : public engine::test::WorldFixture {
protected:
    // The world's controllers are made before the character, and the character is inactive while
    // it gets its PlayerController, so the component wakes with the controllers already there. The
    // game is put into play last, once a frame has run with everything in place.
    void SetUp() override {
        WorldFixture::SetUp();
        world_objects_test::MakeWorldObjectControllers();
        engine::GameObject* character = engine::GameObject::Create("Player");
        character->SetActive(false);
        character->AddComponent<PlayerController>();
        character->SetActive(true);
        PlayerConcerns::InstallCargo(&claimLog);
        StepFrames(1);
        WorldController::Instance()->SetGameState(WorldTypes::GameStateType::GamePlaying);
    }
    // PlayerConcerns was given the address of claimLog, a member of this fixture, so it is reset
    // while that member still exists and before the base class takes the world down.
    void TearDown() override {
        PlayerConcerns::ResetAll();
        world_test::ForgetAssets();
        WorldFixture::TearDown();
    }

    // The area stays inactive until configure has run, so the fields, extra components and
    // listeners set there are in place when it first wakes.
    template <class Configure>
    WorldObjectView* Area(Configure&& configure) {
        engine::GameObject* object = engine::GameObject::Create("Furnace Area");
        object->SetActive(false);
        auto* area = object->AddComponent<WorldObjectView>();
        area->onEnterArea.AddListener([this] { ++enters; });
        area->onExitArea.AddListener([this] { ++exits; });
        configure(*area);
        object->SetActive(true);
        return area;
    }

    // Makes a new object on each call, with the tag as its name too. The object owns the returned
    // collider.
    engine::Collider2D& Thing(const char* tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        return *object->AddComponent<engine::BoxCollider2D>();
    }

    ClaimLog claimLog;
    int enters = 0;
    int exits = 0;
};

// The enemy's stay comes first on purpose: if it spent the interval, the player's stay right after
// it would not raise enters to 1.
TEST_F(WorldObjectArea, AnEnemyInATimedAreaDoesNotUseUpThePlayersFiring) {
    WorldObjectView* area = Area([](WorldObjectView& a) {
        a._triggerPerTime = true;
        a._triggerTime = 1.0f;
    });
    engine::Collider2D& enemy = Thing("Enemy");
    engine::Collider2D& player = Thing("Player");
    area->OnTriggerStay2D(enemy);
    EXPECT_TRUE(area->CanTrigger());
    area->OnTriggerStay2D(player);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(area->PlayerInArea());
    ASSERT_EQ(claimLog.claims.size(), 1u);
    EXPECT_EQ(claimLog.claims[0].area, area);
    EXPECT_TRUE(claimLog.claims[0].interacting);

    // Used up until the interval has passed.
    area->OnTriggerStay2D(player);
    EXPECT_EQ(enters, 1);
    // Just over the one-second interval set above, so the next stay may fire again and enters goes
    // from 1 to 2.
    StepSeconds(1.1f);
    area->OnTriggerStay2D(player);
    EXPECT_EQ(enters, 2);
}

// Two stays by the player and one by the bot give 3 enters, with no frame in between. The bot
// counts because the area is configured to let it interact.
TEST_F(WorldObjectArea, WithoutATimerEveryStayFiresAndLeavingReleasesTheClaim) {
    WorldObjectView* area = Area([](WorldObjectView& a) { a._playerBotCanInteract = true; });
    engine::Collider2D& player = Thing("Player");
    engine::Collider2D& bot = Thing("PlayerBot");
    area->OnTriggerStay2D(player);
    area->OnTriggerStay2D(player);
    area->OnTriggerStay2D(bot);
    EXPECT_EQ(enters, 3);

    // Leaving is filtered by tag as entering is: an enemy that walks out raises no exit event.
    area->OnTriggerExit2D(Thing("Enemy"));
    EXPECT_EQ(exits, 0);
    area->OnTriggerExit2D(player);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(area->PlayerInArea());
    ASSERT_FALSE(claimLog.claims.empty());
    EXPECT_FALSE(claimLog.claims.back().interacting);
    area->OnTriggerExit2D(bot);
    EXPECT_EQ(exits, 2);
}

// The same stay is tried on the same area before and after the save, so the saved tutorial is the
// one thing that differs.
TEST_F(WorldObjectArea, AnAreaWaitingForARoomsTutorialDoesNothingBeforeIt) {
    WorldObjectView* area = Area([](WorldObjectView& a) { a._requiredTutorialComplete = true; });
    engine::Collider2D& player = Thing("Player");
    area->OnTriggerStay2D(player);
    EXPECT_EQ(enters, 0);
    EXPECT_TRUE(claimLog.claims.empty());

    TutorialSaveData done;
    done.RoomType = RoomTypes::RoomType::Room0;
    done.TutorialCompleted = true;
    // Saved after the area woke, and the area is not rebuilt: it must take up a completion that
    // comes during its life.
    SavedWorld().SaveTutorialData(RoomTypes::RoomType::Room0, done);
    area->OnTriggerStay2D(player);
    EXPECT_EQ(enters, 1);
}

TEST_F(WorldObjectArea, AFurnaceAreaFindsItsFurnaceAndUnloadsOnlyThePlayerStandingInIt) {
    // The furnace is added while the object is inactive, so the area can find it on waking. The
    // listener's reference is to the component itself, which outlives the configure call.
    WorldObjectView* area = Area([](WorldObjectView& a) {
        a.gameObject().AddComponent<FurnaceView>();
        a.onEnterArea.AddListener([&a] { a.UnloadPlayerParts(); });
    });
    ASSERT_NE(area->FurnaceType(), nullptr);
    area->UnloadPlayerParts();
    EXPECT_TRUE(claimLog.unloads.empty()) << "nobody stands in the area";

    // The unload runs from inside the enter event, so the area must already count the player as
    // present when it raises that event; otherwise the log would stay empty.
    area->OnTriggerStay2D(Thing("Player"));
    ASSERT_EQ(claimLog.unloads.size(), 1u);
    EXPECT_EQ(claimLog.unloads[0], area);
}

// Follows one pooled copy through its life: given a text, started by the first frame that has time
// in it, switched off after its animation, then set up again.
TEST_F(WorldObjectArea, ALabelWithoutDelayPlaysOnTheFirstFrameWithTimeAndGoesBackWhenDone) {
    PopUpTextLabelView* label = SpawnController::Instance()->SpawnObject<PopUpTextLabelView>(
        WorldTypes::ObjectType::PopUpTextLabel, engine::Vector2{0.0f, 0.0f});
    ASSERT_NE(label, nullptr);
    label->Initialized("Stuck", engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, engine::Color::White(), 0.0f);
    EXPECT_EQ(label->_popText->GetText(), "Stuck");
    EXPECT_FALSE(label->HasPlayed());
    // A frame with a zero time step: even with a delay of 0 the label must not start on it.
    StepFrames(1, 0.0f);
    EXPECT_FALSE(label->HasPlayed()) << "no time has passed";
    StepFrames(1);
    EXPECT_TRUE(label->HasPlayed());
    EXPECT_TRUE(label->gameObject().ActiveSelf());
    StepSeconds(label->_showAnimationSeconds + 0.1f);
    EXPECT_FALSE(label->gameObject().ActiveSelf()) << "given back to its pool";

    // A later spawn of the same copy starts over.
    label->Initialized("", engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, engine::Color::White(), 0.5f);
    EXPECT_FALSE(label->HasPlayed());
    EXPECT_EQ(label->_popText->GetText(), "");
}

}  // namespace
