// The mission road through the robots, played by a thumb on the joystick and a finger on the HUD
// from a save written at the point of the chain where each robot comes: the claim of the Mad
// Tinkerer unlocks the collector, which takes the pieces the character carries and banks them at
// the furnace, where the character never unloads; the Super Fly Bot's claim unlocks the helper,
// which hunts its room's pack, zaps it and banks the drops; the Super Chef's claim puts the
// terminator's button on the HUD, where a tap and the stand-in rewarded ad bring the terminator
// for the chain's summon mission; it blasts the robots the character zaps and walks off to its
// point when the timed buff is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "economy/Missions/MissionController.h"
#include "economy/Missions/MissionUIItemView.h"
#include "economy/data/MissionSaveData.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/WallClock.h"
#include "entities/Bots/HelperBotController.h"
#include "entities/Bots/TerminatorBotController.h"
#include "foundation/save/SaveGameController.h"
#include "integration/first_room_road.h"
#include "player/Cargo/CargoController.h"
#include "player/PlayerController.h"
#include "world/rooms/RoomController.h"

namespace {

using banking_test::FirstRoomRoad;
using banking_test::Point;
using ID = MissionTypes::MissionIDType;
using RoomType = RoomTypes::RoomType;

constexpr int kFramesPerSecond = FirstRoomRoad::kFramesPerSecond;
// The workshop's robots roam beyond the first gate.
constexpr Point kWorkshopGround{0.0f, 165.0f};

class BotsRoad : public banking_test::FreshGameTest {
protected:
    BotsRoad() : FreshGameTest("hoplin-bots-road") {}

    static MissionUIItemView* Row(ID id) {
        const MissionController* missions = MissionController::Instance();
        return missions ? missions->MissionRow(id) : nullptr;
    }

    // The chain as a player has it when `current` is the mission at hand (done and waiting for
    // its claim, or open): every mission before it claimed, the rooms up to `progression` open,
    // the character in the first room with its zapper fitted. Written as the game writes it, then
    // played from a restart.
    void RestartAt(ID current, RoomType progression, bool currentDone = true,
                   const std::function<void(WorldData&)>& alsoSaved = {}) {
        ASSERT_NO_FATAL_FAILURE(road_.FitZapperAtTheDevice());
        banking_test::BankingGame::CompleteFirstRoomTutorial();
        RoomController* rooms = RoomController::Instance();
        for (int room = 1; room <= static_cast<int>(progression); ++room)
            rooms->UnlockRoom(static_cast<RoomType>(room), false);
        SaveGameController* save = SaveGameController::Instance();
        WorldData& world = save->SaveGameData().WorldData;
        world.ProgressionRoom = progression;
        world.CompletedMissionList.clear();
        for (const ID id : ChainBefore(current))
            world.CompletedMissionList.push_back(id);
        world.CurrentMissionSaveDataList.clear();
        MissionSaveData record;
        record.MissionID = current;
        record.IsCompleted = currentDone;
        world.CurrentMissionSaveDataList.push_back(record);
        if (alsoSaved)
            alsoSaved(world);
        save->SaveGame(true);
        game_.Restart();
        thumb_.PlayThroughHowToPlay();
    }

    // The ids of the chain that come before `id`, in chain order.
    static std::vector<ID> ChainBefore(ID id) {
        static const std::vector<ID> chain = {
            ID::ID1,  ID::ID2,  ID::ID3,  ID::ID4,  ID::ID16, ID::ID5,  ID::ID14, ID::ID7,  ID::ID21,
            ID::ID8,  ID::ID22, ID::ID23, ID::ID11, ID::ID12, ID::ID13, ID::ID24, ID::ID15, ID::ID25,
            ID::ID28, ID::ID17, ID::ID26, ID::ID19, ID::ID29, ID::ID20, ID::ID27};
        std::vector<ID> before;
        for (const ID each : chain) {
            if (each == id)
                break;
            before.push_back(each);
        }
        return before;
    }

    void TapAt(const engine::ui::RectTransform& target) { thumb_.PressOn(target, 2, kFramesPerSecond); }
    void TapOn(const char* objectName) {
        engine::GameObject* object = engine::World::Get().Find(objectName);
        ASSERT_NE(object, nullptr) << objectName << ": " << Status();
        TapAt(*object->GetComponent<engine::ui::RectTransform>());
    }

    // A tap on the done mission's row, and one on its reward card's button.
    void Claim(ID id) {
        MissionUIItemView* row = Row(id);
        ASSERT_NE(row, nullptr) << Status();
        ASSERT_TRUE(row->HasCompleted()) << Status();
        TapAt(*row->Transform());
        ASSERT_EQ(Field("panel"), "Collect") << Status();
        TapOn("collect_ok");
        ASSERT_EQ(Field("panel"), "Game") << Status();
    }

    // The bot's part of "bots=collector:S,helper:S,terminator:S" (or of "bot_cargo=").
    std::string BotField(const std::string& key, const std::string& bot) const {
        const std::string all = Field(key);
        const auto at = all.find(bot + ":");
        if (at == std::string::npos)
            return {};
        const auto from = at + bot.size() + 1;
        return all.substr(from, all.find(',', from) - from);
    }
    static bool ButtonShown() {
        const TerminatorBotController* terminator = TerminatorBotController::Instance();
        const engine::GameObject* button = terminator ? terminator->_activateButton.Get() : nullptr;
        return button && button->ActiveInHierarchy();
    }
    std::string State(const std::string& bot) const { return BotField("bots", bot); }
    int Carried(const std::string& bot) const {
        const std::string carried = BotField("bot_cargo", bot);
        return carried.empty() || carried == "none" ? -1 : std::stoi(carried);
    }

    // Every currency of "banked=AcornCurrency:V,YellowCheeseCurrency:V,..." added up.
    float BankedTotal() const {
        const std::string banked = Field("banked");
        float total = 0.0f;
        for (std::size_t at = banked.find(':'); at != std::string::npos; at = banked.find(':', at + 1))
            total += std::stof(banked.substr(at + 1));
        return total;
    }

    void TearDown() override {
        FreshGameTest::TearDown();
        engine::WallClock::ClearFake();
    }

    // Steps until the bot shows the state; false when it never did within the limit.
    bool StepUntilState(const std::string& bot, const std::string& state, int limitFrames) {
        for (int frame = 0; frame < limitFrames && State(bot) != state; ++frame)
            Step(1);
        return State(bot) == state;
    }
};

TEST_F(BotsRoad, TheMadTinkerersClaimUnlocksTheCollectorWhichTakesTheCharactersPiecesAndBanksThem) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(ID::ID8, RoomType::Room2));
    ASSERT_EQ(State("collector"), "Deactivete") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID8));
    EXPECT_EQ(State("collector"), "AwaitPlayer") << "the claim's world change unlocks it: " << Status();

    // The character hunts the workshop's robots and never steps into the furnace's unloading
    // area; the collector comes for the pieces whenever it carries some, takes them and banks them.
    const float bankedBefore = BankedTotal();
    const CargoController* cargo = CargoController::Instance();
    ASSERT_NE(cargo, nullptr);
    bool tookPieces = false;
    bool unloaded = false;
    bool characterUnloaded = false;
    const auto watch = [&] {
        tookPieces = tookPieces || Carried("collector") > 0;
        unloaded = unloaded || State("collector") == "UnloadParts";
        characterUnloaded = characterUnloaded || cargo->IsUnloading();
    };
    for (int round = 0; round < 240 && !(unloaded && BankedTotal() > bankedBefore); ++round) {
        thumb_.WalkTo(kWorkshopGround, 3.0f, 3);
        for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
            Step(1);
            watch();
        }
    }
    EXPECT_TRUE(tookPieces) << Status();
    EXPECT_TRUE(unloaded) << Status();
    EXPECT_GT(BankedTotal(), bankedBefore) << "banked without the character at the furnace: " << Status();
    EXPECT_FALSE(characterUnloaded) << "the character never unloaded at the furnace itself";
    ASSERT_TRUE(StepUntilState("collector", "AwaitPlayer", 10 * kFramesPerSecond) ||
                State("collector") == "PathfindingToPlayer")
        << Status();
    Step(kFramesPerSecond);

    const float banked = BankedTotal();
    game_.Restart();
    EXPECT_NE(State("collector"), "Deactivete") << "the collector resumes as it was: " << Status();
    EXPECT_FLOAT_EQ(BankedTotal(), banked) << Status();
}

TEST_F(BotsRoad, TheSuperFlyBotsClaimUnlocksTheHelper) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(ID::ID13, RoomType::Room4));
    ASSERT_EQ(State("helper"), "Deactivete") << Status();
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID13));
    EXPECT_EQ(State("helper"), "PathfindingToPack") << Status();
    Step(5 * kFramesPerSecond);
    game_.Restart();
    EXPECT_NE(State("helper"), "Deactivete") << "the unlock is saved: " << Status();
}

TEST_F(BotsRoad, TheHelperHuntsItsRoomsPackZapsItAndBanksTheDrops) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(ID::ID3, RoomType::Room1));
    HelperBotController* helper = HelperBotController::Instance();
    ASSERT_NE(helper, nullptr);
    // What the helper's unlock does.
    helper->Activate(true);
    ASSERT_TRUE(StepUntilState("helper", "AwaitToFull", 60 * kFramesPerSecond)) << Status();
    // The character stays in the first room, out of sight of the pack.
    const float bankedBefore = BankedTotal();
    ASSERT_TRUE(StepUntilState("helper", "PathfindingToFurnace", 120 * kFramesPerSecond))
        << "it zaps the pack until its cargo is full (" << helper->ZapsDone() << " zaps): " << Status();
    EXPECT_GT(helper->ZapsDone(), 0);
    EXPECT_EQ(Carried("helper"), helper->Capacity()) << Status();
    ASSERT_TRUE(StepUntilState("helper", "UnloadParts", 60 * kFramesPerSecond)) << Status();
    EXPECT_EQ(Carried("helper"), 0) << Status();
    Step(4 * kFramesPerSecond);
    EXPECT_GT(BankedTotal(), bankedBefore) << Status();
    EXPECT_TRUE(StepUntilState("helper", "PathfindingToPack", 5 * kFramesPerSecond))
        << "and off again: " << Status();
}

TEST_F(BotsRoad, TheSuperChefsClaimPutsTheTerminatorsButtonOnTheHud) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(ID::ID15, RoomType::Room5));
    EXPECT_FALSE(ButtonShown()) << "hidden until its mission";
    ASSERT_NO_FATAL_FAILURE(Claim(ID::ID15));
    Step(2);
    EXPECT_TRUE(ButtonShown()) << Status();
    Step(5 * kFramesPerSecond);
    game_.Restart();
    EXPECT_TRUE(ButtonShown()) << "the unlock is saved: " << Status();
}

TEST_F(BotsRoad, TheTerminatorComesByItsHudButtonAndTheAdBlastsTheRobotsAndLeavesWhenTheBuffEnds) {
    ASSERT_NO_FATAL_FAILURE(RestartAt(ID::ID27, RoomType::Room8, false, [](WorldData& world) {
        world.GetTerminatorBotData().ShowActivateUI = true;
    }));
    ASSERT_TRUE(ButtonShown()) << Status();
    ASSERT_EQ(Field("mission"), "ID27") << Status();
    engine::WallClock::SetFake(engine::WallClock::UtcNowSeconds());
    ASSERT_EQ(State("terminator"), "Deactivate") << Status();

    ASSERT_NO_FATAL_FAILURE(TapOn("Terminator Activate Button"));
    ASSERT_EQ(Field("panel"), "Confirm") << Status();
    ASSERT_NO_FATAL_FAILURE(TapOn("confirm_watch"));
    // The stand-in ad loads and plays for a few seconds.
    ASSERT_TRUE(StepUntilState("terminator", "PathfindingToPlayer", 20 * kFramesPerSecond)) << Status();
    EXPECT_TRUE(PlayerController::Instance()->BuffIsActive(BuffTypes::BuffType::SummonTerminatorAD));
    Step(kFramesPerSecond);
    EXPECT_FALSE(ButtonShown()) << "the button hides while it serves";
    MissionUIItemView* row = Row(ID::ID27);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->HasCompleted()) << "its summon is the mission's objective: " << Status();

    const TerminatorBotController* terminator = TerminatorBotController::Instance();
    for (int round = 0; round < 120 && terminator->BlastsDone() == 0; ++round) {
        thumb_.WalkTo(kWorkshopGround, 3.0f, 3);
        Step(kFramesPerSecond / 2);
    }
    EXPECT_GT(terminator->BlastsDone(), 0) << "it blasts the robots the character zaps: " << Status();

    engine::WallClock::AdvanceFake(301.0);
    ASSERT_TRUE(StepUntilState("terminator", "PathfindingToDeactivePoint", 5 * kFramesPerSecond)) << Status();
    ASSERT_TRUE(StepUntilState("terminator", "Deactivate", 60 * kFramesPerSecond)) << Status();
    Step(2);
    EXPECT_TRUE(ButtonShown()) << "back at its point, its button shows again: " << Status();
}

}  // namespace
