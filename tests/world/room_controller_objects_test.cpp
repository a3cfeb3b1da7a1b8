// The room controller's questions about repairables, pull blocks and furnaces, its warning
// pop-up, the HUD it hides during the first room's tutorial, and a room reset, all on the real
// game scene started directly.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "economy/FurnaceView.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/util/WallClock.h"
#include "entities/Enemy/EnemyView.h"
#include "entities/EnemyPackView.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/UIGame.h"
#include "world/devices/PullObjectView.h"
#include "world/devices/RepairObjectView.h"
#include "world/game_scene_fixture.h"
#include "world/lighting/TileController.h"
#include "world/rooms/RoomController.h"
#include "world/rooms/RoomView.h"

namespace {

using RoomType = RoomTypes::RoomType;
using Parts = UIGameTypes::UIGameComponentsType;

// Asks the running room controller about the real scene and compares its answers with the objects
// found in the world, so most counts follow the content instead of being fixed here. The game
// starts inside the first room's tutorial, and tests that need the later state finish or skip it
// themselves. SetUp only fetches the controller; if it is missing, the fatal check keeps the test
// body from running.
class RoomControllerObjects : public world_test::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
    }

    // Whether the HUD object of that name is switched on; a missing one fails the test.
    static bool Shown(const char* name) {
        std::vector<engine::ui::RectTransform*> rects;
        // The second argument includes inactive objects. Without it a hidden HUD part would not be
        // found and would be reported as missing instead of switched off.
        engine::World::Get().FindObjectsOfType(rects, true);
        for (const engine::ui::RectTransform* rect : rects) {
            if (rect->gameObject().Name() == name)
                return rect->gameObject().ActiveSelf();
        }
        ADD_FAILURE() << "no HUD object " << name;
        return false;
    }
    static bool PartShown(const UIGame& hud, Parts part) {
        return (hud.EnabledGameUI() & static_cast<int>(part)) != 0;
    }

    RoomController* rooms = nullptr;
};

// How many of the scene's views of that kind carry the tag, read the way the content wrote it.
template <class View, class TagOf>
std::size_t TaggedInScene(std::string_view tag, TagOf tagOf) {
    // Inactive views are counted too, so the total covers what the scene contains and not just
    // what is switched on at the moment. The caller passes the accessor because each kind of view
    // names its tag differently.
    std::vector<View*> views;
    engine::World::Get().FindObjectsOfType(views, true);
    std::size_t count = 0;
    for (const View* view : views)
        count += tagOf(*view) == tag ? 1 : 0;
    return count;
}

TEST_F(RoomControllerObjects, RepairAndPullQueriesFilterTheScenesObjectsByExactTag) {
    const std::size_t portals = TaggedInScene<RepairObjectView>(
        "PowerPortal", [](const RepairObjectView& v) { return v.RepairObjectTag(); });
    const std::size_t blocksInScene =
        TaggedInScene<PullObjectView>("Block", [](const PullObjectView& v) { return v.PullObjectTag(); });
    ASSERT_GE(portals, 1u);
    // Two blocks are needed so that locking one still leaves another to be found as pullable.
    ASSERT_GE(blocksInScene, 2u);
    std::vector<RepairObjectView*> allMachines;
    engine::World::Get().FindObjectsOfType(allMachines, true);
    EXPECT_EQ(rooms->Objects().RepairObjectList().size(), allMachines.size());

    const std::vector<RepairObjectView*> machines = rooms->Objects().GetAllRepairObject("PowerPortal");
    ASSERT_EQ(machines.size(), portals);
    EXPECT_TRUE(rooms->Objects().GetAllRepairObject("powerportal").empty())
        << "tags compare case-sensitively";
    EXPECT_EQ(rooms->Objects().GetUnRepairRepairObject("PowerPortal").size(), portals);
    EXPECT_EQ(rooms->Objects().GetUnRepairRepairObjectTransform("PowerPortal").size(), portals);

    // Disabling a machine completes its repair. It then leaves the unrepaired list but stays in
    // the full one, so the two counts differ by one.
    machines.front()->SetEnabled(false);  // repaired at once
    EXPECT_EQ(rooms->Objects().GetUnRepairRepairObject("PowerPortal").size(), portals - 1);
    EXPECT_EQ(rooms->Objects().GetAllRepairObject("PowerPortal").size(), portals);

    const std::vector<PullObjectView*> blocks = rooms->Objects().GetAllPullObjects("Block");
    ASSERT_EQ(blocks.size(), blocksInScene);
    EXPECT_EQ(rooms->Objects().GetAllPullablePullObjects("Block").size(), blocksInScene);
    // A lock only removes the block from the pullable query.
    blocks.front()->SetLock(true);
    EXPECT_EQ(rooms->Objects().GetAllPullablePullObjects("Block").size(), blocksInScene - 1);
    EXPECT_TRUE(rooms->Objects().GetAllPullObjects("").empty());
}

TEST_F(RoomControllerObjects, TheNearestFurnaceIsTheActiveOneAndNoneWhenItIsOff) {
    FurnaceView* furnace = rooms->Furnace();
    ASSERT_NE(furnace, nullptr);
    // With no mini furnace around, the main one is the only candidate, so switching it off leaves
    // nothing to return. Callers have to expect null.
    EXPECT_EQ(rooms->MiniFurnace(), nullptr);
    EXPECT_EQ(rooms->GetNearestFurnace(0.0f, 0.0f), furnace);
    furnace->gameObject().SetActive(false);
    EXPECT_EQ(rooms->GetNearestFurnace(0.0f, 0.0f), nullptr);
}

TEST_F(RoomControllerObjects, TheKnockOutWarningTakesATapOnlyAfterItsShowTime) {
    rooms->ShowWarning(232, 233, 234, 1.5f);
    engine::GameObject* popUp = rooms->_warningPopUp._warningUIGameObject.Get();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->ActiveSelf());

    engine::ui::Button* button = rooms->_warningPopUp._warningButton.Get();
    ASSERT_NE(button, nullptr);
    StepSeconds(1.0f);
    // Pressed at 1.0 s of a 1.5 s show time. The next step goes to 2.5 s, and the pop-up must
    // still be open: an early tap is dropped, not remembered until the time is up.
    button->Press();
    StepSeconds(1.5f);
    EXPECT_TRUE(rooms->_warningPopUp.IsShowing()) << "a tap before the show time has passed is ignored";

    EXPECT_TRUE(rooms->_warningPopUp.TakesTap());
    button->Press();
    // An accepted tap ends tap-taking at once, while the pop-up stays up for its fade; the 1.2 s
    // below covers that.
    EXPECT_FALSE(rooms->_warningPopUp.TakesTap());
    StepSeconds(1.2f);
    EXPECT_FALSE(rooms->_warningPopUp.IsShowing()) << "the tap closes it after its fade";

    rooms->ShowWarning(232, 233, 234, 1.5f);
    EXPECT_TRUE(rooms->_warningPopUp.IsShowing()) << "it shows again at the next knock-out";
    // The fade must be undone on the next show, or the pop-up would be active but invisible.
    EXPECT_FLOAT_EQ(rooms->_warningPopUp._warningCanvasGroup->alpha, 1.0f);
}

TEST_F(RoomControllerObjects, TheHudIsHiddenDuringTheFirstRoomsTutorialButTheJoystick) {
    const UIGame* hud = UIGame::Instance();
    ASSERT_NE(hud, nullptr);
    // An exact comparison, so any extra part switched on during the tutorial fails here.
    EXPECT_EQ(hud->EnabledGameUI(), static_cast<int>(Parts::JoyStick));
    EXPECT_FALSE(Shown("Mission Panel"));
    EXPECT_FALSE(Shown("Player Upgrade Button"));
    EXPECT_TRUE(Shown("Joystick"));

    // The HUD changes within this call; no frame is stepped before the checks.
    rooms->Tutorial().SetTutorialDone();
    EXPECT_EQ(hud->EnabledGameUI(), UIGameTypes::kAfterTutorialParts);
    EXPECT_FALSE(PartShown(*hud, Parts::SkipTutorialButton));
    EXPECT_FALSE(PartShown(*hud, Parts::EventUI));
    EXPECT_TRUE(Shown("Mission Panel"));
    EXPECT_TRUE(Shown("Player Upgrade Button"));
    EXPECT_TRUE(Shown("Currency Display")) << "no flag switches the currency display";
}

TEST_F(RoomControllerObjects, ASkippedTutorialPutsTheCharacterAtTheFurnaceInDaylightWithItsHud) {
    rooms->SkipTutorial();
    // Gives the skip time to settle before the player's position and the lighting are read.
    StepSeconds(0.5f);
    EXPECT_TRUE(rooms->IsTutorialCompleted());
    const PlayerController* player = PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentRoomType(), RoomType::Room1);
    const engine::Vector3 furnace = rooms->_mainFurnaceTransform->Position();
    EXPECT_NEAR(player->transform().Position().x, furnace.x, 0.5f);
    EXPECT_NEAR(player->transform().Position().y, furnace.y, 0.5f);
    EXPECT_TRUE(player->ZapperInstalled());
    EXPECT_FALSE(player->MovementIsLocked());
    EXPECT_EQ(UIGame::Instance()->EnabledGameUI(), UIGameTypes::kAfterTutorialParts);
    using Pack = HoplinGameDataKeys::EnemyPackDataIDType;
    for (Pack guards : {Pack::R0ID0, Pack::R0ID1}) {
        // The pack view itself must survive the skip; only its active enemies are gone.
        const EnemyPackView* pack = rooms->FindPackView(guards);
        ASSERT_NE(pack, nullptr);
        EXPECT_TRUE(pack->GetAllActiveEnemyTransformList().empty()) << "the guards went back to their pool";
    }
    ASSERT_NE(TileController::Instance(), nullptr);
    // A greyscale blend of 0 means the night material shows its full colours.
    EXPECT_FLOAT_EQ(TileController::Instance()->NightMaterial()->GetFloat(engine::Material::kGreyscaleBlend),
                    0.0f);
}

TEST_F(RoomControllerObjects, ADiscoEventRunsForTheEventsDurationFromItsLatestStart) {
    // Fixes the current time so the start times below can be placed to the second.
    engine::WallClock::SetFake(1'700'000'000);
    EXPECT_FALSE(rooms->Disco().IsDiscoEventActive()) << "no record";
    GameEventSaveData record;
    SaveGameController::SavedWorld()->GameEventSaveDataList.push_back(record);
    EXPECT_FALSE(rooms->Disco().IsDiscoEventActive()) << "a record without a start";
    // The table's disco lasts 180 s; the latest of the starts counts.
    SaveGameController::SavedWorld()->GameEventSaveDataList.front().EventStartTimeList = {1'700'000'000 - 179,
                                                                                          1'699'000'000};
    EXPECT_TRUE(rooms->Disco().IsDiscoEventActive());
    // Now exactly 180 s have passed and the event is over: the end of the duration is not part of
    // it.
    engine::WallClock::AdvanceFake(1.0);
    EXPECT_FALSE(rooms->Disco().IsDiscoEventActive());
    // The fake time is set through static calls and would otherwise carry over into later tests.
    engine::WallClock::ClearFake();
}

TEST_F(RoomControllerObjects, ARoomResetGivesItsPacksEnemiesBackAndBuildsEmptyPacks) {
    RoomView* room = rooms->GetRoomView(RoomType::Room2);
    ASSERT_NE(room, nullptr);
    // The enemies are noted before the reset, because afterwards the packs no longer list them.
    std::vector<engine::Ref<EnemyView>> standing;
    for (const auto& pack : room->EnemyPackViewList()) {
        for (const engine::Ref<EnemyView>& enemy : pack->EnemyViewList())
            standing.push_back(enemy);
    }
    // Without a standing enemy the loop below would check nothing and pass.
    ASSERT_FALSE(standing.empty());

    room->ResetRoom();
    for (const engine::Ref<EnemyView>& enemy : standing) {
        // The reference must still be valid: the reset switches enemies off for reuse and does not
        // destroy them.
        ASSERT_TRUE(enemy);
        EXPECT_FALSE(enemy->gameObject().ActiveSelf()) << "back in its pool, not left unowned";
    }
    // The room has packs again after the reset, but with no enemies in them; filling them is not
    // part of ResetRoom.
    ASSERT_FALSE(room->EnemyPackViewList().empty());
    for (const auto& pack : room->EnemyPackViewList())
        EXPECT_TRUE(pack->EnemyViewList().empty());
}

}  // namespace
