/*
 * Checks the house banner from its text helpers up to the running scene. The helpers build and
 * encode the feed's query, read its reply and reduce its HTML to words. The scene tests script the
 * HTTP reply and answer the age gate before StartAdsForAgeRange, which sends the request, and then
 * read the controller's banner state, the saved action and the HTTP calls. Tests of the install
 * ping also need the tracking controller to exist before the ads start.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/util/Crypto.h"
#include "platform/LocalHttpClient.h"
#include "services/Ads/AdController.h"
#include "services/Ads/AdsForAgeRange.h"
#include "services/HouseBanner/CustomTrackingController.h"
#include "services/HouseBanner/HouseBannerFeed.h"
#include "services/ServicesScene.h"

namespace {

using services::test::ServicesScene;

// The address is empty, which leaves two bars side by side, so the fields after it keep their
// positions. The title is put in lower case while the model keeps its capital.
TEST(HouseBannerFeedText, TheQueryJoinsTheDeviceFactsAndKeepsAnEmptyAddress) {
    const HouseBannerFeed::DeviceFacts device{7, "Hoplin", "", "Pixel 7", "abc"};
    EXPECT_EQ(HouseBannerFeed::QueryString(device), "7|hoplin||Pixel 7|abc");
}

// With a shift of 2, a becomes c, z becomes the bar character, and 0xff wraps round to 0x01. The
// shifted bytes are then Base64 behind a three-character mark, which is cut off before decoding.
TEST(HouseBannerFeedText, TheEncodingShiftsEveryByteAndCanBeReadBack) {
    const std::string encoded = HouseBannerFeed::EncodeShifted("az\xff", 2);
    ASSERT_EQ(encoded.rfind("!--", 0), 0u);
    std::string bytes;
    ASSERT_TRUE(engine::Base64Decode(encoded.substr(3), bytes));
    EXPECT_EQ(bytes, std::string("c|\x01"));
    // Plus, slash and equals occur in Base64 but have their own meaning in a URL, so they must
    // arrive percent-encoded.
    const std::string url =
        HouseBannerFeed::FeedUrl(HouseBannerFeed::BaseUrlFor("https://ads.test"), "a+b/=");
    EXPECT_EQ(url, "https://ads.test/adb?d=a%2Bb%2F%3D&p=u&size=320x50&type=1");
}

TEST(HouseBannerFeedText, RepliesAreReadOnlyWhenTheyAreJsonObjects) {
    const auto reply = HouseBannerFeed::ParseReply(R"({"action": "normal", "body": "<b>hi</b>"})");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->Action, "normal");
    EXPECT_EQ(reply->Body, "<b>hi</b>");
    EXPECT_FALSE(HouseBannerFeed::ParseReply("<html>").has_value());
    EXPECT_FALSE(HouseBannerFeed::ParseReply("[1, 2]").has_value());
    // A thousand nested arrays: the reader has to give back an empty result here too, and not
    // throw or exhaust the stack.
    EXPECT_FALSE(HouseBannerFeed::ParseReply(std::string(1000, '[') + std::string(1000, ']')).has_value());
}

// The script goes together with its contents, while other tags go and leave their text. Runs of
// spaces and line breaks shrink to one space, and the result ends at 60 characters.
TEST(HouseBannerFeedText, TheStandInShowsTheBannersWordsNeverItsScript) {
    EXPECT_EQ(
        HouseBannerFeed::VisibleText("<html><body style='x'><script>alert('x')</script>"
                                     "<a href='https://x.test'>Play   our\nother</a> game</body></html>"),
        "Play our other game");
    EXPECT_EQ(HouseBannerFeed::VisibleText(std::string(100, 'w')).size(), 60u);
}

class HouseBanner : public ServicesScene {
protected:
    // Scripts the feed's reply, answers the age gate and starts the ads as the scene set-up does.
    AdController& StartWithReply(long code, const std::string& body,
                                 AgeRange range = AgeRange::OlderThanThirteen) {
        services().localHttp()->Router().Route(settings().adServerUrl + "/adb",
                                               platform::HttpRouter::Reply(code, body));
        AnswerAgeGate(range);
        world().BeginBatch();
        auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdController>();
        world().EndBatch();
        StepFrames(1);
        StartAdsForAgeRange();
        // The request and its reply take place while the world steps, so this leaves time for the
        // reply to be read before a test looks at the result.
        StepSeconds(0.3f);
        return *ads;
    }

    // Counts by the feed's path, so install pings that pass through the same client are left out.
    int FeedRequests() {
        int count = 0;
        for (const std::string& call : services().localHttp()->Calls().Entries())
            count += call.find("/adb?") != std::string::npos ? 1 : 0;
        return count;
    }
};

TEST_F(HouseBanner, AnHtmlReplyMakesTheHouseBannerAndTheHudShowsIt) {
    AdController& ads =
        StartWithReply(200, R"({"action": "normal", "body": "<a href='https://x.test'>x</a>"})");
    EXPECT_TRUE(ads.HouseBanner().initialized);
    EXPECT_EQ(Data().AdAction, "normal");
    ads.DisplayBanner();
    EXPECT_TRUE(ads.CustomAdDisplaying());
    ads.HideBanner();
    EXPECT_FALSE(ads.CustomAdDisplaying());
    // Showing and hiding use the reply already held; neither asks the feed again.
    EXPECT_EQ(FeedRequests(), 1);
}

TEST_F(HouseBanner, UnusableRepliesLeaveTheHouseBannerOff) {
    struct Case {
        const char* what;
        long code;
        const char* body;
        const char* storedAction;
        bool sdkBanner;
    };
    // The action is stored whenever the reply can be read, even with an empty body. A 204 is not
    // read at all, although its body here would be usable. Only the action admob hands the place
    // to the SDK's banner; the other three leave both banners off.
    for (const Case& c : {Case{"admob", 200, R"({"action": "admob", "body": ""})", "admob", true},
                          Case{"empty body", 200, R"({"action": "normal", "body": ""})", "normal", false},
                          Case{"no content", 204, R"({"action": "normal", "body": "<b>x</b>"})", "", false},
                          Case{"not json", 200, "<html>", "", false}}) {
        SCOPED_TRACE(c.what);
        RestartScene();
        AdController& ads = StartWithReply(c.code, c.body);
        EXPECT_FALSE(ads.HouseBanner().initialized);
        EXPECT_EQ(ads.HouseBanner().displayAdmobBanner, c.sdkBanner);
        EXPECT_EQ(Data().AdAction, c.storedAction);
    }
}

TEST_F(HouseBanner, NoFeedAndNoPingForPlayersUnderThirteenOrRefusingPersonalData) {
    // A token is set and the scripted reply is a usable one, so the age answer is the only thing
    // left that can stop the feed and the ping. The restart comes after the change, so the new run
    // starts with it.
    settings().trackingAccountToken = "token";
    RestartScene();
    world().BeginBatch();
    engine::GameObject::Create("Tracking")->AddComponent<CustomTrackingController>();
    world().EndBatch();
    StepFrames(1);
    AdController& ads =
        StartWithReply(200, R"({"action": "normal", "body": "<b>x</b>"})", AgeRange::YoungerThanThirteen);
    EXPECT_EQ(FeedRequests(), 0);
    EXPECT_FALSE(ads.HouseBanner().initialized);
    EXPECT_EQ(CustomTrackingController::Instance()->PingsSent(), 0);
    EXPECT_FALSE(Data().FirstInstallAndroid);
}

TEST_F(HouseBanner, TheInstallPingIsSentOnceWithTheTokenOfTheSettings) {
    settings().trackingAccountToken = "token";
    RestartScene();
    world().BeginBatch();
    engine::GameObject::Create("Tracking")->AddComponent<CustomTrackingController>();
    world().EndBatch();
    StepFrames(1);
    StartWithReply(200, R"({"action": "admob", "body": ""})");
    // The helper has already started the ads once. The second start finds the installation marked
    // in the saved record, and the count stays at 1.
    StartAdsForAgeRange();  // a second scene set-up of the same installation
    StepSeconds(0.2f);
    EXPECT_EQ(CustomTrackingController::Instance()->PingsSent(), 1);
    EXPECT_TRUE(Data().FirstInstallAndroid);
    EXPECT_EQ(CustomTrackingController::PingUrl("id"),
              settings().trackingUrl + "/?d=id&a=token&project_id=0");
}

// No token is set here. The install mark stays false as well, because it stands for a ping that
// was sent and not for an attempt.
TEST_F(HouseBanner, WithoutATokenThePingIsNotSent) {
    world().BeginBatch();
    engine::GameObject::Create("Tracking")->AddComponent<CustomTrackingController>();
    world().EndBatch();
    StepFrames(1);
    StartWithReply(200, R"({"action": "admob", "body": ""})");
    EXPECT_EQ(CustomTrackingController::Instance()->PingsSent(), 0);
    EXPECT_FALSE(Data().FirstInstallAndroid);
}

}  // namespace
