/*
 * Runs the ad controller against the local ads service, from request through loading and showing
 * to the reward. The fixture saves the age answer first, because the requests take their settings
 * from it; a test then creates the controller and calls SetupAdmob before it expects an ad.
 * Loading and showing take time, so tests step the world until an ad is loaded, fills the
 * placeholder board and leaves it again. Results are read from the controller's counters, the
 * saved record, the local service's lists and, in one test, the recorded analytics events.
 */
#include <gtest/gtest.h>

#include "platform/LocalAds.h"
#include "platform/PlaceholderBoard.h"
#include "services/Ads/AdController.h"
#include "services/ServicesScene.h"

namespace {

using services::test::ServicesScene;

class AdControllerTest : public ServicesScene {
protected:
    void SetUp() override {
        // The base set-up comes first, because it creates the save record into which the age
        // answer is written.
        ServicesScene::SetUp();
        AnswerAgeGate(AgeRange::OlderThanThirteen);
    }

    AdController& CreateAds() {
        world().BeginBatch();
        ads_ = engine::GameObject::Create("Ads")->AddComponent<AdController>();
        world().EndBatch();
        StepFrames(1);
        return *ads_;
    }

    // Requests the ads and waits until the interstitial and the rewarded ad are loaded.
    AdController& CreateLoadedAds() {
        AdController& ads = CreateAds();
        ads.SetupAdmob();
        EXPECT_TRUE(StepUntil([&ads] { return ads.IsRewardBasedVideoAdLoaded(); }));
        // The wait above watches the rewarded ad only. This extra time is for the interstitial,
        // whose loading is not polled here.
        StepSeconds(0.2f);
        return ads;
    }

    platform::LocalAds& Ads() { return *services().localAds(); }
    // The board holds a value while an ad covers the screen. Tests wait for it to fill and then to
    // empty, because an empty board alone could also mean that the ad has not opened yet.
    bool FullScreenOpen() { return Ads().Board().FullScreen().has_value(); }

private:
    AdController* ads_ = nullptr;
};

// Four calls, one ad: the offline call starts the cooldown, the call back online is refused by it,
// the one after the cooldown shows, and the one straight after closing is refused again.
TEST_F(AdControllerTest, TheInterstitialIsOfferedAtMostOncePerCooldownAlsoAfterAnOfflineDeath) {
    AdController& ads = CreateLoadedAds();
    GoOffline();
    ads.DisplayInterstitial();  // the cooldown starts though nothing could show
    EXPECT_EQ(ads.InterstitialsShown(), 0);
    engine::Device::ClearFake();
    ads.DisplayInterstitial();
    EXPECT_EQ(ads.InterstitialsShown(), 0);

    // The half second carries the clock clearly past the end of the cooldown, so the next call
    // does not depend on how the steps round.
    StepSeconds(ads._secondsUntilNextInterstitial + 0.5f);
    ads.DisplayInterstitial();
    EXPECT_EQ(ads.InterstitialsShown(), 1);
    EXPECT_TRUE(StepUntil([this] { return FullScreenOpen(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !FullScreenOpen(); }, 600));
    ads.DisplayInterstitial();
    EXPECT_EQ(ads.InterstitialsShown(), 1);
}

TEST_F(AdControllerTest, HidingAllAdsKeepsTheBannerAndInterstitialAwayButNotARewardedAd) {
    // The flag is set before the controller exists, so it is in force from the first request.
    // Rewarded ads still load under it, or the wait in CreateLoadedAds would fail.
    Data().HideAllAds = true;
    AdController& ads = CreateLoadedAds();
    ads.DisplayBanner();
    ads.DisplayInterstitial();
    EXPECT_FALSE(ads.BannerShown());
    EXPECT_EQ(ads.InterstitialsShown(), 0);

    bool rewarded = false;
    ads.DisplayRewardBasedVideoForAds([&rewarded] { rewarded = true; });
    EXPECT_EQ(ads.RewardedShown(), 1);
    ASSERT_TRUE(StepUntil([this] { return FullScreenOpen(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !FullScreenOpen(); }, 600));
    StepFrames(2);  // the SDK raises the reward on the main thread after the ad ends
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(Data().RewardedAdWatchedAmount, 1);
}

TEST_F(AdControllerTest, TheLabsAdCountsWithAnEventAndTheGenericOneWithoutBothGrantTheirReward) {
    // Analytics has to be ready before the ad is watched, since events with parameters that are
    // logged earlier are lost.
    FirebaseController& analytics = CreateAnalytics();
    ASSERT_TRUE(StepUntilReady(analytics));
    AdController& ads = CreateLoadedAds();
    // Counting instead of setting a flag shows that each callback runs exactly once: 1 after the
    // first ad, 2 after the second.
    int finished = 0;
    ads.DisplayRewardBasedVideoForPrototypeLab([&finished] { ++finished; });
    ASSERT_TRUE(StepUntil([this] { return FullScreenOpen(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !FullScreenOpen(); }, 600));
    StepFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"rewardedad_total", "rewardedad_bought",
                                        "googleads_rewardedad_bought", "googleads_rewardedad_bought_1"}));
    EXPECT_EQ(ValueOf(Parameters("rewardedad_bought"), "ad_type"),
              platform::AnalyticsValue(std::string("plabcompleteupgrade")));

    // The first show used up the loaded ad, so the next one must have loaded before the second
    // display, which would otherwise be refused.
    ASSERT_TRUE(StepUntil([&ads] { return ads.IsRewardBasedVideoAdLoaded(); }));
    ads.DisplayRewardBasedVideoForAds([&finished] { ++finished; });
    ASSERT_TRUE(StepUntil([this] { return FullScreenOpen(); }, 10));
    ASSERT_TRUE(StepUntil([this] { return !FullScreenOpen(); }, 600));
    StepFrames(2);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Names().size(), 4u) << "the generic form sends no event";
    EXPECT_EQ(Data().RewardedAdWatchedAmount, 2);
}

// Covers two refusals: no ad loaded, and an ad loaded but no connection. The test raises the flag
// itself before each call; a refusal has to clear it, or whoever waits on it would never go on.
TEST_F(AdControllerTest, EveryRefusedRewardedAdEndsTheOffersWait) {
    AdController& ads = CreateAds();  // nothing requested: no ad loaded
    ads.SetRewardAdInProgress(true);
    ads.DisplayRewardBasedVideoForPopUpAd();
    EXPECT_FALSE(ads.RewardAdInProgress());

    ads.SetupAdmob();
    ASSERT_TRUE(StepUntil([&ads] { return ads.IsRewardBasedVideoAdLoaded(); }));
    GoOffline();
    ads.SetRewardAdInProgress(true);
    ads.DisplayRewardBasedVideoForPopUpAd();
    EXPECT_FALSE(ads.RewardAdInProgress());
    EXPECT_EQ(ads.RewardedShown(), 0);
}

TEST_F(AdControllerTest, AFailedShowEndsTheWaitAndLoadsTheNextAd) {
    AdController& ads = CreateLoadedAds();
    // Queues one failure for the next show. An ad is loaded and the call is accepted, so this ends
    // differently from a refusal: the wait ends later, the reward callback does not run, and
    // another ad is loaded.
    Ads().Script().show.Push(platform::Outcome::Failure("cannot show"));
    ads.SetRewardAdInProgress(true);
    bool rewarded = false;
    ads.DisplayRewardBasedVideoForAds([&rewarded] { rewarded = true; });
    ASSERT_TRUE(StepUntil([&ads] { return !ads.RewardAdInProgress(); }));
    EXPECT_FALSE(rewarded);
    EXPECT_TRUE(StepUntil([&ads] { return ads.IsRewardBasedVideoAdLoaded(); }));
}

// An unanswered gate counts as a child: None and YoungerThanThirteen both ask for child-directed
// treatment and rating G. Only the older range gets T, and the consent tag stays True for all
// three.
TEST_F(AdControllerTest, RequestsFollowTheAgeRange) {
    struct Case {
        AgeRange range;
        platform::TagForChildDirectedTreatment childDirected;
        platform::MaxAdContentRating rating;
    };
    for (const Case c :
         {Case{AgeRange::None, platform::TagForChildDirectedTreatment::True, platform::MaxAdContentRating::G},
          Case{AgeRange::YoungerThanThirteen, platform::TagForChildDirectedTreatment::True,
               platform::MaxAdContentRating::G},
          Case{AgeRange::OlderThanThirteen, platform::TagForChildDirectedTreatment::Unspecified,
               platform::MaxAdContentRating::T}}) {
        SCOPED_TRACE(static_cast<int>(c.range));
        // New services for each range, so the list of loads holds only the requests made under
        // that range.
        RestartScene();
        AnswerAgeGate(c.range);
        CreateAds().SetupAdmob();
        // Without this check an empty list would pass, because the loop below would compare
        // nothing.
        ASSERT_FALSE(Ads().Loads().empty());
        for (const platform::AdLoadRecord& load : Ads().Loads()) {
            EXPECT_EQ(load.configuration.childDirected, c.childDirected);
            EXPECT_EQ(load.configuration.underAgeOfConsent, platform::TagForUnderAgeOfConsent::True);
            EXPECT_EQ(load.configuration.maxContentRating, c.rating);
        }
    }
}

// A second SetupAdmob must not make a second banner, so the live count stays at 1. Destroying the
// controller's object and stepping a frame brings it to 0; the reference ads must not be used
// after that.
TEST_F(AdControllerTest, TheBannerGoesWithItsControllerAndIsMadeOncePerRun) {
    AdController& ads = CreateAds();
    ads.SetupAdmob();
    ads.SetupAdmob();
    EXPECT_EQ(Ads().LiveBanners(), 1);
    engine::World::Get().Destroy(&ads.gameObject());
    StepFrames(1);
    EXPECT_EQ(Ads().LiveBanners(), 0);
}

}  // namespace
