// The disco look in the running game: a returning player without the disco-party buff plays in
// daylight with the ball glowing and the disco set hidden; with the buff the ball spins, the set
// shows and the disco music plays; and the HUD's party button offers a free party that a tap
// starts.
#include <gtest/gtest.h>

#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Files.h"
#include "engine/util/WallClock.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "world/WorldController.h"
#include "world/lighting/TileController.h"
#include "world/rooms/RoomController.h"
#include "world/scenery/DiscoBallView.h"

namespace {

// At most 3600 steps to get from the start scene into play; a load that never ends then fails the
// test instead of hanging it.
constexpr int kFrameLimit = 60 * 60;
// Run once play begins and again after each tap, to let the scene and the panels come to rest
// before they are checked.
constexpr int kSettleFrames = 60;

// What the saved game says about the party. The defaults describe a player without one, so a test
// names only what differs, in the order of the fields, as designated initializers require.
struct Returning {
    bool discoBuffRunning = false;
    // Seconds since the party started; it runs on the wall clock, in the game or not.
    std::int64_t partyStartedAgo = 0;
    bool freePartyGranted = false;
};

// Start writes a save and lets the game load it, so the disco state comes in the way it does for a
// returning player. The wall clock is faked at kNow, and the fixture's Step does not touch it: a
// test that needs the party's time to pass advances the clock itself and then steps frames for the
// game to notice.
class DiscoLookRun : public ::testing::Test {
protected:
    static constexpr std::int64_t kNow = 1'800'000'000;

    // The fake clock is shared by the whole process and would carry over into later tests;
    // TearDown runs even when an ASSERT has ended the test early.
    void TearDown() override { engine::WallClock::ClearFake(); }

    // The order matters: the clock is set first because the party's times are counted from kNow,
    // and the save has to be on disk before the start scene loads.
    void Start(const Returning& player) {
        engine::WallClock::SetFake(kNow);
        SaveGameData saved;
        saved.Version = std::string(kApplicationVersion);
        saved.SaveDataVersion = "1";
        TutorialSaveData firstRoom;
        firstRoom.TutorialCompleted = true;
        saved.WorldData.TutorialDataList = {firstRoom};
        saved.WorldData.DiscoFreeOnNextLaunch = player.freePartyGranted;
        if (player.discoBuffRunning) {
            BuffSaveData party;
            party.BuffType = BuffTypes::BuffType::DiscoParty;
            // With partyStartedAgo = 178 the start is 1800000000 - 178 = 1799999822.
            party.StartUnixTime = kNow - player.partyStartedAgo;
            party.LastUpdateUnixTime = party.StartUnixTime;
            saved.PlayerBuffData = {party};
        }
        ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), StampedSaveFileText(saved)));
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        while (frames < kFrameLimit && !Playing()) {
            Step(1);
            ++frames;
        }
        ASSERT_LT(frames, kFrameLimit) << Status();
        Step(kSettleFrames);
    }

    // The world reporting play is not enough: the loading controller must be gone as well, or the
    // checks could begin while loading is still finishing.
    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            game_.Step();
    }
    std::string Status() const { return app_->StatusLine(); }
    // 0 by day; the night's blend while the disco look is on.
    static float NightBlend() {
        // Without tiles or a night material the result is -1, which fails both the daylight check
        // (0) and the night check (above 0.5), so a missing material cannot pass for either look.
        const TileController* tiles = TileController::Instance();
        return tiles && tiles->NightMaterial()
                   ? tiles->NightMaterial()->GetFloat(engine::Material::kGreyscaleBlend)
                   : -1.0f;
    }
    // The space in front ties the match to the beginning of a field, so a longer name that merely
    // ends in the same letters does not count.
    bool StatusHas(const std::string& field) const { return Status().find(" " + field) != std::string::npos; }

    static engine::GameObject* Find(const std::string& name) { return engine::World::Get().Find(name); }
    void Tap(const std::string& name) {
        const engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        const auto* rect = object->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        const engine::Vector2 at = engine::ui::ScreenRectOf(*rect).Center();
        // Press and release go to the middle of the object's screen rectangle with two frames
        // between them, so the game sees the pointer down before it comes up.
        engine::Input::PushPointerDown(0, at);
        Step(2);
        engine::Input::PushPointerUp(0, at);
        Step(kSettleFrames);
    }
    // An object that is not found counts as not shown, so a false result alone does not tell
    // hidden from missing.
    static bool Shown(const std::string& name) {
        const engine::GameObject* object = Find(name);
        return object != nullptr && object->ActiveInHierarchy();
    }

    bench::HeadlessGame game_;
    // Has to follow game_, since its initializer already calls into it.
    engine::Application* app_ = &game_.app();
};

TEST_F(DiscoLookRun, WithoutThePartyTheRoomsAreInDaylightAndTheBallOnlyGlows) {
    Start({});
    EXPECT_TRUE(StatusHas("music=music_loop")) << Status();
    EXPECT_FLOAT_EQ(NightBlend(), 0.0f);
    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    ASSERT_NE(rooms->DiscoBall(), nullptr);
    EXPECT_FALSE(rooms->DiscoBall()->IsSpinning());
    // The set has been built even without a party, so the lights below are hidden rather than
    // never made.
    EXPECT_GT(rooms->Disco().LightCount(), 0u);
    EXPECT_FALSE(Shown("Disco Light 0"));
    EXPECT_FALSE(Shown("Disco Speaker 0"));
    EXPECT_FALSE(Shown("Disco Party Button")) << "no disco mission is done";
}

TEST_F(DiscoLookRun, ARunningPartySpinsTheBallShowsTheSetAndPlaysTheDiscoMusic) {
    Start({.discoBuffRunning = true});
    EXPECT_TRUE(StatusHas("music=music_disco")) << Status();
    EXPECT_GT(NightBlend(), 0.5f);
    const RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    EXPECT_TRUE(rooms->DiscoBall()->IsSpinning());
    EXPECT_TRUE(Shown("Disco Light 0"));
    EXPECT_TRUE(Shown("Disco Speaker 1"));
}

TEST_F(DiscoLookRun, WhenThePartyRunsOutTheLookGoesOffAndTheDayComesBack) {
    // The built-in party lasts three minutes.
    Start({.discoBuffRunning = true, .partyStartedAgo = 178});
    // 178 of the 180 seconds are gone at load, so the party must still be on here; the three
    // seconds added next bring it to 181, past its end.
    ASSERT_TRUE(StatusHas("music=music_disco")) << Status();
    engine::WallClock::AdvanceFake(3.0);
    Step(3 * 60);
    EXPECT_TRUE(StatusHas("music=music_loop")) << Status();
    EXPECT_FLOAT_EQ(NightBlend(), 0.0f);
    EXPECT_FALSE(RoomController::Instance()->DiscoBall()->IsSpinning());
    EXPECT_FALSE(Shown("Disco Speaker 0"));
    EXPECT_FALSE(PlayerController::Instance()->BuffIsActive(BuffTypes::BuffType::DiscoParty));
}

TEST_F(DiscoLookRun, TheUnlockedPartyButtonOffersAFreePartyThatATapStarts) {
    Start({.freePartyGranted = true});
    RoomController* rooms = RoomController::Instance();
    ASSERT_NE(rooms, nullptr);
    // What a completed disco mission's world change does.
    rooms->DiscoBall()->EnableDiscoPartyUIButton(true);
    // Tap needs the button to be found, so the game gets two frames after it is enabled.
    Step(2);
    Tap("Disco Party Button");
    // The first tap only asks; the party starts with the yes in the confirm panel.
    ASSERT_TRUE(StatusHas("panel=Confirm")) << Status();
    Tap("confirm_yes");
    Step(kSettleFrames);
    EXPECT_TRUE(StatusHas("music=music_disco")) << Status();
    EXPECT_TRUE(PlayerController::Instance()->BuffIsActive(BuffTypes::BuffType::DiscoParty));
    EXPECT_FALSE(SaveGameController::SavedWorld()->DiscoFreeOnNextLaunch) << "the free party is used up";
}

}  // namespace
