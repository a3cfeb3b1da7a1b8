// Real HTTP (http mode) against a server this test starts on 127.0.0.1: the remote
// configuration, protocol errors, the time-out, the body cap and the redirect rules.
#include <gtest/gtest.h>

#include <chrono>

#include "ServicesFixture.h"
#include "platform/CurlHttpClient.h"
#include "support/LoopbackServer.h"

namespace platform::test {
namespace {

using Reply = LoopbackServer::Reply;

// Runs the services in http mode against its own server. The server is a member built together
// with the fixture, so it outlasts a restart of the services and keeps its list of requested
// targets across it.
class HttpLoopback : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // listening server.
        ASSERT_TRUE(server_.IsListening());
        settings().remoteConfigUrl = server_.Url("/config");
        // The limits are small so that the tests reach them quickly: 0.3 s against a reply held
        // for 2 s, and 1000 bytes against bodies of 5000. They are set before StartServices, which
        // builds the client from them.
        settings().http.timeoutSeconds = 0.3;
        settings().http.maxBodyBytes = 1000;
        settings().http.maxRedirects = 3;
        StartServices(ServiceMode::Http);
    }

    Reply Route(const std::string& target) const {
        // The query is cut off before matching. Without a ? find gives npos, and substr then
        // returns the whole target.
        const std::string path = target.substr(0, target.find('?'));
        if (path == "/config")
            return {200, R"({"ConfigVersion": "9", "FarmCSVString": ""})"};
        if (path == "/slow")
            return {200, "late", {}, 2.0};
        if (path == "/big")
            return {200, std::string(5000, 'b')};
        if (path == "/big-streamed")
            return {200, std::string(5000, 'b'), {}, 0.0, false};
        // A prefix match, so /redirect and /redirect-again behave alike but can be told apart in
        // the server's list of targets. The Location it sends is a plain HTTP address on this same
        // server.
        if (path.starts_with("/redirect"))
            return {302, "", {{"Location", server_.Url("/config")}}};
        return {404, "nothing here"};
    }

    HttpResponse Get(const std::string& url) {
        const Task<HttpResponse> request = services().http().Get(url);
        // Replies arrive in real time rather than in stepped time, so many steps may pass before
        // one is there.
        EXPECT_TRUE(StepUntilDone(request, 20000));
        return request.Value();
    }

    // Error texts may end up in logs, so they must name neither the host nor the query. The
    // requests checked here carry the word secret in their query to make a leak visible.
    static void ExpectNoAddressIn(const HttpResponse& response) {
        EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos) << response.error;
        EXPECT_EQ(response.error.find("secret"), std::string::npos) << response.error;
    }

    LoopbackServer server_{[this](const std::string& target) { return Route(target); }};
};

TEST_F(HttpLoopback, TheRemoteConfigurationIsFetchedFromTheConfiguredAddress) {
    SignIn();
    const Task<FetchResponse> fetch = services().remoteConfig().FetchConfigs();
    ASSERT_TRUE(StepUntilDone(fetch, 20000));
    ASSERT_TRUE(fetch.Succeeded()) << fetch.Error().message;
    EXPECT_EQ(services().remoteConfig().GetString("ConfigVersion", "default"), "9");
    EXPECT_TRUE(services().remoteConfig().HasKey("FarmCSVString"));
    // Exactly one request, and without a query: the list holds full targets, so an added parameter
    // would show up here.
    EXPECT_EQ(server_.Targets(), std::vector<std::string>{"/config"});
}

TEST_F(HttpLoopback, AStatusOf400OrMoreIsAProtocolErrorWithCodeAndBody) {
    const HttpResponse missing = Get(server_.Url("/missing?d=secret"));
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.responseCode, 404);
    EXPECT_EQ(missing.text, "nothing here");
    EXPECT_EQ(missing.error, "HTTP/1.1 404 Not Found");
}

TEST_F(HttpLoopback, ASlowServerRunsIntoTheTotalTimeOut) {
    // Measured with the real clock. The bound of 1.5 s lies between the time-out of 0.3 s and the
    // reply at 2 s, so waiting for the server would fail the check.
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse slow = Get(server_.Url("/slow?d=secret"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_EQ(slow.result, HttpResult::ConnectionError);
    EXPECT_EQ(slow.error, "Request timeout");
    ExpectNoAddressIn(slow);
}

TEST_F(HttpLoopback, ABodyOverTheCapIsADataProcessingError) {
    // The same 5000 bytes are sent in two ways, and the cap of 1000 has to hold for both. The part
    // received before the cap is dropped, so the text is empty, not cut short.
    for (const char* path : {"/big?d=secret", "/big-streamed?d=secret"}) {
        const HttpResponse big = Get(server_.Url(path));
        EXPECT_EQ(big.result, HttpResult::DataProcessingError) << path;
        EXPECT_TRUE(big.text.empty()) << path;
        ExpectNoAddressIn(big);
    }
}

TEST_F(HttpLoopback, ARedirectToPlainHttpIsRefusedAndTheCapHolds) {
    // The first request may use plain HTTP because it goes to loopback, but a redirect is held to
    // a stricter rule: its target must be HTTPS even on this machine.
    const HttpResponse refused = Get(server_.Url("/redirect?d=secret"));
    EXPECT_EQ(refused.result, HttpResult::ConnectionError);
    EXPECT_EQ(refused.error, "Redirect refused: only HTTPS addresses are followed");
    ExpectNoAddressIn(refused);

    settings().http.maxRedirects = 0;
    // The services are started again to take up the new limit. With no redirect allowed, the first
    // one already exceeds the cap, and that error is reported in place of the refusal.
    StartServices(ServiceMode::Http);
    const HttpResponse capped = Get(server_.Url("/redirect-again"));
    EXPECT_EQ(capped.error, "Too many redirects");
    EXPECT_EQ(server_.Targets(), (std::vector<std::string>{"/redirect?d=secret", "/redirect-again"}))
        << "the refused target was never requested";
}

TEST_F(HttpLoopback, PlainHttpBeyondThisMachineAndOfflineRequestsNeverLeave) {
    // The host is neither loopback nor HTTPS, so the request is refused by the client, and the
    // error must not repeat the host name either.
    const HttpResponse plain = Get("http://ads.example.invalid/adb?d=secret");
    EXPECT_EQ(plain.result, HttpResult::ConnectionError);
    ExpectNoAddressIn(plain);
    EXPECT_EQ(plain.error.find("example"), std::string::npos);

    GoOffline();
    EXPECT_EQ(Get(server_.Url("/config")).result, HttpResult::ConnectionError);
    // The server would have listed the target had the request gone out, so an empty list shows
    // that the offline check comes before the connection.
    EXPECT_TRUE(server_.Targets().empty());
}

TEST_F(HttpLoopback, DestroyingTheClientAbortsARunningRequest) {
    // This client has its own limit of 30 s, far beyond the 2 s of the slow reply, so a time-out
    // cannot be what ends the request early.
    auto client = std::make_unique<CurlHttpClient>(HttpLimits{30.0, 3, 1000});
    const Task<HttpResponse> request = client->Get(server_.Url("/slow"));
    // Gives the request time to get under way, so that the client is destroyed in the middle of a
    // transfer and not before it began.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const auto started = std::chrono::steady_clock::now();
    // Destruction has to abort the transfer: waiting for the reply would take nearly 2 s and break
    // the bound of 1.5 s.
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(1500));
    // These frames give a late completion the chance to run. The task must stay pending, so code
    // that awaits a request gets no answer once its client is gone.
    StepFrames(2);
    EXPECT_FALSE(request.IsDone());
}

}  // namespace
}  // namespace platform::test
