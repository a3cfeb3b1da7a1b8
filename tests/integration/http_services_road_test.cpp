// The game with real HTTP requests (`--services http`) against a small server the test starts on
// 127.0.0.1: the remote configuration comes from it and the data in play follows; a server that
// answers garbage, answers late, or is not there at all leaves the game playing on its built-in
// data.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/SceneManager.h"
#include "engine/reflect/Json.h"
#include "engine/runtime/Application.h"
#include "engine/util/TemporaryFolder.h"
#include "foundation/assets/AssetController.h"
#include "foundation/assets/BuiltInContent.h"
#include "foundation/data/RemoteSheetTexts.h"
#include "platform/Services.h"
#include "support/LoopbackServer.h"
#include "support/ScenarioGame.h"

namespace {

using engine::test::ScenarioGame;
using platform::test::LoopbackServer;

std::string RemoteValues(const std::string& version) {
    engine::Json values = engine::Json::object();
    values["ConfigVersion"] = version;
    const RemoteSheetTexts sheets = BuiltInContent::ReadSheets();
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources())
        values[source.remoteKey] = sheets.*source.text;
    return values.dump();
}

class HttpServicesRoad : public ::testing::Test {
protected:
    HttpServicesRoad() : folder_("hoplin-http-services"), game_(folder_.Path()) {}
    void TearDown() override { game_.Close(); }

    void PlayAgainst(const std::string& remoteConfigUrl) {
        platform::ServiceSettings settings;
        settings.services = "http";
        settings.remoteConfigUrl = remoteConfigUrl;
        game_.SetServiceSettings(settings);
        game_.Open();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        // Real requests take real time: the frames do too, as on a device, so an answer half a
        // second late arrives some thirty frames later rather than after the whole start-up.
        for (int frame = 0; frame < ScenarioGame::kLoadingFrameLimit && !ScenarioGame::Playing(); ++frame) {
            game_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(ScenarioGame::Playing()) << game_.StatusLine();
        game_.StepSeconds(1.0f);
    }

    engine::TemporaryFolder folder_;
    ScenarioGame game_;
};

TEST_F(HttpServicesRoad, TheConfigurationOfTheServerIsTheDataInPlay) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{200, RemoteValues("7")}; });
    ASSERT_TRUE(server.IsListening());
    PlayAgainst(server.Url("/remote_config.json"));
    EXPECT_EQ(game_.StatusField("config"), "7:live") << game_.StatusLine();
    EXPECT_EQ(game_.StatusField("state"), "GamePlaying");
    EXPECT_FALSE(server.Targets().empty());
}

TEST_F(HttpServicesRoad, GarbageALateAnswerOrNoServerLeaveTheGamePlayingOnItsBuiltInData) {
    LoopbackServer garbage([](const std::string&) { return LoopbackServer::Reply{200, "<html>not json"}; });
    LoopbackServer late([](const std::string&) {
        LoopbackServer::Reply reply{200, "{\"ConfigVersion\": \"default\"}"};
        reply.delaySeconds = 0.5;
        return reply;
    });
    for (const std::string& url : {garbage.Url("/remote_config.json"), late.Url("/remote_config.json"),
                                   std::string("http://127.0.0.1:9/remote_config.json")}) {
        SCOPED_TRACE(url);
        PlayAgainst(url);
        EXPECT_EQ(game_.StatusField("config"), "default:builtin") << game_.StatusLine();
        EXPECT_EQ(game_.StatusField("state"), "GamePlaying");
        game_.Close();
    }
}

}  // namespace
