// The online services suite: initialisation, anonymous sign-in, cloud save and balances, in
// local and offline mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "ServicesFixture.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "platform/ServicePaths.h"

namespace platform::test {
namespace {

using OnlineSuite = ServicesFixture;

TEST_F(OnlineSuite, InitialisationNeedsAConnectionAndMayBeRetried) {
    GoOffline();
    const Task<> offline = services().core().Initialize();
    ASSERT_TRUE(StepUntilDone(offline));
    EXPECT_TRUE(offline.Failed());
    // A failure puts the state back to where it started instead of leaving it at Initializing, and
    // that is what makes another attempt possible.
    EXPECT_EQ(services().core().State(), ServicesState::Uninitialized);

    // Ends the faked loss of connection, so the next failure can come from the script alone.
    engine::Device::ClearFake();
    services().core().Script().initialize.Push(Outcome::Failure("scripted outage"));
    const Task<> scripted = services().core().Initialize();
    ASSERT_TRUE(StepUntilDone(scripted));
    EXPECT_EQ(scripted.Error().message, "scripted outage");

    const Task<> retried = services().core().Initialize();
    ASSERT_TRUE(StepUntilDone(retried));
    EXPECT_TRUE(retried.Succeeded());
    EXPECT_TRUE(services().core().IsInitialized());
    // Failed attempts count as calls too: one offline, one scripted and one that succeeded.
    EXPECT_EQ(services().core().Calls().Count("Initialize"), 3u);
}

TEST_F(OnlineSuite, ACallScriptedNeverToCompleteStaysPending) {
    services().core().Script().initialize.Push(Outcome::Never());
    const Task<> never = services().core().Initialize();
    StepSeconds(2.0f);
    EXPECT_FALSE(never.IsDone());
    // The state changes when the call is made and not when it is answered, so it stays at
    // Initializing for as long as the answer is missing.
    EXPECT_EQ(services().core().State(), ServicesState::Initializing);
}

TEST_F(OnlineSuite, ScriptedLatencyDecidesTheFrameOfTheAnswer) {
    // A success may carry a delay in seconds. After 0.45 s the answer of 0.5 s is still out, and
    // after 0.55 s it must be there.
    services().core().Script().initialize.Push(Outcome::Success(0.5));
    const Task<> task = services().core().Initialize();
    StepSeconds(0.45f);
    EXPECT_FALSE(task.IsDone());
    StepSeconds(0.1f);
    EXPECT_TRUE(task.Succeeded());
}

TEST_F(OnlineSuite, SignInNeedsInitialisationAndKeepsThePlayerIdAcrossRestarts) {
    // Called before initialisation, sign-in fails through its task and leaves no trace: no
    // signed-in state and an empty player id.
    const Task<> early = services().auth().SignInAnonymously();
    ASSERT_TRUE(StepUntilDone(early));
    EXPECT_TRUE(early.Failed());
    EXPECT_FALSE(services().auth().IsSignedIn());
    EXPECT_EQ(services().auth().PlayerId(), "");

    SignIn();
    const std::string id = services().auth().PlayerId();
    // The id has a fixed length of 32 characters. It is kept in a variable because the restart
    // below replaces the object it was read from.
    EXPECT_EQ(id.size(), 32u);

    RestartServices();
    EXPECT_FALSE(services().auth().IsSignedIn()) << "a run starts signed out";
    SignIn();
    // The signed-in state is lost at a restart but the id is not: the second sign-in finds the
    // stored account instead of making a new player.
    EXPECT_EQ(services().auth().PlayerId(), id);
}

TEST_F(OnlineSuite, CloudSaveOverwritesListsLoadsAndDeletesAcrossRestarts) {
    SignIn();
    CloudSave& cloud = services().cloudSave();
    const engine::Json upgrades = engine::Json::parse(R"([{"UpgradeType":"Speed","LevelType":"Level3"}])");
    // The list is built in full before the loop steps a frame, so all three saves are under way at
    // once. The two under FirebaseID must take effect in the order of their calls, which leaves
    // "def" as the stored value.
    for (const Task<>& task : {cloud.Save("PlayerUpgrade", upgrades), cloud.Save("FirebaseID", "abc"),
                               cloud.Save("FirebaseID", "def")})
        ASSERT_TRUE(StepUntilDone(task) && task.Succeeded()) << task.Error().message;

    RestartServices();
    SignIn();
    // Read through services() again, because the reference taken above belonged to the services
    // before the restart.
    const auto keys = services().cloudSave().ListKeys();
    ASSERT_TRUE(StepUntilDone(keys));
    // Keys come in the order in which they were first saved, not sorted, and the key that was
    // saved twice is listed once.
    EXPECT_EQ(keys.Value(), (std::vector<std::string>{"PlayerUpgrade", "FirebaseID"}));
    const auto loaded = services().cloudSave().Load("FirebaseID");
    ASSERT_TRUE(StepUntilDone(loaded));
    EXPECT_EQ(loaded.Value(), engine::Json("def"));

    const Task<> removed = services().cloudSave().Delete("FirebaseID");
    ASSERT_TRUE(StepUntilDone(removed) && removed.Succeeded());
    const auto gone = services().cloudSave().Load("FirebaseID");
    ASSERT_TRUE(StepUntilDone(gone));
    EXPECT_TRUE(gone.Succeeded());
    // A missing key is no error: the load succeeds and gives an empty optional, so callers have to
    // check for a value before using it.
    EXPECT_FALSE(gone.Value().has_value());
}

TEST_F(OnlineSuite, CloudSaveReportsItsThreeErrorKinds) {
    // Made before the sign-in. It must fail for that reason even though the player is signed in by
    // the time the result is read.
    const Task<> signedOut = services().cloudSave().Save("Key", 1);
    SignIn();
    CloudSave& cloud = services().cloudSave();
    const Task<> emptyKey = cloud.Save("", 1);
    const Task<> badKey = cloud.Save("has space", 1);
    // 256 characters are too many for a key. Like the empty key and the one with a space, it is a
    // validation error.
    const Task<> longKey = cloud.Save(std::string(256, 'k'), 1);
    // Pushed after the calls with bad keys, right before the save it is meant for. The key there
    // is valid, so the error kind can only come from the script.
    cloud.Script().save.Push(Outcome::Failure("too many writes", ServiceErrorKind::RateLimit));
    const Task<> limited = cloud.Save("Key", 1);
    for (const Task<>* task : {&signedOut, &emptyKey, &badKey, &longKey, &limited})
        ASSERT_TRUE(StepUntilDone(*task));
    EXPECT_EQ(signedOut.Error().kind, ServiceErrorKind::Other);
    EXPECT_EQ(emptyKey.Error().kind, ServiceErrorKind::Validation);
    EXPECT_EQ(badKey.Error().kind, ServiceErrorKind::Validation);
    EXPECT_EQ(longKey.Error().kind, ServiceErrorKind::Validation);
    EXPECT_EQ(limited.Error().kind, ServiceErrorKind::RateLimit);

    GoOffline();
    const Task<> offline = cloud.Save("Key", 1);
    ASSERT_TRUE(StepUntilDone(offline));
    EXPECT_EQ(offline.Error().kind, ServiceErrorKind::Other);
    // Refused saves are counted as well: signed out, three bad keys, the scripted limit and
    // offline make six.
    EXPECT_EQ(cloud.Calls().Count("Save"), 6u);
}

TEST_F(OnlineSuite, BalancesChangePerCurrencyAndSurviveARestart) {
    SignIn();
    CurrencyBalances& balances = services().balances();
    // All five changes are requested before a frame is stepped and take effect in call order:
    // ACORN goes from 1234 to 1240. Taking 3 from a CHEESE balance of 2 would go below zero, so it
    // is refused.
    const auto set = balances.SetBalance("ACORN", 1234);
    const auto raised = balances.IncrementBalance("ACORN", 6);
    const auto other = balances.SetBalance("CHEESE", 2);
    const auto tooFar = balances.DecrementBalance("CHEESE", 3);
    const auto badId = balances.SetBalance("no spaces", 1);
    for (const auto* task : {&set, &raised, &other, &tooFar, &badId})
        ASSERT_TRUE(StepUntilDone(*task));
    EXPECT_EQ(set.Value(), 1234);
    EXPECT_EQ(raised.Value(), 1240);
    EXPECT_EQ(tooFar.Error().kind, ServiceErrorKind::Validation);
    EXPECT_EQ(badId.Error().kind, ServiceErrorKind::Validation);

    RestartServices();
    SignIn();
    const auto acorns = services().balances().GetBalance("ACORN");
    // Taking exactly 2 succeeds and leaves 0, which also shows that the refused decrement before
    // the restart had not changed the balance.
    const auto cheese = services().balances().DecrementBalance("CHEESE", 2);
    const auto never = services().balances().GetBalance("NEVER_SET");
    for (const auto* task : {&acorns, &cheese, &never})
        ASSERT_TRUE(StepUntilDone(*task));
    EXPECT_EQ(acorns.Value(), 1240);
    EXPECT_EQ(cheese.Value(), 0);
    // A currency that was never set reads as 0, not as an error.
    EXPECT_EQ(never.Value(), 0);
}

TEST_F(OnlineSuite, ACorruptStateFileIsMovedAsideNotOverwritten) {
    ASSERT_TRUE(engine::WriteTextFile(ServicePaths::CloudSave(), "{ not json"));
    // The restart makes new services meet the damaged file. Signing in and saving must then work
    // as if no file had been there.
    RestartServices();
    SignIn();
    const Task<> saved = services().cloudSave().Save("Key", 1);
    ASSERT_TRUE(StepUntilDone(saved) && saved.Succeeded());
    std::string aside;
    // The old bytes are found under the same name with .corrupt added, so the save above did not
    // destroy what the player had.
    ASSERT_TRUE(engine::ReadTextFile(ServicePaths::Folder() / "cloud_save.json.corrupt", aside));
    EXPECT_EQ(aside, "{ not json");
}

}  // namespace
}  // namespace platform::test
