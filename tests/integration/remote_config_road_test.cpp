// The remote configuration seen from the running game: a new data version published while the
// player plays (the tester's file route, services/remote_source.json, changed during the run) is
// offered for reload at the next live update and applied after yes; declined, the next start
// offline plays on the data it had, which is not taken for a tampered save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/reflect/Json.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Files.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/data/RemoteSheetTexts.h"
#include "foundation/save/SaveGameController.h"
#include "integration/banking_game.h"
#include "integration/thumb_steering.h"
#include "platform/ServicePaths.h"

namespace {

using banking_test::BankingGame;
using banking_test::ThumbSteering;

// The built-in sheets published as remote values of a version, with the cargo label renamed.
std::string RemoteValues(const std::string& version, const std::string& cargoLabel) {
    engine::Json values = engine::Json::object();
    values["ConfigVersion"] = version;
    const RemoteSheetTexts sheets = BuiltInContent::ReadSheets();
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources())
        values[source.remoteKey] = sheets.*source.text;
    std::string language = values["LanguageCSVString"].get<std::string>();
    const std::string row = "5,text5,,Cargo,";
    language.replace(language.find(row), row.size(), "5,text5,," + cargoLabel + ",");
    values["LanguageCSVString"] = language;
    return values.dump();
}

class RemoteConfigRoad : public ::testing::Test {
protected:
    RemoteConfigRoad() : folder_("hoplin-remote-config"), game_(folder_.Path(), 540, 960), thumb_(game_) {}
    void TearDown() override {
        game_.Stop();
        engine::Device::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    void Publish(const std::string& values) {
        std::filesystem::create_directories(folder_.Path() / "services");
        ASSERT_TRUE(
            engine::WriteTextFile((folder_.Path() / "services" / "remote_source.json").string(), values));
    }

    // A player past the first room, so the how-to-play panel does not hold the game's clock.
    void StartPastTheFirstRoom() {
        game_.Start();
        BankingGame::CompleteFirstRoomTutorial();
        game_.Restart();
    }

    // The live update looks every thirty seconds of play.
    void PlayUntilTheNextLiveUpdate() { game_.Step(60 * 32); }

    engine::TemporaryFolder folder_;
    BankingGame game_;
    ThumbSteering thumb_;
};

TEST_F(RemoteConfigRoad, ANewVersionWhilePlayingIsOfferedAndAppliedAfterYes) {
    StartPastTheFirstRoom();
    EXPECT_EQ(game_.StatusField("config"), "default:builtin") << game_.StatusLine();

    Publish(RemoteValues("7", "Freight"));
    PlayUntilTheNextLiveUpdate();
    ASSERT_EQ(game_.StatusField("panel"), "Confirm") << game_.StatusLine();
    EXPECT_EQ(game_.StatusField("data"), "builtin") << "nothing changes before the answer";

    thumb_.PressOn("confirm_yes", 2);
    game_.Step(60 * 6);  // the reload through the loading scene
    EXPECT_EQ(game_.StatusField("scene"), "Game") << game_.StatusLine();
    EXPECT_EQ(game_.StatusField("config"), "7:live") << game_.StatusLine();
    ASSERT_NE(AssetController::Instance(), nullptr);
    EXPECT_EQ(AssetController::Instance()->HoplinGameDataAsset.GetText(5), "Freight");
}

TEST_F(RemoteConfigRoad, ADeclinedUpdateAndAnOfflineStartPlayOnTheDataInUse) {
    Publish(RemoteValues("7", "Freight"));
    StartPastTheFirstRoom();
    EXPECT_EQ(game_.StatusField("config"), "7:live") << game_.StatusLine();

    Publish(RemoteValues("8", "Haul"));
    PlayUntilTheNextLiveUpdate();
    ASSERT_EQ(game_.StatusField("panel"), "Confirm") << game_.StatusLine();
    thumb_.PressOn("confirm_close", 2);
    EXPECT_EQ(game_.StatusField("panel"), "Game") << game_.StatusLine();
    game_.Step(60);
    game_.Stop();

    game_.Game().SetServicesMode("offline");
    game_.Start();
    EXPECT_EQ(game_.StatusField("config"), "7:cached") << game_.StatusLine();
    EXPECT_EQ(AssetController::Instance()->HoplinGameDataAsset.GetText(5), "Freight");
    EXPECT_FALSE(SaveGameController::Instance()->Hacked()) << "the data in use is the data last accepted";
}

}  // namespace
