// The online services in the running game, from the loading scene, by scripted input: the events
// that real play records in the analytics stand-in, the rewarded ad of a watch-an-ad answer with
// the audio silenced while it shows, a pop-up offer on its clock, and in http mode the house
// banner's feed and the install ping against a server on this machine.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/HeadlessGame.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/ui/RectScreen.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Files.h"
#include "foundation/loading/LoadSceneController.h"
#include "foundation/save/ApplicationVersion.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameController.h"
#include "integration/first_room_road.h"
#include "platform/LocalAds.h"
#include "platform/LocalAnalytics.h"
#include "platform/Services.h"
#include "player/PlayerController.h"
#include "services/Ads/AdController.h"
#include "services/UIPrivacyController.h"
#include "support/LoopbackServer.h"
#include "world/WorldController.h"
#include "world/rooms/RoomController.h"

namespace {

// Each step advances the game by a fixed 1/60 s whatever the real time taken, so limits written as
// seconds times 60 count game time.
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr int kFrameLimit = 60 * 60;

using platform::AnalyticsValue;

// Returns a snapshot: events recorded later don't appear in it, so tests call this again after
// further play.
std::vector<platform::RecordedEvent> RecordedEvents() {
    return platform::Services::Get().localAnalytics()->Events();
}

// Searches from the newest event back and gives null when none has the name. The pointer points
// into the caller's vector, so that vector must be a named local that outlives it; passing the
// result of RecordedEvents() directly would leave it dangling.
const platform::RecordedEvent* LastEvent(const std::vector<platform::RecordedEvent>& events,
                                         const std::string& name) {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

// A missing parameter yields a string, so a comparison fails and prints "<missing>". Reading it
// with std::get<double> throws instead.
AnalyticsValue ValueOf(const platform::RecordedEvent& event, const std::string& name) {
    for (const platform::AnalyticsParameter& parameter : event.parameters)
        if (parameter.name == name)
            return parameter.value;
    return std::string("<missing>");
}

float MusicDecibels() {
    float decibels = 0.0f;
    engine::AudioMixer::Main().GetFloat(engine::AudioMixer::kMusicVolume, decibels);
    return decibels;
}

// --- From a fresh folder: the first banking and the first level ------------------------------

class ServicesFreshRoad : public banking_test::FreshGameTest {
protected:
    ServicesFreshRoad() : FreshGameTest("hoplin-services-road") {}
};

TEST_F(ServicesFreshRoad, TheFirstBankingIsRecordedWithItsCurrencyAmountAndRoom) {
    // The steps build on each other: the zapper is fitted first, the hunt then fills the bucket,
    // and the furnace banks what it holds. The events are read only once the status line says the
    // tutorial is done, at most 300 frames later.
    road_.FitZapperAtTheDevice();
    road_.HuntGuardsUntilTheBucketIsFull();
    road_.WalkToTheFurnace();
    ASSERT_TRUE(road_.StepUntil("tutorial", "done", 5 * kFramesPerSecond)) << Status();

    const auto events = RecordedEvents();
    const platform::RecordedEvent* banked = LastEvent(events, "player_collected_currency");
    ASSERT_NE(banked, nullptr) << Status();
    EXPECT_EQ(ValueOf(*banked, "currency_type"), AnalyticsValue(std::string("acorncurrency")));
    // The amount must have been recorded as a double; std::get throws for an integer even when the
    // number is right.
    EXPECT_GT(std::get<double>(ValueOf(*banked, "currency_amount")), 0.0);
    EXPECT_EQ(ValueOf(*banked, "room"), AnalyticsValue(std::string("room0")));
    EXPECT_NE(LastEvent(events, "game_launched"), nullptr);
    EXPECT_EQ(banked->userId, SaveGameController::Instance()->SaveGameData().UserID)
        << "a player of 13 or more";
    EXPECT_NE(Field("events"), "0");

    // Experience comes with the fallen guards; a level gained reports its number.
    PlayerController::Instance()->AddExperience(1000);
    Step(2);
    // A fresh snapshot is needed, as the one in events was taken before the experience was added.
    const auto later = RecordedEvents();
    const platform::RecordedEvent* level = LastEvent(later, "player_level_up");
    ASSERT_NE(level, nullptr) << Status();
    // The integer type is part of the check: a level recorded as the double 2.0 would not compare
    // equal.
    EXPECT_EQ(ValueOf(*level, "level"), AnalyticsValue(std::int64_t{2}));
}

// --- From a saved game -----------------------------------------------------------------------

struct Saved {
    float acorns = 0.0f;
    bool firstMissionDone = false;
};

// Runs the game from a save file built by Start instead of playing up to that point. Tests then
// act through taps and read the outcome from the status line, the recorded events and the
// controllers.
class ServicesSavedRun : public ::testing::Test {
protected:
    // `onGameScene` runs once the game scene exists, before the age gate's step applies the age.
    void Start(const Saved& player, const std::function<void()>& onGameScene = {}) {
        SaveGameData saved;
        saved.Version = std::string(kApplicationVersion);
        saved.SaveDataVersion = "1";
        // Only the value is set, so the tests rely on a default Currency being the acorn one,
        // which the upgrade test reads back as AcornCurrency on the status line.
        Currency acorns;
        acorns.Value = player.acorns;
        saved.CurrencySaveData = {acorns};
        TutorialSaveData firstRoom;
        firstRoom.TutorialCompleted = true;
        saved.WorldData.TutorialDataList = {firstRoom};
        // Mission ID1 goes into the completed list and ID2 becomes the current one, so the two
        // lists agree on where the player stands.
        if (player.firstMissionDone) {
            saved.WorldData.CompletedMissionList = {MissionTypes::MissionIDType::ID1};
            MissionSaveData next;
            next.MissionID = MissionTypes::MissionIDType::ID2;
            saved.WorldData.CurrentMissionSaveDataList = {next};
        }
        // The file has to be in place before the loading scene starts, or the run would not begin
        // from this save.
        ASSERT_TRUE(engine::WriteTextFile(SaveGameController::SaveFilePath(), StampedSaveFileText(saved)));
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(engine::Application::kDefaultStartScene));
        int frames = 0;
        // Without a callback this starts out true, so the empty function, which would throw when
        // called, is never reached.
        bool hooked = !onGameScene;
        while (frames < kFrameLimit && !Playing()) {
            Step(1);
            ++frames;
            // Checked after each step, so the callback runs once, on the first frame that leaves a
            // privacy controller in existence.
            if (!hooked && UIPrivacyController::Instance()) {
                hooked = true;
                onGameScene();
            }
        }
        ASSERT_LT(frames, kFrameLimit) << Status();
        Step(kFramesPerSecond);
    }

    static bool Playing() {
        const WorldController* world = WorldController::Instance();
        return world && world->GamePlaying() && !LoadSceneController::Instance();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            app_->StepFrame(kFrameSeconds);
    }
    // The condition is tested before the first step and once more on return, so a limit of 120
    // allows 120 steps and a change on the last one still counts. It is called again after it has
    // held, so it must be free of side effects.
    bool StepUntil(const std::function<bool()>& condition, int limitFrames) {
        for (int frame = 0; frame < limitFrames && !condition(); ++frame)
            Step(1);
        return condition();
    }
    std::string Status() const { return app_->StatusLine(); }
    // Finds " key=" and returns the text up to the next space. For "panel" in " panel=Confirm
    // ads=..." the start is the space's position plus 5 plus 2, just past the equals sign, giving
    // "Confirm". The last field has no space after it, and substr then stops at the end of the
    // line. An absent key gives an empty string, and a value with a space in it would be cut
    // short.
    std::string Field(const std::string& key) const {
        const std::string line = Status();
        const std::size_t at = line.find(" " + key + "=");
        if (at == std::string::npos)
            return {};
        const std::size_t start = at + key.size() + 2;
        return line.substr(start, line.find(' ', start) - start);
    }
    static engine::GameObject* Find(const std::string& name) { return engine::World::Get().Find(name); }
    // Looks at direct children only; a deeper descendant of that name is not found.
    static const engine::GameObject* FindChild(const engine::GameObject& parent, const std::string& name) {
        for (const engine::Transform* child : parent.transform().Children())
            if (child->gameObject().Name() == name)
                return &child->gameObject();
        return nullptr;
    }
    // The object of that name, or its child of the name `child`.
    void Tap(const std::string& name, const std::string& child = {}) {
        const engine::GameObject* object = Find(name);
        if (object && !child.empty())
            object = FindChild(*object, child);
        ASSERT_NE(object, nullptr) << name;
        const auto* rect = object->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << name;
        const engine::Vector2 at = engine::ui::ScreenRectOf(*rect).Center();
        // The press is held for two frames before the release, so the game sees it down. With the
        // second that follows, a tap costs 62 frames of game time, which counts towards any clock
        // that is running.
        engine::Input::PushPointerDown(0, at);
        Step(2);
        engine::Input::PushPointerUp(0, at);
        Step(kFramesPerSecond);
    }
    // Reads the balance in the save data, not the HUD, and gives 0 when there is no acorn entry.
    static float Acorns() {
        for (const Currency& entry : SaveGameController::Instance()->SaveGameData().CurrencySaveData)
            if (entry.CurrencyType == CurrencyTypes::CurrencyType::AcornCurrency)
                return entry.Value;
        return 0.0f;
    }
    static bool AdShowing() { return platform::Services::Get().localAds()->Board().FullScreen().has_value(); }

    bench::HeadlessGame game_;
    // Must stay declared after game_, because members are initialised in declaration order and
    // this one takes its address from it.
    engine::Application* app_ = &game_.app();
};

TEST_F(ServicesSavedRun, AnUpgradeBoughtOnThePanelRecordsItsKindAndTheLevelItLeft) {
    Start({.acorns = 120.0f});
    Tap("Player Upgrade Button");
    ASSERT_EQ(Field("panel"), "PlayerUpgrades") << Status();
    Tap("Upgrade SlotCapacity", "Buy");
    // rfind with position 0 is a "starts with" test. The trailing comma makes the balance exactly
    // 0, so the 120 acorns saved above were all spent.
    ASSERT_EQ(Field("banked").rfind("AcornCurrency:0,", 0), 0u) << Status();

    const auto events = RecordedEvents();
    const platform::RecordedEvent* upgrade = LastEvent(events, "player_upgrade");
    ASSERT_NE(upgrade, nullptr) << Status();
    EXPECT_EQ(ValueOf(*upgrade, "upgrade_type"), AnalyticsValue(std::string("slotcapacity")));
    EXPECT_EQ(ValueOf(*upgrade, "level"), AnalyticsValue(std::int64_t{0}));
    const platform::RecordedEvent* select = LastEvent(events, "select_content");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(ValueOf(*select, "content_type"), AnalyticsValue(std::string("player_upgrade")));
}

TEST_F(ServicesSavedRun, TheDiscoPartysWatchAnswerShowsARewardedAdWithTheMusicSilencedThenStartsTheParty) {
    Start({});
    // Switches the button on directly, so the test needn't wait for the game to offer the party.
    RoomController::Instance()->DiscoBall()->EnableDiscoPartyUIButton(true);
    Step(2);
    // Taken before any panel opens, as the reference for both the silence and the exact restore
    // below.
    const float before = MusicDecibels();
    Tap("Disco Party Button");
    ASSERT_EQ(Field("panel"), "Confirm") << Status();
    Tap("confirm_watch");
    ASSERT_TRUE(StepUntil(AdShowing, 2 * kFramesPerSecond)) << Status();
    EXPECT_NE(Field("ads").find("rewarded=1"), std::string::npos) << Status();
    // Decibels are logarithmic: a drop of 40 means at most a hundredth of the amplitude.
    EXPECT_LT(MusicDecibels(), before - 40.0f) << "silenced while the ad shows";

    // Nothing is tapped here: the ad has to end by itself within ten seconds of game time. The
    // extra second lets the volume and the reward take effect.
    ASSERT_TRUE(StepUntil([] { return !AdShowing(); }, 10 * kFramesPerSecond));
    Step(kFramesPerSecond);
    EXPECT_FLOAT_EQ(MusicDecibels(), before) << "restored after it";
    EXPECT_TRUE(PlayerController::Instance()->BuffIsActive(BuffTypes::BuffType::DiscoParty));
    const auto events = RecordedEvents();
    const platform::RecordedEvent* bought = LastEvent(events, "rewardedad_bought");
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(ValueOf(*bought, "ad_type"), AnalyticsValue(std::string("discoparty")));
    const platform::RecordedEvent* select = LastEvent(events, "select_content");
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(ValueOf(*select, "content_type"), AnalyticsValue(std::string("discoparty")));
}

TEST_F(ServicesSavedRun, APopUpOfferComesOnItsClockAndWatchingItPaysWhatItOffered) {
    Start({.acorns = 10.0f, .firstMissionDone = true});
    const AdController* ads = AdController::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(Field("offer"), "none");
    // Allows up to 7800 frames for the offer's clock, counted after the settling second at the end
    // of Start.
    ASSERT_TRUE(StepUntil([this] { return Field("offer") != "none"; }, 130 * kFramesPerSecond)) << Status();
    // Copied before the tap, so the later checks compare with what was offered even if the
    // controller's data changes while the ad runs.
    const RewardedAdData offer = ads->RewardAdData();
    const auto shown = RecordedEvents();
    const auto impression = LastEvent(shown, "rewardedad_impression");
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ(ValueOf(*impression, "room"), AnalyticsValue(std::string("room0")));

    Tap("Offer Button");
    // Which reward comes up isn't fixed, so the test follows either kind: a currency offer is
    // confirmed on its own panel, a buff on the general one.
    if (offer.IsCurrencyRewardType) {
        ASSERT_EQ(Field("panel"), "AdConfirm") << Status();
        Tap("ad_confirm_watch");
    } else {
        ASSERT_EQ(Field("panel"), "Confirm") << Status();
        Tap("confirm_watch");
    }
    ASSERT_TRUE(StepUntil(AdShowing, 2 * kFramesPerSecond)) << Status();
    // Read while the ad is showing, before the reward is paid, so the difference afterwards is the
    // reward alone.
    const float acornsBefore = Acorns();
    ASSERT_TRUE(StepUntil([] { return !AdShowing(); }, 10 * kFramesPerSecond));
    Step(kFramesPerSecond);
    EXPECT_EQ(Field("panel"), "Collect") << "the reward card: " << Status();
    const auto after = RecordedEvents();
    const auto bought = LastEvent(after, "rewardedad_bought");
    ASSERT_NE(bought, nullptr);
    if (offer.IsCurrencyRewardType) {
        EXPECT_EQ(ValueOf(*bought, "ad_level"), AnalyticsValue(std::string("0")));
        // Acorns() reads only the acorn balance, so a reward in another currency is not compared
        // here.
        if (offer.CurrencyRewardType == CurrencyTypes::CurrencyType::AcornCurrency) {
            EXPECT_FLOAT_EQ(Acorns(), acornsBefore + offer.RewardValue);
        }
    } else {
        EXPECT_TRUE(PlayerController::Instance()->BuffIsActive(offer.BuffRewardType));
    }
    EXPECT_FALSE(ads->RewardAdInProgress());
}

TEST_F(ServicesSavedRun, AnOfferLetExpireComesBackOneTierHigher) {
    Start({.acorns = 10.0f, .firstMissionDone = true});
    AdController* ads = AdController::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Field("offer") != "none"; }, 130 * kFramesPerSecond)) << Status();
    const RewardedAdData first = ads->RewardAdData();
    // The offer is left untapped, so its leaving the status line within 20 seconds means that it
    // expired.
    ASSERT_TRUE(StepUntil([this] { return Field("offer") == "none"; }, 20 * kFramesPerSecond)) << Status();
    // Tiers are looked up by reward kind, so the kind must come from the offer that expired; the
    // one field that applies depends on whether it was a currency or a buff.
    const AdRewardKind kind = first.IsCurrencyRewardType ? AdRewardKind::Of(first.CurrencyRewardType)
                                                         : AdRewardKind::Of(first.BuffRewardType);
    EXPECT_EQ(ads->GetEnticementTier(kind), 1);
}

// --- http mode against a server on this machine ----------------------------------------------

class ServicesHttpRun : public ServicesSavedRun {
protected:
    void StartHttp(bool underThirteen) {
        platform::ServiceSettings settings;
        settings.services = "http";
        settings.remoteConfigUrl = server_.Url("/remote_config.json");
        settings.adServerUrl = server_.Url("");
        settings.trackingUrl = server_.Url("/track");
        settings.trackingAccountToken = "test-token";
        // The services start in http mode before Start loads the scene, so the requests made
        // during loading already go to the local server.
        platform::Services::Start(settings);
        // The age gate's panel is answered in the game scene; a developer build takes its debug
        // answer instead, which stands in for a player who gave a birth date under thirteen.
        Start({}, [underThirteen] {
            if (!underThirteen)
                return;
            UIPrivacyController* privacy = UIPrivacyController::Instance();
            // The debug answer is set first, since the repeated Awake is what applies it.
            privacy->SetDebugAgeRangeType(UIPrivacyController::AgeRangeType::YoungerThanThirteen);
            privacy->Awake();
        });
        Step(2 * kFramesPerSecond);
    }

    // Real requests answer on worker threads: frames step with a little real time between them.
    void StepRealSeconds(double seconds) {
        // The steady clock ignores changes to the system time. Each round sleeps at least 5 ms, so
        // 2 real seconds give at most 400 frames, under 7 seconds of game time.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    std::vector<std::string> Targets(const std::string& prefix) const {
        std::vector<std::string> found;
        // Matches only at the start of the target, so query strings after the path don't matter.
        for (const std::string& target : server_.Targets())
            if (target.rfind(prefix, 0) == 0)
                found.push_back(target);
        return found;
    }

    // Answers by path prefix: banner content for the feed, an empty object for the remote
    // configuration and a plain "OK" for the rest, the ping included.
    platform::test::LoopbackServer server_{[](const std::string& target) {
        platform::test::LoopbackServer::Reply reply;
        if (target.rfind("/adb", 0) == 0)
            reply.body = R"({"action": "normal", "body": "<b>House</b>"})";
        else if (target.rfind("/remote_config.json", 0) == 0)
            reply.body = "{}";
        else
            reply.body = "OK";
        return reply;
    }};
};

TEST_F(ServicesHttpRun, TheFeedAndThePingAreRequestedOnceForAPlayerOfThirteenOrMore) {
    ASSERT_TRUE(server_.IsListening());
    StartHttp(false);
    StepRealSeconds(2.0);
    std::string seen;
    // Collects every requested target for the failure message, so a wrong count shows what was
    // asked for.
    for (const std::string& target : server_.Targets())
        seen += target + " ";
    EXPECT_EQ(Targets("/adb").size(), 1u) << seen << Status();
    const auto pings = Targets("/track/");
    // Fatal because the next check indexes the first ping. Exactly one is required, so a repeated
    // request fails as well.
    ASSERT_EQ(pings.size(), 1u) << Status();
    EXPECT_NE(pings[0].find("&a=test-token&project_id=0"), std::string::npos) << pings[0];
    EXPECT_TRUE(SaveGameController::Instance()->SaveGameData().FirstInstallAndroid);
    EXPECT_TRUE(AdController::Instance()->HouseBanner().initialized);
    EXPECT_TRUE(AdController::Instance()->CustomAdDisplaying()) << "the HUD shows the house banner";
}

TEST_F(ServicesHttpRun, UnderThirteenNeitherTheFeedNorThePingIsRequestedAndNoEventCarriesTheUserId) {
    ASSERT_TRUE(server_.IsListening());
    StartHttp(true);
    StepRealSeconds(2.0);
    // Shows that the server was reached in this run; without it, the empty lists below could just
    // mean that no request got through.
    ASSERT_FALSE(server_.Targets().empty()) << "the remote configuration was fetched meanwhile";
    ASSERT_EQ(UIPrivacyController::Instance()->AgeRange(),
              UIPrivacyController::AgeRangeType::YoungerThanThirteen);
    EXPECT_TRUE(Targets("/adb").empty());
    // Has no slash at the end, unlike the test above, so it rules out a wider set of targets.
    EXPECT_TRUE(Targets("/track").empty());
    EXPECT_FALSE(SaveGameController::Instance()->SaveGameData().FirstInstallAndroid);
    const auto events = RecordedEvents();
    // With no events the loop below would pass without checking anything.
    ASSERT_FALSE(events.empty()) << "events are still recorded";
    for (const platform::RecordedEvent& event : events)
        EXPECT_EQ(event.userId, "") << event.name;
    const auto loads = platform::Services::Get().localAds()->Loads();
    // Guards back(), which is undefined on an empty vector. Only the latest ad load is checked for
    // the child-directed tag.
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back().configuration.childDirected, platform::TagForChildDirectedTreatment::True);
}

}  // namespace
