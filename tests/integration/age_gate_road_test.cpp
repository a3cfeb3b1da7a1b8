// The age gate of a new game, answered by taps: it comes before anything else, nothing that
// identifies the player (a user, install or advertising id) is made, stored or written to the log
// before the answer, and none at all for a child or after a refusal; the answer is stored at once,
// so a restart does not ask again. With HOPLIN_SCREENSHOT_DIR set the gate is kept as a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/util/Log.h"
#include "engine/util/TemporaryFolder.h"
#include "integration/hud_checks.h"
#include "support/ScenarioGame.h"

namespace {

using engine::test::ScenarioGame;

// The ids the game and its services make are 32 hexadecimal digits; digests are longer.
const std::regex kIdentifier("(^|[^0-9a-fA-F])[0-9a-fA-F]{32}([^0-9a-fA-F]|$)");

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AgeGateRoad : public ::testing::Test {
protected:
    AgeGateRoad() : folder_("hoplin-age-gate"), game_(folder_.Path(), ScenarioGame::Screen{540, 960}) {}

    void SetUp() override {
        listener_ = engine::Log::AddCallback(
            [this](std::string_view text, std::string_view, engine::LogType) { lines_.emplace_back(text); });
    }
    void TearDown() override {
        game_.Close();
        engine::Log::RemoveCallback(listener_);
    }

    // A fresh folder through the loading scene, up to the gate, which waits for taps.
    void StartToTheGate() {
        game_.SetAnswersAgeGate(false);
        game_.Open();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        for (int frame = 0; frame < ScenarioGame::kLoadingFrameLimit && !ScenarioGame::AgeGateShown();
             ++frame)
            game_.Step();
        ASSERT_TRUE(ScenarioGame::AgeGateShown()) << game_.StatusLine();
    }

    // Every file of the data folder and every line logged so far that holds an id.
    std::vector<std::string> Identifiers() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
            if (entry.is_regular_file() && std::regex_search(ReadFile(entry.path()), kIdentifier))
                found.push_back("file " + entry.path().lexically_relative(folder_.Path()).string());
        }
        for (const std::string& line : lines_) {
            if (std::regex_search(line, kIdentifier))
                found.push_back("log: " + line);
        }
        return found;
    }

    engine::TemporaryFolder folder_;
    ScenarioGame game_;
    std::vector<std::string> lines_;
    int listener_ = 0;
};

TEST_F(AgeGateRoad, AFreshFolderMeetsTheGateFirstAndAChildNeverGetsAnIdentifier) {
    StartToTheGate();
    hud_checks::KeepScreenshot("age_gate");
    EXPECT_EQ(game_.StatusField("panel"), "Privacy");
    EXPECT_EQ(game_.StatusField("privacy"), "unset");
    EXPECT_EQ(game_.StatusField("state"), "GameNotPlaying") << "the game waits for the answer";
    EXPECT_EQ(Identifiers(), std::vector<std::string>{});

    // Submit stays closed until month, year and the personal-data choice are given.
    ASSERT_TRUE(game_.TapObject("privacy_submit"));
    EXPECT_TRUE(ScenarioGame::AgeGateShown());

    ASSERT_TRUE(game_.AnswerAgeGate(4, 5, "privacy_allow"));  // five years old
    EXPECT_FALSE(ScenarioGame::AgeGateShown());
    EXPECT_EQ(game_.StatusField("privacy"), "under13:allowed");
    EXPECT_EQ(game_.StatusField("state"), "GamePlaying") << game_.StatusLine();
    EXPECT_EQ(game_.StatusField("panel"), "Tutorial") << "the new player's help follows the answer";
    game_.StepSeconds(5.0f);
    EXPECT_EQ(Identifiers(), std::vector<std::string>{});

    // Quitting during the first room's tutorial keeps the answer.
    game_.Close();
    ASSERT_TRUE(game_.StartFromLoadingScene()) << game_.StatusLine();
    EXPECT_FALSE(ScenarioGame::AgeGateShown());
    EXPECT_EQ(game_.StatusField("privacy"), "under13:allowed");
    EXPECT_EQ(Identifiers(), std::vector<std::string>{});
}

TEST_F(AgeGateRoad, ARefusalOfPersonalDataKeepsEveryIdentifierAway) {
    StartToTheGate();
    ASSERT_TRUE(game_.AnswerAgeGate(4, 30, "privacy_refuse"));
    EXPECT_EQ(game_.StatusField("privacy"), "13plus:refused");
    game_.StepSeconds(5.0f);
    EXPECT_EQ(Identifiers(), std::vector<std::string>{});
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "services" / "account.json"));
}

TEST_F(AgeGateRoad, AnAdultWhoAllowsIsSignedInAfterTheAnswerAndTheIdIsNeverLogged) {
    StartToTheGate();
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "services" / "account.json"));
    // Seventy years back lies below the rows the open year list shows: the finger drags it up.
    ASSERT_TRUE(game_.AnswerAgeGate(4, 70, "privacy_allow"));
    EXPECT_EQ(game_.StatusField("privacy"), "13plus:allowed");
    game_.StepSeconds(2.0f);
    const std::filesystem::path account = folder_.Path() / "services" / "account.json";
    ASSERT_TRUE(std::filesystem::exists(account));
    EXPECT_TRUE(std::regex_search(ReadFile(account), kIdentifier));
    for (const std::string& line : lines_)
        EXPECT_FALSE(std::regex_search(line, kIdentifier)) << line;
}

}  // namespace
