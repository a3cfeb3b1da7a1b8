/*
 * Follows an analytics event from the call to the recorder that takes the SDK's place. An event is
 * first cut to the SDK's limits, then waits until the SDK is ready and the age gate has been
 * answered, and is then recorded with its parameters and user id. Events without parameters have a
 * queue that readiness alone does not empty: the next event pushes it out first. Several tests
 * therefore end with an event named flush before they read the names. The last group of tests
 * checks which events the game's own calls produce and what they write to the saved room records.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/LogCapture.h"
#include "platform/OutcomeScript.h"
#include "services/Analytics/AnalyticsParameters.h"
#include "services/ServicesScene.h"

namespace {

using platform::AnalyticsParameter;
using platform::AnalyticsValue;
using services::test::ServicesScene;
using EventList = std::vector<std::string>;

// --- The SDK's limits ------------------------------------------------------------------------

TEST(AnalyticsLimits, NamesAndTextsAreCutAndAtMostTwentyFiveNamedParametersGo) {
    // Makes 32 entries: one without a name, one with name and text both too long, then n0 to n29.
    // The unnamed one is dropped and the first 25 of the rest stay, so index 0 is the long one,
    // index 1 is n0 and index 24 is n23.
    AnalyticsEventParameters parameters{{"", 1}, {std::string(45, 'p'), std::string(120, 'x')}};
    for (int i = 0; i < 30; ++i)
        parameters.emplace_back("n" + std::to_string(i), i);
    const PreparedAnalyticsEvent event = PrepareAnalyticsEvent(std::string(45, 'e'), parameters);

    EXPECT_EQ(event.name, std::string(40, 'e'));
    ASSERT_EQ(event.parameters.size(), 25u);  // the unnamed entry did not count
    EXPECT_EQ(event.parameters[0].name, std::string(40, 'p'));
    EXPECT_EQ(std::get<std::string>(event.parameters[0].value), std::string(100, 'x'));
    EXPECT_EQ(event.parameters[24].name, "n23");
}

// Text, 64-bit integer and double are the three kinds. No value becomes empty text and true
// becomes 1. The wide value, 2 to the power of 40, would be lost in 32 bits, and 1.5 is exact in
// both float and double, so plain equality holds.
TEST(AnalyticsLimits, ValuesBecomeTheSdksThreeKinds) {
    const PreparedAnalyticsEvent event = PrepareAnalyticsEvent("kinds", {{"none", std::monostate{}},
                                                                         {"flag", true},
                                                                         {"small", 3},
                                                                         {"wide", std::int64_t{1} << 40},
                                                                         {"real", 1.5f}});
    ASSERT_EQ(event.parameters.size(), 5u);
    EXPECT_EQ(event.parameters[0].value, AnalyticsValue(std::string()));
    EXPECT_EQ(event.parameters[1].value, AnalyticsValue(std::int64_t{1}));
    EXPECT_EQ(event.parameters[2].value, AnalyticsValue(std::int64_t{3}));
    EXPECT_EQ(event.parameters[3].value, AnalyticsValue(std::int64_t{1} << 40));
    EXPECT_EQ(event.parameters[4].value, AnalyticsValue(1.5));
}

// --- Readiness, the queues and consent -------------------------------------------------------

class AnalyticsEvents : public ServicesScene {};

TEST_F(AnalyticsEvents, ParameterlessEventsWaitForReadinessAndGoFirstInTheirOrder) {
    // Scripted before the controller is created, so that the dependency check it waits for finds
    // this outcome.
    services().localAnalytics()->Script().dependencyCheck.Push(platform::Outcome::Success(0.2));
    AnswerAgeGate(AgeRange::OlderThanThirteen);
    FirebaseController& analytics = CreateAnalytics();
    analytics.AnalyticsLogEvent("first");
    analytics.AnalyticsLogEvent("second");
    analytics.AnalyticsLogEvent("with_parameter", "p", 1);
    analytics.AnalyticsLogEvent("third");
    ASSERT_TRUE(StepUntilReady(analytics));
    // Becoming ready sends nothing by itself. The next logged event empties the queue ahead of
    // itself, which is why fourth comes last.
    EXPECT_TRUE(Names().empty());

    analytics.AnalyticsLogEvent("fourth");
    EXPECT_EQ(Names(),
              (EventList{"first", "second", "third", "fourth"}));  // the event with a parameter is lost
}

// Here the SDK is ready and only the age answer is open. An event with parameters is now held
// instead of lost, unlike before readiness.
TEST_F(AnalyticsEvents, NothingLeavesBeforeTheAgeGateIsAnsweredThenEverythingGoesInOrder) {
    FirebaseController& analytics = CreateAnalytics();
    ASSERT_TRUE(StepUntilReady(analytics));
    analytics.LogPlayerLevel(2);
    analytics.AnalyticsLogEvent("plain");
    StepFrames(3);
    EXPECT_TRUE(Names().empty());
    // Only the level event counts as held; plain waits too but is not part of this number.
    EXPECT_EQ(analytics.HeldEventCount(), 1u);

    AnswerAgeGate(AgeRange::OlderThanThirteen);
    analytics.AnalyticsLogEvent("after");
    EXPECT_EQ(Names(), (EventList{"player_level_up", "plain", "after"}));
    EXPECT_EQ(Recorder().UserId(), Data().UserID);
    // Rules out that the comparison above passes because both ids are empty.
    EXPECT_FALSE(Data().UserID.empty());
}

TEST_F(AnalyticsEvents, PlayersUnderThirteenOrRefusingPersonalDataAreNeverGivenTheUserId) {
    for (const bool underThirteen : {true, false}) {
        SCOPED_TRACE(underThirteen ? "under thirteen" : "refused personal data");
        RestartScene();
        // Keeps the two reasons apart: the first pass is under thirteen with the flag off, the
        // second is older with the flag on. Each must withhold the id without help from the other.
        Data().CCPAComplianceEnabled = !underThirteen;
        AnswerAgeGate(underThirteen ? AgeRange::YoungerThanThirteen : AgeRange::OlderThanThirteen);
        FirebaseController& analytics = CreateAnalytics();
        ASSERT_TRUE(StepUntilReady(analytics));
        analytics.LogPlayerLevel(3);
        StepFrames(2);

        ASSERT_EQ(Names(), EventList{"player_level_up"});
        EXPECT_EQ(Recorder().UserId(), "");
        // The id stored with the event is checked as well as the current one, so an id that was
        // set and later cleared would still be noticed. The event itself does go out.
        EXPECT_EQ(Recorder().Events().front().userId, "");
    }
}

TEST_F(AnalyticsEvents, AFailingSdkCallIsLoggedAndTheCallerGoesOn) {
    AnswerAgeGate(AgeRange::OlderThanThirteen);
    FirebaseController& analytics = CreateAnalytics();
    ASSERT_TRUE(StepUntilReady(analytics));
    // One failure for one call, queued after readiness so that nothing in the set-up can use it
    // up.
    Recorder().Script().logEvent.Push(platform::Outcome::Failure("sdk down"));
    const engine::LogCapture log;

    EXPECT_NO_THROW(
        analytics.LogCurrency({Currency{CurrencyTypes::CurrencyType::AcornCurrency, {}, 10.0f, 1}}));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "player_collected_currency': sdk down"));
    analytics.LogPlayerLevel(4);
    // The failed currency event is neither recorded nor sent again with the next one.
    EXPECT_EQ(Names(), EventList{"player_level_up"});
}

// --- The game's events -----------------------------------------------------------------------

class AnalyticsGameEvents : public ServicesScene {
protected:
    void SetUp() override {
        ServicesScene::SetUp();
        // The gate is answered before the controller is created, so the tests below start with
        // consent given and no event is held back. A failed assertion here keeps the test body
        // from running with an SDK that is not ready.
        AnswerAgeGate(AgeRange::OlderThanThirteen);
        analytics_ = &CreateAnalytics();
        ASSERT_TRUE(StepUntilReady(*analytics_));
    }
    FirebaseController& Analytics() { return *analytics_; }

private:
    FirebaseController* analytics_ = nullptr;
};

// Day 4 sends nothing. Day 5 sends two events: a general one with the day as text, not as a
// number, and one with the day in its name.
TEST_F(AnalyticsGameEvents, RetentionIsReportedOnMilestoneDaysOnly) {
    Analytics().LogDayRetention(4);
    EXPECT_TRUE(Names().empty());
    Analytics().LogDayRetention(5);
    // Pushes out whatever is still queued, and as the last name in the list it shows that nothing
    // else followed.
    Analytics().AnalyticsLogEvent("flush");
    EXPECT_EQ(Names(), (EventList{"retention_day", "googleads_retention_day_5", "flush"}));
    EXPECT_EQ(ValueOf(Parameters("retention_day"), "day"), AnalyticsValue(std::string("5")));
}

// The two acorn entries add up to 10 + 5 = 15 in one event, and the zero cheese entry sends none.
// The same sum goes into the saved record of the progression room as a single entry. Enumeration
// names are sent in lower case.
TEST_F(AnalyticsGameEvents, BankedCurrenciesAreSummedPerKindAndNothingIsSentForZero) {
    using Type = CurrencyTypes::CurrencyType;
    Data().WorldData.ProgressionRoom = RoomTypes::RoomType::Room2;
    Analytics().LogCurrency({Currency{Type::AcornCurrency, {}, 10.0f, 1},
                             Currency{Type::YellowCheeseCurrency, {}, 0.0f, 0},
                             Currency{Type::AcornCurrency, {}, 5.0f, 1}});

    ASSERT_EQ(Names(), EventList{"player_collected_currency"});
    const auto parameters = Parameters("player_collected_currency");
    EXPECT_EQ(ValueOf(parameters, "currency_type"), AnalyticsValue(std::string("acorncurrency")));
    EXPECT_EQ(ValueOf(parameters, "currency_amount"), AnalyticsValue(15.0));
    EXPECT_EQ(ValueOf(parameters, "room"), AnalyticsValue(std::string("room2")));
    const RoomAnalyticsData& record = Data().GetRoomAnalyticsData(RoomTypes::RoomType::Room2);
    ASSERT_EQ(record.CollectedCurrency.size(), 1u);
    EXPECT_FLOAT_EQ(record.CollectedCurrency[0].Value, 15.0f);
}

TEST_F(AnalyticsGameEvents, TheSixteenthWatchedAdSendsNoNumberedEvent) {
    // Fifteen ads are already in the record, so the next one is number 16. It still sends the two
    // general events but none with a number.
    for (int i = 0; i < 15; ++i)
        Data().GetRoomAnalyticsData(RoomTypes::RoomType::Room0).WatchedAdData.emplace_back();
    Analytics().LogRewardedAdBought(BuffTypes::BuffType::SleepBeamPowerUp);
    Analytics().AnalyticsLogEvent("flush");
    EXPECT_EQ(Names(), (EventList{"rewardedad_bought", "googleads_rewardedad_bought", "flush"}));
    EXPECT_EQ(ValueOf(Parameters("rewardedad_bought"), "ad_type"),
              AnalyticsValue(std::string("sleepbeampowerup")));
}

TEST_F(AnalyticsGameEvents, TheFirstWatchedCurrencyAdIsNumberedAndRecordedInTheProgressionRoom) {
    Data().WorldData.ProgressionRoom = RoomTypes::RoomType::Room1;
    // The 7 comes back as the reward value, an integer, and the 2 as the ad level, which is sent
    // as text. The room's record was empty, so the numbered event ends in 1 and one entry is
    // stored afterwards.
    Analytics().LogRewardedAdBought(CurrencyTypes::CurrencyType::DiamondCurrency, 7, 2);
    Analytics().AnalyticsLogEvent("flush");
    EXPECT_EQ(Names(), (EventList{"rewardedad_bought", "googleads_rewardedad_bought",
                                  "googleads_rewardedad_bought_1", "flush"}));
    const auto parameters = Parameters("rewardedad_bought");
    EXPECT_EQ(ValueOf(parameters, "ad_level"), AnalyticsValue(std::string("2")));
    EXPECT_EQ(ValueOf(parameters, "ad_reward_value"), AnalyticsValue(std::int64_t{7}));
    EXPECT_EQ(ValueOf(parameters, "room"), AnalyticsValue(std::string("room1")));
    EXPECT_EQ(Data().GetRoomAnalyticsData(RoomTypes::RoomType::Room1).WatchedAdData.size(), 1u);
}

// The achievement id keeps the capital in Room3, while the event name has room3 in lower case.
// Reports may depend on either spelling, so the two must not be made alike.
TEST_F(AnalyticsGameEvents, ARoomsEndNamesItsAchievementWithTheDeclaredCase) {
    Analytics().LogRoomEnd(RoomTypes::RoomType::Room3);
    Analytics().AnalyticsLogEvent("flush");
    const EventList names = Names();
    // A lower bound, because only the first four names and their order are fixed here; the flush
    // event comes after them.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "unlock_achievement");
    EXPECT_EQ(ValueOf(Parameters("unlock_achievement"), "achievement_id"),
              AnalyticsValue(std::string("complete_Room3")));
    EXPECT_EQ(names[1], "room_end_playtime");
    EXPECT_EQ(names[2], "room_summary_collectedcurrency");
    EXPECT_EQ(names[3], "googleads_room_complete_room3");
}

TEST_F(AnalyticsGameEvents, UpgradesNameTheirFamilyAndAlsoSendTheSelectContentEvent) {
    Analytics().LogPlayerUpgrade(HoplinGameDataKeys::PlayerUpgradeType::MoveSpeed, 2);
    // A value-initialised type at level 0, so the check below looks only at the family prefix and
    // not at the rest of the name.
    Analytics().LogPlayerUpgrade(HoplinGameDataKeys::FarmUpgradeType{}, 0);
    const auto events = Recorder().Events();
    // Each upgrade sends a pair, so indexes 0 and 1 belong to the player upgrade, 2 and 3 to the
    // farm upgrade.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].name, "player_upgrade");
    EXPECT_EQ(ValueOf(events[0].parameters, "upgrade_type"), AnalyticsValue(std::string("movespeed")));
    EXPECT_EQ(ValueOf(events[0].parameters, "level"), AnalyticsValue(std::int64_t{2}));
    EXPECT_EQ(events[1].name, "select_content");
    EXPECT_EQ(ValueOf(events[1].parameters, "item_id"), AnalyticsValue(std::string("movespeed")));
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(std::get<std::string>(ValueOf(events[2].parameters, "upgrade_type")).rfind("farm_", 0), 0u);
}

}  // namespace
