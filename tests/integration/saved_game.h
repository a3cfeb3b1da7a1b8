#pragma once

// A first run of the real game whose save file has the first room's tutorial done and the
// character at a chosen place, so a second run starts right there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/support/HeadlessGame.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Application.h"
#include "engine/util/DataFolder.h"
#include "foundation/save/SaveGameController.h"
#include "world/data/RoomTypes.h"

namespace saved_game {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Through the loading scene into the game, then a second more.
inline void StepUntilGame(bench::HeadlessGame& game) {
    for (int frame = 0; frame < 60 * 20 && engine::SceneManager::ActiveSceneName() != "Game"; ++frame)
        game.Step();
    for (int frame = 0; frame < 60; ++frame)
        game.Step();
}

// The save file's text.
inline std::string SaveWithTheTutorialDone(engine::Vector3 position, RoomTypes::RoomType room) {
    bench::HeadlessGame game;
    EXPECT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
    StepUntilGame(game);
    SaveGameController* save = SaveGameController::Instance();
    EXPECT_NE(save, nullptr);
    if (!save)
        return {};
    TutorialSaveData done;
    done.TutorialCompleted = true;
    save->SaveGameData().WorldData.SaveTutorialData(RoomTypes::RoomType::Room0, done);
    save->SaveGameData().PlayerPosition = position;
    save->SaveGameData().PlayerRoomPosition = room;
    EXPECT_TRUE(save->WriteGameToFile());
    return ReadFile(engine::DataFolder::Path() / SaveGameController::kFileName);
}

// Puts the saved text in the running game's data folder before its loading scene starts.
inline void WriteSave(const std::string& saved) {
    std::ofstream out(engine::DataFolder::Path() / SaveGameController::kFileName, std::ios::binary);
    out << saved;
}

}  // namespace saved_game
