// A kill -9 at any moment around a banking never loses the banked value: the real executable
// starts beside the furnace with a full cargo and is killed at random moments while it loads,
// unloads, waits and writes; every save file it leaves holds either the cargo or its value.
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
// Inside the main furnace's area in the second room.
constexpr float kFurnaceX = 48.0f;
constexpr float kFurnaceY = 176.0f;
// Long enough for the banking and its save, short enough that the second room's robots, which the
// character zaps where it stands, do not add drops of their own to the bank.
constexpr const char* kFrames = "600";

// What a save file on disk says about the load: carried pieces and banked acorns.
struct SavedLoad {
    bool readable = false;
    std::size_t carried = 0;
    float acorns = 0.0f;
};

SavedLoad ReadSavedLoad(const fs::path& folder) {
    SavedLoad load;
    const auto json = killed_runs::ReadSave(folder);
    if (!json)
        return load;
    load.readable = true;
    load.carried = (*json)["PlayerSlotList"].size();
    for (const auto& entry : (*json)["CurrencySaveData"])
        if (entry["CurrencyType"] == 0)
            load.acorns = entry["Value"].get<float>();
    return load;
}

// Writes, through the game itself, a save of a player past the first room who stands in the
// furnace's area carrying three acorn pieces.
void WriteLoadedSave(const fs::path& folder) {
    banking_test::BankingGame game(folder);
    game.Start();
    banking_test::BankingGame::CompleteFirstRoomTutorial();
    SaveGameData& data = SaveGameController::Instance()->SaveGameData();
    data.PlayerPosition = {kFurnaceX, kFurnaceY, 0.0f};
    data.PlayerRoomPosition = RoomTypes::RoomType::Room1;
    data.PlayerSlotList.clear();
    for (int i = 0; i < kPieces; ++i) {
        Currency piece;
        piece.CurrencyType = CurrencyTypes::CurrencyType::AcornCurrency;
        piece.ItemType = CurrencyTypes::ItemType::MetalParts;
        piece.Value = kPieceValue;
        piece.Part = 1;
        data.PlayerSlotList.push_back(piece);
    }
    SaveGameController::Instance()->SaveGame(true);
    game.Stop();
    engine::DataFolder::SetPath({});
}

TEST(BankingCrash, AKillAtAnyMomentLeavesTheCargoOrItsValueInTheSave) {
    engine::TemporaryFolder work{"hoplin-banking-crash"};
    const fs::path prepared = work.Path() / "prepared";
    fs::create_directories(prepared);
    WriteLoadedSave(prepared);
    const SavedLoad before = ReadSavedLoad(prepared);
    ASSERT_TRUE(before.readable);
    ASSERT_EQ(before.carried, static_cast<std::size_t>(kPieces));
    ASSERT_FLOAT_EQ(before.acorns, 0.0f);

    // A run left to its end banks the whole cargo; its length sets the window of the kills.
    const fs::path whole = work.Path() / "whole";
    const auto runLength = killed_runs::RunToTheEnd(prepared, whole, kFrames);
    ASSERT_TRUE(runLength.has_value());
    const SavedLoad banked = ReadSavedLoad(whole);
    ASSERT_TRUE(banked.readable);
    ASSERT_EQ(banked.carried, 0u);
    ASSERT_FLOAT_EQ(banked.acorns, kPieces * kPieceValue);

    int killedWithCargo = 0;
    int killedBanked = 0;
    killed_runs::KillAtRandomMoments(
        prepared, work.Path(), kFrames, *runLength, killed_runs::KillCount(kDefaultKills), 20261230u,
        [&](int i, const fs::path& folder) {
            const SavedLoad left = ReadSavedLoad(folder);
            ASSERT_TRUE(left.readable) << "kill " << i;
            const bool cargoKept = left.carried == static_cast<std::size_t>(kPieces) && left.acorns == 0.0f;
            const bool valueKept = left.carried == 0 && left.acorns == kPieces * kPieceValue;
            EXPECT_TRUE(cargoKept || valueKept) << "kill " << i << ": " << left.carried << " pieces carried, "
                                                << left.acorns << " acorns banked";
            killedWithCargo += cargoKept ? 1 : 0;
            killedBanked += valueKept ? 1 : 0;
        });
    RecordProperty("killed_with_cargo", killedWithCargo);
    RecordProperty("killed_banked", killedBanked);
}

}  // namespace
