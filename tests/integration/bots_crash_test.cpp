// A kill -9 at any moment around the robots' bankings loses no piece: the real executable starts
// with the collector unlocked and the character, far from the furnace, carrying a full cargo, and
// the helper on its way to the furnace with a full load of its own; it is killed at random moments
// while the collector comes, takes the cargo, drives and banks, and while the helper banks. Every
// save file left holds all of that value, carried by someone or banked.
// HOPLIN_BANKING_KILLS sets the number of kills (a few dozen by default).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/util/DataFolder.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/killed_runs.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDefaultKills = 24;
constexpr int kPieces = 3;
constexpr float kPieceValue = 25.0f;
constexpr float kWholeLoad = 2 * kPieces * kPieceValue;
// The first room's lower half: no robot left there, the furnace a room away.
constexpr float kCharacterX = 0.0f;
constexpr float kCharacterY = -40.0f;
// Long enough for both robots to bank and the save to follow.
constexpr const char* kFrames = "1800";

float AcornsOf(const engine::Json& list) {
    float acorns = 0.0f;
    for (const auto& entry : list)
        if (entry["CurrencyType"] == 0)
            acorns += entry["Value"].get<float>();
    return acorns;
}

// The acorns a save file on disk holds: carried by the character, by each robot, and banked.
struct SavedValue {
    bool readable = false;
    float carried = 0.0f;
    float banked = 0.0f;
};

SavedValue ReadSavedValue(const fs::path& folder) {
    SavedValue value;
    const auto json = killed_runs::ReadSave(folder);
    if (!json)
        return value;
    value.readable = true;
    const engine::Json& world = (*json)["WorldData"];
    value.carried = AcornsOf((*json)["PlayerSlotList"]) + AcornsOf(world["CollectorBotData"]["SlotList"]) +
                    AcornsOf(world["HelperBotData"]["SlotList"]);
    value.banked = AcornsOf((*json)["CurrencySaveData"]);
    return value;
}

std::vector<Currency> Load() {
    Currency piece;
    piece.CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
    piece.ItemType = CurrencyTypes::ItemType::MetalParts;
    piece.Value = kPieceValue;
    piece.Part = 1;
    return std::vector<Currency>(kPieces, piece);
}

// Writes, through the game itself, the save described above.
void WriteSaveWithTheRobotsAtWork(const fs::path& folder) {
    banking_test::BankingGame game(folder);
    game.Start();
    banking_test::BankingGame::CompleteFirstRoomTutorial();
    SaveGameData& data = SaveGameController::Instance()->SaveGameData();
    data.PlayerPosition = {kCharacterX, kCharacterY, 0.0f};
    data.PlayerRoomPosition = RoomTypes::RoomType::Room0;
    const std::vector<Currency> load = Load();
    data.PlayerSlotList.assign(load.begin(), load.end());
    data.WorldData.GetCollectorBotData().BotState = CollectorBotTypes::BotState::AwaitPlayer;
    HelperBotSaveData& helper = data.WorldData.GetHelperBotData();
    helper.BotState = HelperBotTypes::BotState::PathfindingToFurnace;
    helper.SlotList.assign(load.begin(), load.end());
    SaveGameController::Instance()->SaveGame(true);
    game.Stop();
    engine::DataFolder::SetPath({});
}

TEST(BankingCrash, AKillAtAnyMomentOfTheRobotsBankingsLosesNoPiece) {
    engine::TemporaryFolder work{"hoplin-bots-crash"};
    const fs::path prepared = work.Path() / "prepared";
    fs::create_directories(prepared);
    WriteSaveWithTheRobotsAtWork(prepared);
    const SavedValue before = ReadSavedValue(prepared);
    ASSERT_TRUE(before.readable);
    ASSERT_FLOAT_EQ(before.carried, kWholeLoad);
    const float bankedAtStart = before.banked;

    // A run left to its end banks both loads; its length sets the window of the kills.
    const fs::path whole = work.Path() / "whole";
    const auto runLength = killed_runs::RunToTheEnd(prepared, whole, kFrames);
    ASSERT_TRUE(runLength.has_value());
    const SavedValue banked = ReadSavedValue(whole);
    ASSERT_TRUE(banked.readable);
    EXPECT_FLOAT_EQ(banked.carried, 0.0f) << "both robots banked what they carried";
    EXPECT_GE(banked.banked, bankedAtStart + kWholeLoad);

    killed_runs::KillAtRandomMoments(
        prepared, work.Path(), kFrames, *runLength, killed_runs::KillCount(kDefaultKills), 20261231u,
        [&](int i, const fs::path& folder) {
            const SavedValue left = ReadSavedValue(folder);
            ASSERT_TRUE(left.readable) << "kill " << i;
            // Nothing may have gone, and nothing counted twice: the helper may have taken new
            // drops on its way back, but no more than a run left to its end does.
            const float total = left.carried + left.banked;
            EXPECT_GE(total, bankedAtStart + kWholeLoad - 0.01f)
                << "kill " << i << ": " << left.carried << " carried, " << left.banked << " banked";
            EXPECT_LE(total, banked.carried + banked.banked + 0.01f)
                << "kill " << i << ": " << left.carried << " carried, " << left.banked << " banked";
        });
}

}  // namespace
