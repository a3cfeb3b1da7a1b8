// HTTP without a socket: the router's default replies, scripts and offline failures; and the
// address helpers every mode uses.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/HttpAddress.h"
#include "platform/LocalHttpClient.h"
#include "platform/UrlEncoding.h"

namespace platform::test {
namespace {

// Records the frame in which a request ended and the frame in which the routine awaiting it went
// on, so that a test can compare the two. Both start at -1, which no handled request leaves
// behind.
class RequestWaiter : public engine::Component {
    HOPLIN_COMPONENT(RequestWaiter)
public:
    std::int64_t endedInFrame = -1;
    std::int64_t handledInFrame = -1;
    HttpResponse response;
    // The address is taken by value because the routine suspends: a reference could outlive the
    // caller's temporary string, while a parameter held by value lives in the routine's own frame.
    engine::Routine Request(HttpClient& http, std::string url) {
        const Task<HttpResponse> request = http.Get(url);
        // Added before the await, so the end of the request is noted independently of when the
        // routine resumes. The callback writes through this, so the component has to outlive the
        // request.
        request.Then([this](const auto&) { endedInFrame = engine::Time::FrameCount(); });
        co_await request;
        response = request.Value();
        handledInFrame = engine::Time::FrameCount();
    }
};
HOPLIN_REGISTER_COMPONENT(RequestWaiter);

class HttpLocal : public ServicesFixture {
protected:
    // Steps frames until the request ends, whatever its result: protocol and connection errors
    // come back as a response too, so callers check result themselves. A request scripted never to
    // end must go to the client directly, as this helper would fail on it.
    HttpResponse Get(const std::string& url) {
        const Task<HttpResponse> request = services().http().Get(url);
        EXPECT_TRUE(StepUntilDone(request));
        return request.Value();
    }
};

TEST_F(HttpLocal, TheHouseAdFeedAndThePingGetTheirDefaultReplies) {
    const HttpResponse feed = Get(settings().adServerUrl + "/adb?d=%21--abc&p=u&size=320x50&type=1");
    EXPECT_EQ(feed.result, HttpResult::Success);
    EXPECT_EQ(feed.responseCode, 200);
    // The feed answers with JSON text that holds the page as a string in its body member, so the
    // reply is parsed first and the markup is looked for inside.
    const engine::Json reply = engine::Json::parse(feed.text);
    EXPECT_EQ(reply["action"], "normal");
    EXPECT_NE(reply["body"].get<std::string>().find("<html>"), std::string::npos);

    const HttpResponse ping = Get(settings().trackingUrl + "/?d=&a=token&project_id=7");
    EXPECT_EQ(ping.responseCode, 200);
    EXPECT_EQ(ping.text, "OK");

    // An address without a route is answered like a missing page, as a protocol error with status
    // 404. It is not a connection error, which would have status 0.
    const HttpResponse unknown = Get("https://elsewhere.invalid/");
    EXPECT_EQ(unknown.result, HttpResult::ProtocolError);
    EXPECT_EQ(unknown.responseCode, 404);
    EXPECT_EQ(unknown.error, "HTTP/1.1 404 Not Found");
}

TEST_F(HttpLocal, TheFeedReplyComesFromTheSettings) {
    settings().localFeedReply = {"admob", ""};
    // The reply is changed in the settings first and the services are then built anew, so that the
    // router starts with the new value.
    RestartServices();
    EXPECT_EQ(engine::Json::parse(Get(settings().adServerUrl + "/adb?d=x").text),
              engine::Json::parse(R"({"action":"admob","body":""})"));
}

TEST_F(HttpLocal, RoutesCanBeReplacedAndTheLongestPrefixWins) {
    HttpRouter& router = services().localHttp()->Router();
    router.Route("https://api.invalid/", HttpRouter::Reply(204, "short"));
    // Both prefixes match /v2/x and the longer one answers with 500, while /v1 matches just the
    // shorter one and gets 204. A status of 500 is a protocol error, yet its body still reaches
    // the caller.
    router.Route("https://api.invalid/v2/", HttpRouter::Reply(500, "long"));
    EXPECT_EQ(Get("https://api.invalid/v1").responseCode, 204);
    const HttpResponse failing = Get("https://api.invalid/v2/x");
    EXPECT_EQ(failing.result, HttpResult::ProtocolError);
    EXPECT_EQ(failing.text, "long");
}

TEST_F(HttpLocal, OfflineAndScriptedFailuresAreConnectionErrors) {
    LocalHttpClient& http = *services().localHttp();
    // A pushed outcome is used up by one request. The next GET fails with this message although
    // the machine is online and the address has a default reply.
    http.Script().get.Push(Outcome::Failure("Cannot resolve destination host"));
    EXPECT_EQ(Get(settings().trackingUrl + "/").result, HttpResult::ConnectionError);
    GoOffline();
    const HttpResponse offline = Get(settings().trackingUrl + "/");
    EXPECT_EQ(offline.result, HttpResult::ConnectionError);
    // No server answered, so there is no HTTP status to report and the code stays 0.
    EXPECT_EQ(offline.responseCode, 0);

    // The machine is still offline here, so a scripted outcome comes before the offline failure:
    // otherwise this request would have ended during the second that follows.
    http.Script().get.Push(Outcome::Never());
    const Task<HttpResponse> never = http.Get(settings().trackingUrl + "/");
    StepSeconds(1.0f);
    EXPECT_FALSE(never.IsDone());
    // Requests are counted when they are made, not when they succeed: the scripted failure, the
    // offline one and the one still pending make three.
    EXPECT_EQ(http.Calls().Count("GET"), 3u);
}

TEST_F(HttpLocal, AWaitingRoutineHandlesTheReplyInTheFrameTheRequestEnds) {
    services().localHttp()->Script().get.Push(Outcome::Success(0.25));
    auto* waiter = engine::GameObject::Create("feed")->AddComponent<RequestWaiter>();
    // One frame passes between adding the component and starting its routine, and the start frame
    // is read after it.
    StepFrames(1);
    const std::int64_t startFrame = engine::Time::FrameCount();
    waiter->StartRoutine(waiter->Request(services().http(), settings().trackingUrl + "/"));
    ASSERT_TRUE(StepUntil([&] { return waiter->handledInFrame >= 0; }));
    // The routine must resume in the frame that completes the request. A resume one frame later
    // would make the two numbers differ by one.
    EXPECT_EQ(waiter->handledInFrame, waiter->endedInFrame);
    EXPECT_GT(waiter->endedInFrame, startFrame + 10) << "the latency passed first";
    EXPECT_EQ(waiter->response.text, "OK");
}

TEST(UrlEncoding, QueryValuesArePercentEncoded) {
    struct Case {
        std::string text;
        std::string encoded;
    };
    // Letters, digits and the marks - . _ ~ stay as they are, and other bytes become % and two
    // upper-case hex digits: + gives %2B and a space gives %20, not +. Encoding works on bytes, so
    // the two-byte UTF-8 character becomes two groups. Empty text stays empty.
    for (const Case& c : {Case{"plain-._~AZaz09", "plain-._~AZaz09"}, Case{"!--ab+/=", "%21--ab%2B%2F%3D"},
                          Case{"a b&c=d", "a%20b%26c%3Dd"}, Case{"\xC3\xA9", "%C3%A9"}, Case{"", ""}})
        EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
    // The first pair is joined with ? and the next with &, in the order given, and values are
    // encoded on the way: "id 1" becomes id%201.
    EXPECT_EQ(WithQuery("https://t.invalid/", {{"d", "id 1"}, {"a", "tok"}}),
              "https://t.invalid/?d=id%201&a=tok");
    // An address that already has a query is continued with &, and an empty value still leaves its
    // name and the equals sign.
    EXPECT_EQ(WithQuery("https://t.invalid/?x=1", {{"d", ""}}), "https://t.invalid/?x=1&d=");
}

TEST(HttpAddresses, PlainHttpMayBeRequestedOnlyOnLoopback) {
    struct Case {
        const char* url;
        // Parsing and permission are separate answers: plain HTTP to another host is a well-formed
        // address that may not be requested.
        bool parses;
        bool mayBeRequested;
    };
    for (const Case& c :
         {Case{"https://ads.example.com/adb?d=1", true, true},
          Case{"http://ads.example.com/adb", true, false}, Case{"http://127.0.0.1:8080/x", true, true},
          Case{"http://127.8.9.1/", true, true}, Case{"http://localhost/", true, true},
          Case{"http://[::1]:9/", true, true}, Case{"http://128.0.0.1/", true, false},
          Case{"ftp://127.0.0.1/", false, false}, Case{"not an address", false, false}}) {
        const std::optional<HttpAddress> address = ParseHttpAddress(c.url);
        EXPECT_EQ(address.has_value(), c.parses) << c.url;
        // Reading an empty optional is undefined behaviour, so permission is asked just for the
        // addresses that parsed.
        if (address) {
            EXPECT_EQ(address->MayBeRequested(), c.mayBeRequested) << c.url;
        }
    }
}

}  // namespace
}  // namespace platform::test
