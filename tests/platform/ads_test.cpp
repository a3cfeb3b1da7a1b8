// Local ads: initialisation, request configuration, loads that fill after a delay, full-screen
// placeholders with the SDK's event order, and banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "platform/LocalAds.h"

namespace platform::test {
namespace {

// Loads ads from the local service, steps frames to let fills and placeholders run, and compares
// what happened as a list of strings. The ad's event handlers and the reward handler append to the
// one events_ vector, so a single comparison checks both which events came and in what order. The
// delays come from the fixture's settings: a load answers after 0.5 seconds and a full-screen
// placeholder lasts 3 seconds.
class AdsLocal : public ServicesFixture {
protected:
    LocalAds& ads() { return *services().localAds(); }

    // Steps frames until the load has answered and returns the ad, or null when the load failed.
    // The callback writes to locals by reference, so the wait has to come before the return.
    std::shared_ptr<RewardedAd> LoadRewarded() {
        std::shared_ptr<RewardedAd> loaded;
        bool done = false;
        ads().LoadRewarded("rewarded-unit", {},
                           [&](std::shared_ptr<RewardedAd> ad, const std::optional<AdError>&) {
                               loaded = std::move(ad);
                               done = true;
                           });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return loaded;
    }

    // Records the events of a full-screen ad, in order.
    void Record(FullScreenAd& ad) {
        // Handlers are added to what the ad already has, so call this once per ad and before Show;
        // a second call would list its events twice.
        ad.OnAdFullScreenContentOpened.Add([this] { events_.push_back("opened"); });
        ad.OnAdImpressionRecorded.Add([this] { events_.push_back("impression"); });
        ad.OnAdPaid.Add([this](const AdValue&) { events_.push_back("paid"); });
        ad.OnAdFullScreenContentClosed.Add([this] { events_.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add(
            [this](const AdError& e) { events_.push_back("failed: " + e.message); });
    }
    // The reward shares the vector with the ad events so that its place before "closed" can be
    // checked. The amount is cut to a whole number, giving "reward 1".
    RewardedAd::RewardHandler RecordReward() {
        return [this](const Reward& reward) {
            events_.push_back("reward " + std::to_string(int(reward.amount)));
        };
    }

    std::vector<std::string> events_;
};

TEST_F(AdsLocal, InitialisationCanFailAndBeRetried) {
    // The scripted failure is used up by the first Initialize; the second finds nothing queued and
    // succeeds, hence false and then true below.
    ads().Script().initialize.Push(Outcome::Failure("adapter crash"));
    std::vector<bool> statuses;
    const auto record = [&](const std::optional<InitializationStatus>& status) {
        statuses.push_back(status.has_value());
    };
    ads().Initialize(record);
    StepSeconds(0.5f);
    EXPECT_FALSE(ads().IsInitialized());
    ads().Initialize(record);
    StepSeconds(0.5f);
    EXPECT_EQ(statuses, (std::vector<bool>{false, true}));
    EXPECT_TRUE(ads().IsInitialized());
}

TEST_F(AdsLocal, EveryLoadCarriesTheRequestConfigurationInForce) {
    RequestConfiguration child{TagForChildDirectedTreatment::True, TagForUnderAgeOfConsent::True,
                               MaxAdContentRating::G};
    ads().SetRequestConfiguration(child);
    ads().LoadInterstitial("interstitial-unit", {}, {});
    RequestConfiguration teen{TagForChildDirectedTreatment::Unspecified, TagForUnderAgeOfConsent::True,
                              MaxAdContentRating::T};
    ads().SetRequestConfiguration(teen);
    ads().LoadRewarded("rewarded-unit", {}, {});
    // No frame has been stepped, so a load is on record from the call itself. The first entry
    // still holds the child configuration although the teen one has replaced it since, which shows
    // that a load keeps the values of its own moment.
    ASSERT_EQ(ads().Loads().size(), 2u);
    EXPECT_EQ(ads().Loads()[0].configuration, child);
    EXPECT_EQ(ads().Loads()[1].configuration, teen);
    EXPECT_EQ(ads().GetRequestConfiguration(), teen);
    EXPECT_TRUE(
        ads().Calls().Contains("LoadInterstitial unit=interstitial-unit childDirected=True "
                               "underAgeOfConsent=True maxContentRating=G"));
}

TEST_F(AdsLocal, ALoadFillsAfterTheFillDelayOrFailsOfflineOrAsScripted) {
    struct Case {
        const char* name;
        bool offline;
        bool scriptedFailure;
        bool fills;
    };
    for (const Case& c : {Case{"online", false, false, true}, Case{"offline", true, false, false},
                          Case{"no fill", false, true, false}}) {
        // Undoes the previous case's GoOffline. Without it "no fill" would fail for being offline
        // and its script would go untested.
        engine::Device::ClearFake();
        if (c.offline)
            GoOffline();
        if (c.scriptedFailure)
            ads().Script().load.Push(Outcome::Failure("No fill"));
        std::shared_ptr<InterstitialAd> loaded;
        std::optional<AdError> error;
        bool done = false;
        ads().LoadInterstitial("unit", {},
                               [&](std::shared_ptr<InterstitialAd> ad, const std::optional<AdError>& e) {
                                   loaded = std::move(ad);
                                   error = e;
                                   done = true;
                               });
        // The steps straddle the 0.5 second fill delay: nothing at 0.45, an answer by 0.55.
        // Failures, offline or scripted, wait just as long as fills.
        StepSeconds(0.45f);
        EXPECT_FALSE(done) << c.name;
        StepSeconds(0.1f);
        ASSERT_TRUE(done) << c.name;
        // The callback gets either an ad or an error, and not both.
        EXPECT_EQ(loaded != nullptr, c.fills) << c.name;
        EXPECT_EQ(error.has_value(), !c.fills) << c.name;
        if (loaded) {
            EXPECT_TRUE(loaded->CanShowAd());
        }
    }
}

TEST_F(AdsLocal, ARewardedAdWatchedToTheEndRaisesTheEventsInOrderAndRewards) {
    const auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show(RecordReward());
    EXPECT_TRUE(events_.empty()) << "events are raised from the main-thread queue, not inside Show";
    // One frame drains the queue and delivers all three opening events together.
    StepFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "impression", "paid"}));
    ASSERT_TRUE(ads().Board().FullScreen());
    EXPECT_EQ(ads().Board().FullScreen()->kind, FullScreenKind::Rewarded);
    // About 2.9 of the 3 seconds have passed here; the next 0.2 take the placeholder over its end.
    StepSeconds(2.9f);
    EXPECT_EQ(events_.size(), 3u) << "the placeholder shows for its full time";
    StepSeconds(0.2f);
    // The reward arrives before "closed", so a handler for closing can already count on it.
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "impression", "paid", "reward 1", "closed"}));
    EXPECT_FALSE(ads().Board().FullScreen());
    // Watching an ad uses it up; another showing needs another load.
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(AdsLocal, ARewardedAdClosedEarlyGivesNoReward) {
    const auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    Record(*ad);
    ad->Show(RecordReward());
    StepSeconds(1.0f);
    // Closes the placeholder after about one of its 3 seconds. The "closed" event still goes
    // through the queue, so a frame has to follow.
    ads().Board().CloseFullScreenEarly();
    StepFrames(1);
    EXPECT_EQ(events_, (std::vector<std::string>{"opened", "impression", "paid", "closed"}));
    // Runs well past the moment the placeholder would have ended by itself, to show that neither a
    // late reward nor a second "closed" turns up.
    StepSeconds(3.0f);
    EXPECT_EQ(events_.size(), 4u);
}

TEST_F(AdsLocal, AnAdIsShownOnlyOnceAndOneFullScreenAtATime) {
    const auto first = LoadRewarded();
    const auto second = LoadRewarded();
    ASSERT_TRUE(first && second);
    // Just the second ad is recorded for now, so the opening events of the first stay out of the
    // list.
    Record(*second);
    first->Show({});
    StepFrames(1);
    second->Show(RecordReward());
    StepFrames(2);
    EXPECT_EQ(events_, std::vector<std::string>{"failed: Another full-screen ad is showing"});
    // The refused Show leaves the second ad unshowable as well.
    EXPECT_FALSE(second->CanShowAd());

    events_.clear();
    // The first ad's opening events are long delivered, so its handlers catch the result of the
    // repeated Show alone. Its placeholder is still up after these few frames, yet the message is
    // about the earlier showing: that check wins over the one for a busy screen.
    Record(*first);
    first->Show({});
    StepFrames(1);
    EXPECT_EQ(events_, std::vector<std::string>{"failed: The ad has already been shown"});
}

TEST_F(AdsLocal, AScriptedShowFailureRaisesFailedToShow) {
    std::shared_ptr<InterstitialAd> ad;
    ads().LoadInterstitial("unit", {},
                           [&](std::shared_ptr<InterstitialAd> loaded, const auto&) { ad = loaded; });
    ASSERT_TRUE(StepUntil([&] { return ad != nullptr; }));
    Record(*ad);
    // Queued after the load has finished and taken by Show. A failed show raises the failure
    // alone, without "opened" before it, and leaves the board empty.
    ads().Script().show.Push(Outcome::Failure("renderer lost"));
    ad->Show();
    StepFrames(1);
    EXPECT_EQ(events_, std::vector<std::string>{"failed: renderer lost"});
    EXPECT_FALSE(ads().Board().FullScreen());
}

TEST_F(AdsLocal, ABannerStandsOnTheBoardWhileLoadedAndShown) {
    const auto banner = ads().CreateBanner("banner-unit", AdSize::Banner(), AdPosition::Bottom);
    std::vector<std::string> seen;
    banner->OnBannerAdLoaded.Add([&](const ResponseInfo&) { seen.push_back("loaded"); });
    banner->OnAdImpressionRecorded.Add([&] { seen.push_back("impression"); });
    banner->OnAdPaid.Add([&](const AdValue&) { seen.push_back("paid"); });
    banner->LoadAd({});
    // Show before the fill is remembered: once the 0.5 second delay is over, the banner appears on
    // the board without another call.
    banner->Show();
    EXPECT_TRUE(ads().Board().Banners().empty()) << "nothing to show before it fills";
    StepSeconds(0.6f);
    ASSERT_EQ(ads().Board().Banners().size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"loaded", "impression", "paid"}));
    banner->SetPosition(AdPosition::Top);
    // Moving, hiding and showing a filled banner change the board at once, with no frame in
    // between.
    EXPECT_EQ(ads().Board().Banners().begin()->second.position, AdPosition::Top);
    banner->Hide();
    EXPECT_TRUE(ads().Board().Banners().empty());
    banner->Show();
    StepFrames(1);
    // Hiding and showing again reuses the same fill, so the list stays at its three entries.
    EXPECT_EQ(seen.size(), 3u) << "one impression per fill";
    banner->Destroy();
    // A destroyed banner ignores Show and no longer counts as loaded.
    banner->Show();
    EXPECT_TRUE(ads().Board().Banners().empty());
    EXPECT_FALSE(banner->IsLoaded());
}

TEST_F(AdsLocal, AdObjectsOutlivingTheServiceAnswerNothing) {
    const auto ad = LoadRewarded();
    ASSERT_TRUE(ad);
    // The test's shared pointer keeps the ad alive after its service has gone.
    Services::Stop();
    EXPECT_FALSE(ad->CanShowAd());
    // Nothing is expected of this call but that it returns without touching the stopped service;
    // the frames after it run whatever might have been queued.
    ad->Show({});
    StepFrames(2);
}

}  // namespace
}  // namespace platform::test
