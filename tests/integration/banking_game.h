#pragma once

// The real game from the start scene, headless, in a data folder of the test's choosing: what
// the banking tests start, restart and read through the status line (over the shared driver,
// support/ScenarioGame.h).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "foundation/save/SaveGameController.h"
#include "support/ScenarioGame.h"
#include "world/rooms/RoomController.h"

namespace banking_test {

class BankingGame {
public:
    static constexpr float kFrameSeconds = engine::test::ScenarioGame::kFrameSeconds;
    static constexpr int kFrameLimit = engine::test::ScenarioGame::kLoadingFrameLimit;

    // The calendar moves with the frames, so what lasts real minutes (buffs, lab jobs) lasts the
    // same play on a slow machine as on a fast one.
    explicit BankingGame(std::filesystem::path folder) : folder_(folder), game_(std::move(folder)) {
        game_.SetCalendarFollowsFrames(true);
    }
    // A game drawn on a headless screen of this size, in pixels, whose frames can be read back.
    BankingGame(std::filesystem::path folder, int screenWidth, int screenHeight)
        : folder_(folder),
          game_(std::move(folder), engine::test::ScenarioGame::Screen{screenWidth, screenHeight}) {
        game_.SetCalendarFollowsFrames(true);
    }
    ~BankingGame() { Stop(); }
    BankingGame(const BankingGame&) = delete;
    BankingGame& operator=(const BankingGame&) = delete;

    // A developer build (--dev) from the next start on.
    void SetDeveloperBuild(bool on) { game_.SetDeveloperBuild(on); }

    // Runs the loading scene until the world plays, then half a second more.
    void Start() {
        ASSERT_TRUE(game_.StartFromLoadingScene()) << (game_.IsOpen() ? game_.StatusLine() : "");
        Step(30);
    }

    // Quits as the application would (pending saves are written), then forgets everything.
    void Stop() { game_.Close(); }

    void Restart() {
        Stop();
        Start();
    }

    void Step(int frames) { game_.Step(frames); }
    engine::test::ScenarioGame& Game() { return game_; }

    std::string StatusLine() const { return game_.StatusLine(); }
    std::string StatusField(const std::string& key) const { return game_.StatusField(key); }

    // What the game itself stores once the first room's tutorial ends, written as a forced save.
    static void CompleteFirstRoomTutorial() {
        RoomController* rooms = RoomController::Instance();
        ASSERT_NE(rooms, nullptr);
        rooms->Tutorial().SetTutorialDone();
        rooms->UnlockRoom(RoomTypes::RoomType::Room1, false);
        SaveGameController::Instance()->SaveGame(true);
    }

    // The acorns the save file on disk holds, and its carried pieces.
    void ReadSaveFile(float& acorns, std::size_t& carried) const {
        acorns = 0.0f;
        carried = 0;
        std::string text;
        ASSERT_TRUE(engine::ReadTextFile(folder_ / SaveGameController::kFileName, text));
        std::string error;
        const auto json = engine::ParseJsonText(text, &error);
        ASSERT_TRUE(json.has_value()) << error;
        for (const auto& entry : (*json)["CurrencySaveData"])
            if (entry["CurrencyType"] == 0)
                acorns = entry["Value"].get<float>();
        carried = (*json)["PlayerSlotList"].size();
    }

private:
    std::filesystem::path folder_;
    engine::test::ScenarioGame game_;
};

}  // namespace banking_test
