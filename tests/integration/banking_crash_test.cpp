// A kill -9 at any moment around a banking never loses the banked value: the real executable
// starts beside the furnace with a full cargo and is killed at random moments while it loads,
// unloads, waits and writes; every save file it leaves holds either the cargo or its value.
// HOPLIN_BANKING_KILLS sets the number of kills (a few dozen by default).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/reflect/JsonText.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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
    std::string text;
    if (!engine::ReadTextFile(folder / SaveGameController::kFileName, text))
        return load;
    std::string error;
    const auto json = engine::ParseJsonText(text, &error);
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

pid_t StartGame(const fs::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string dataDir = folder.string();
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execl(HOPLIN_EXECUTABLE, HOPLIN_EXECUTABLE, "--headless", "--frames", kFrames, "--seed", "1",
              "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

int KillCount() {
    const char* text = std::getenv("HOPLIN_BANKING_KILLS");
    const int kills = text ? std::atoi(text) : kDefaultKills;
    return kills > 0 ? kills : kDefaultKills;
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
    fs::copy(prepared, whole, fs::copy_options::recursive);
    const auto started = Clock::now();
    const pid_t full = StartGame(whole);
    ASSERT_GT(full, 0);
    int status = 0;
    ASSERT_EQ(waitpid(full, &status, 0), full);
    const auto runLength = Clock::now() - started;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const SavedLoad banked = ReadSavedLoad(whole);
    ASSERT_TRUE(banked.readable);
    ASSERT_EQ(banked.carried, 0u);
    ASSERT_FLOAT_EQ(banked.acorns, kPieces * kPieceValue);

    std::mt19937 random(20261230u);
    std::uniform_real_distribution<double> moment(0.05, 1.0);
    const int kills = KillCount();
    int killedWithCargo = 0;
    int killedBanked = 0;
    for (int i = 0; i < kills; ++i) {
        const fs::path folder = work.Path() / ("kill" + std::to_string(i));
        fs::copy(prepared, folder, fs::copy_options::recursive);
        const pid_t pid = StartGame(folder);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(runLength * moment(random)));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        const SavedLoad left = ReadSavedLoad(folder);
        ASSERT_TRUE(left.readable) << "kill " << i;
        const bool cargoKept = left.carried == static_cast<std::size_t>(kPieces) && left.acorns == 0.0f;
        const bool valueKept = left.carried == 0 && left.acorns == kPieces * kPieceValue;
        EXPECT_TRUE(cargoKept || valueKept)
            << "kill " << i << ": " << left.carried << " pieces carried, " << left.acorns << " acorns banked";
        killedWithCargo += cargoKept ? 1 : 0;
        killedBanked += valueKept ? 1 : 0;
        fs::remove_all(folder);
    }
    RecordProperty("killed_with_cargo", killedWithCargo);
    RecordProperty("killed_banked", killedBanked);
}

}  // namespace
