// Remote configuration in local and offline mode: the bundled values, the tester's override,
// the cache of earlier runs and the fetch-completed notification.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/util/Files.h"
#include "platform/ServicePaths.h"

namespace platform::test {
namespace {

class RemoteConfigLocal : public ServicesFixture {
protected:
    // Gives back the finished task whether the fetch succeeded or failed, as it checks only that
    // an answer came. Callers test Succeeded or Failed.
    Task<FetchResponse> Fetch() {
        const Task<FetchResponse> task = services().remoteConfig().FetchConfigs();
        EXPECT_TRUE(StepUntilDone(task));
        return task;
    }
    // The override is read at each fetch, so writing it takes effect with the next Fetch and needs
    // no restart. A failed write ends just this helper, since a fatal check returns from the
    // function it stands in.
    static void WriteSource(const std::string& json) {
        ASSERT_TRUE(engine::WriteTextFile(ServicePaths::RemoteSource(), json));
    }
};

TEST_F(RemoteConfigLocal, BeforeAnyFetchEveryReadGivesTheDefault) {
    const RemoteConfig& config = services().remoteConfig();
    EXPECT_EQ(config.Origin(), ConfigOrigin::Default);
    EXPECT_EQ(config.GetString("ConfigVersion", "default"), "default");
    // The same key is read with another default to show that the first default was handed back and
    // not stored.
    EXPECT_EQ(config.GetString("ConfigVersion", "fallback"), "fallback");
    EXPECT_FALSE(config.HasKey("ConfigVersion"));
}

TEST_F(RemoteConfigLocal, FetchReadsTheBundledValues) {
    SignIn();
    EXPECT_TRUE(Fetch().Succeeded());
    EXPECT_EQ(services().remoteConfig().Origin(), ConfigOrigin::Remote);
    // The bundled value is itself the text "default", so the read passes "x" to tell a fetched
    // value from a missing one.
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion", "x"), "default");
}

TEST_F(RemoteConfigLocal, TheOverrideReplacesTheBundledValuesAndEmptyDiffersFromAbsent) {
    // One value of each sort: text, empty text, number, truth value and null. Empty text counts as
    // set, so it hides the caller's default, while null counts as not there.
    WriteSource(R"({"ConfigVersion": "7", "FarmCSVString": "", "Interval": 30, "Flag": true, "Gone": null})");
    SignIn();
    ASSERT_TRUE(Fetch().Succeeded());
    const RemoteConfig& config = services().remoteConfig();
    EXPECT_EQ(config.GetString("ConfigVersion", "default"), "7");
    EXPECT_TRUE(config.HasKey("FarmCSVString"));
    EXPECT_EQ(config.GetString("FarmCSVString", "absent"), "");
    EXPECT_FALSE(config.HasKey("EnemyPackCSVString"));
    EXPECT_EQ(config.GetString("EnemyPackCSVString", "absent"), "absent");
    EXPECT_FALSE(config.HasKey("Gone")) << "null reads as absent";
    // Reads convert between types: the number 30 gives the text "30", and the text "7" gives the
    // number 7.
    EXPECT_EQ(config.GetString("Interval"), "30");
    EXPECT_EQ(config.GetLong("Interval", 0), 30);
    EXPECT_EQ(config.GetLong("ConfigVersion", 0), 7);
    EXPECT_TRUE(config.GetBool("Flag", false));
    // The keys come in the order of the file, and the null member is left out.
    EXPECT_EQ(config.Keys(),
              (std::vector<std::string>{"ConfigVersion", "FarmCSVString", "Interval", "Flag"}));
}

TEST_F(RemoteConfigLocal, FetchCompletedIsRaisedAfterEveryFetchWithItsStatus) {
    std::vector<FetchResponse> responses;
    // The handler stores into a local list by reference, so the list must live as long as fetches
    // can complete.
    services().remoteConfig().FetchCompleted.Add([&](const FetchResponse& r) { responses.push_back(r); });
    EXPECT_TRUE(Fetch().Failed()) << "not initialised";
    SignIn();
    EXPECT_TRUE(Fetch().Succeeded());
    services().remoteConfig().Script().fetch.Push(Outcome::Failure("scripted"));
    EXPECT_TRUE(Fetch().Failed());
    // Stops the test if a notification is missing, because the lines below index the list.
    ASSERT_EQ(responses.size(), 3u);
    EXPECT_EQ(responses[0].status, FetchStatus::Failed);
    EXPECT_EQ(responses[1].status, FetchStatus::Success);
    EXPECT_EQ(responses[2].status, FetchStatus::Failed);
    EXPECT_EQ(responses[2].error, "scripted");
    // A failed fetch reports where the current values come from, not where the failed ones would
    // have come from. The second fetch had succeeded, so the origin is still Remote.
    EXPECT_EQ(responses[2].origin, ConfigOrigin::Remote) << "the values of the earlier fetch stay";
}

TEST_F(RemoteConfigLocal, AKeptValueIsCachedForLaterRunsAndReadableOffline) {
    WriteSource(R"({"ConfigVersion": "7", "MissionDataJSONString": "[1,2]"})");
    SignIn();
    ASSERT_TRUE(Fetch().Succeeded());
    // Fetching alone does not write the cache. This call stores the current values, and without it
    // the next run would have nothing to fall back on.
    services().remoteConfig().KeepForLaterRuns();

    settings().services = "offline";
    RestartServices();
    EXPECT_FALSE(services().remoteConfig().CheckForInternetConnection());
    // The cached values are there straight after the start, before a fetch or a sign-in, and their
    // origin tells them apart from fetched ones.
    EXPECT_EQ(services().remoteConfig().Origin(), ConfigOrigin::Cached);
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion", "default"), "7");
    const Task<FetchResponse> offline = Fetch();
    EXPECT_TRUE(offline.Failed());
    // The failed fetch leaves the cached values in place, so they can still be read afterwards.
    EXPECT_EQ(services().remoteConfig().GetString("MissionDataJSONString"), "[1,2]");
}

TEST_F(RemoteConfigLocal, FetchedValuesThatAreNotKeptNeverReachTheCache) {
    WriteSource(R"({"ConfigVersion": "7"})");
    SignIn();
    ASSERT_TRUE(Fetch().Succeeded());
    services().remoteConfig().KeepForLaterRuns();
    // The second fetch changes the values of this run from 7 to 8 but is not followed by
    // KeepForLaterRuns, so the cache goes on holding 7.
    WriteSource(R"({"ConfigVersion": "8"})");
    ASSERT_TRUE(Fetch().Succeeded());
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion"), "8") << "read in this run";

    RestartServices();
    EXPECT_EQ(services().remoteConfig().Origin(), ConfigOrigin::Cached);
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion"), "7") << "the last kept values";
}

TEST_F(RemoteConfigLocal, AMalformedOverrideFailsTheFetchAndKeepsTheValues) {
    SignIn();
    ASSERT_TRUE(Fetch().Succeeded());
    // Valid JSON, but a list where an object is needed, so the fetch fails as a whole and the
    // values fetched before it stay in use.
    WriteSource("[1, 2]");
    const Task<FetchResponse> failed = Fetch();
    EXPECT_TRUE(failed.Failed());
    // The message has to name the file, so that a tester can see which one to correct.
    EXPECT_NE(failed.Error().message.find("remote_source.json"), std::string::npos) << failed.Error().message;
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion", "x"), "default");
    // Damaged files of the services themselves are moved aside, but this one is written by hand
    // and stays where it is.
    EXPECT_TRUE(engine::FileExists(ServicePaths::RemoteSource())) << "the tester's file is never touched";
}

}  // namespace
}  // namespace platform::test
