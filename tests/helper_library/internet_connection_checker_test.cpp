// The connectivity probe against a loopback server: online, offline, a probe that gives up at 10 s
// of game time, one past half way that is waited for, the address setting and the cancel on going.

#include "helper_library/net/internet_connection_checker.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/net/web_client.h"
#include "support/core_fixture.h"
#include "support/refusing_port.h"
#include "support/test_http_server.h"

namespace helper {
namespace {

using engine::LogLevel;
using namespace std::chrono_literals;
using testing_net::Reply;

// A quarter second of game time: frames this long are not cut by the longest frame the clock takes.
constexpr float kSlice = 0.25f;

// Game time moves only when a test steps frames, while the requests to the server take real time.
// The tests rely on this split to check waits of several seconds quickly.
class InternetConnectionCheckerTest : public engine::test::CoreTest {
protected:
    // This body runs before server_ is destroyed, so requests still open are aborted while their
    // server exists. The address setting is reset because it would otherwise carry over into the
    // next test.
    ~InternetConnectionCheckerTest() override {
        engine::WebClient::AbortAll();
        engine::Settings::Reset();
    }

    InternetConnectionChecker* Checker(const std::string& url) {
        // The address must be set before the component is added, because the checker takes its URL
        // from the setting when it is created.
        engine::Settings::Set(InternetConnectionChecker::kUrlSetting, url);
        return engine::Object::Create("Connection")->AddComponent<InternetConnectionChecker>();
    }
    // Frames of dt until the condition holds or a generous real-time limit passes.
    bool RunUntil(const std::function<bool()>& condition, float dt = 0.001f) {
        // The limit is in real time, as a request needs that to finish however many frames are
        // run. The sleep below leaves time for the exchange, and the small default step keeps game
        // time from racing ahead to the checker's own limits.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < deadline) {
            rt_.Step(dt);
            if (condition()) return true;
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }
    // The text may be just the beginning of a message: "Has internet connection" without a value
    // matches either outcome.
    bool Logged(const char* line) { return capture_.Contains(LogLevel::Info, line); }

    testing_net::TestHttpServer server_;
};

TEST_F(InternetConnectionCheckerTest, OnlineTheFirstProbeSaysTrueAndProbesAgainFiveSecondsLater) {
    server_.Route("/", Reply{.body = "<html>hello</html>"});
    InternetConnectionChecker* checker = Checker(server_.Url("/"));
    EXPECT_TRUE(checker->HasInternet()) << "true until a probe says otherwise";
    ASSERT_TRUE(RunUntil([&] { return Logged("Has internet connection = True"); }));
    EXPECT_TRUE(checker->HasInternet());
    EXPECT_EQ(server_.Requests("/"), 1);

    // The answer is changed between the probes so that the second one has a visible effect. A 503
    // counts as no connection, even though a server did reply.
    server_.Route("/", Reply{.status = 503});
    // 19 slices make 4.75 s, just short of the pause; two more bring it to 5.25 s and let the next
    // probe start.
    rt_.RunFrames(19, kSlice);
    EXPECT_EQ(server_.Requests("/"), 1) << "the pause is 5 s of game time";
    rt_.RunFrames(2, kSlice);
    ASSERT_TRUE(RunUntil([&] { return !checker->HasInternet(); }));
    EXPECT_TRUE(Logged("Has internet connection = False"));
}

TEST_F(InternetConnectionCheckerTest, OfflineTheFirstProbeSaysFalse) {
    // Kept alive for the whole test, so that the port it stands for goes on refusing while the
    // probe connects.
    const testing_net::RefusingPort refusing;
    InternetConnectionChecker* checker = Checker("http://127.0.0.1:" + std::to_string(refusing.Port()) + "/");
    ASSERT_TRUE(RunUntil([&] { return Logged("Has internet connection = False"); }));
    EXPECT_FALSE(checker->HasInternet());
}

TEST_F(InternetConnectionCheckerTest, AProbeWithoutAnAnswerGivesUpAfterTenSecondsOfGameTime) {
    server_.Route("/", Reply{.body = "late", .holdUntil = "never"});
    InternetConnectionChecker* checker = Checker(server_.Url("/"));
    // 39 slices are 9.75 s, still within the limit, and the two that follow reach 10.25 s. The
    // server accepts the request but holds the reply back, so the result can come only from the
    // timeout.
    rt_.RunFrames(39, kSlice);
    EXPECT_FALSE(Logged("Has internet connection"));
    rt_.RunFrames(2, kSlice);
    EXPECT_TRUE(Logged("Has internet connection = False"));
    EXPECT_FALSE(checker->HasInternet());
    // Lets go of the reply the server is still holding, so that it does not stay blocked when the
    // test ends.
    server_.OpenGate("never");
}

TEST_F(InternetConnectionCheckerTest, AProbePastHalfWayIsWaitedForBeyondTenSeconds) {
    // The server sends 900 of 1000 bytes and then waits at the gate, leaving the probe at a
    // progress of about 0.9, past the half that decides whether it is waited for.
    server_.Route("/", Reply{.body = std::string(1000, 'x'), .pauseAfter = 900, .pauseGate = "rest"});
    InternetConnectionChecker* checker = Checker(server_.Url("/"));
    // The first 900 bytes arrive while game time stands still.
    ASSERT_TRUE(RunUntil(
        [&] {
            // There is no probe until the checker has started one, so null has to be tested before
            // the progress is read. Stepping by 0 here keeps the ten-second limit from running
            // meanwhile.
            const engine::WebRequest* probe = checker->ProbeInFlight();
            return probe && probe->Progress() > 0.5f;
        },
        0.0f));
    // 48 slices are 12 s, well past the limit at which a probe without progress gives up.
    rt_.RunFrames(48, kSlice);
    EXPECT_FALSE(Logged("Has internet connection")) << "still waiting at 12 s";
    server_.OpenGate("rest");
    ASSERT_TRUE(RunUntil([&] { return Logged("Has internet connection"); }));
    EXPECT_TRUE(checker->HasInternet());
}

TEST_F(InternetConnectionCheckerTest, AProbeInFlightIsCancelledWhenTheCheckerGoes) {
    server_.Route("/", Reply{.body = "late", .holdUntil = "never"});
    InternetConnectionChecker* checker = Checker(server_.Url("/"));
    // The request must really be under way before the checker goes, otherwise the count of 0 at
    // the end would prove nothing.
    ASSERT_TRUE(RunUntil([] { return engine::WebClient::InFlight() == 1; }));
    checker->DestroySingleton();
    // The removal takes effect as a frame runs, so one step is needed before the request count is
    // read.
    rt_.Step(0.01f);
    EXPECT_EQ(engine::WebClient::InFlight(), 0u);
    server_.OpenGate("never");
}

TEST_F(InternetConnectionCheckerTest, TheAddressIsASettingThatMustBeHttps) {
    engine::Settings::Reset();
    auto* byDefault = engine::Object::Create("Default")->AddComponent<InternetConnectionChecker>();
    EXPECT_EQ(byDefault->URL, InternetConnectionChecker::kDefaultUrl);
    // The checker is a singleton, so the first one is removed, and a frame is run, before another
    // is created with a different address.
    byDefault->DestroySingleton();
    rt_.Step(0.01f);

    // A plain http address on another host is turned down before a request is made: the error is
    // logged, the state becomes false and nothing is in flight.
    InternetConnectionChecker* checker = Checker("http://example.com/");
    rt_.Step(0.01f);
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "takes only https"));
    EXPECT_FALSE(checker->HasInternet());
    EXPECT_EQ(engine::WebClient::InFlight(), 0u);
}

TEST(ProbeAddressTest, HttpsOrThisMachinesLoopbackOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/", true},          {"HTTPS://Example.com", true},
        {"http://127.0.0.1:8080/", true},        {"http://localhost/", true},
        {"http://[::1]:99/x", true},             {"http://example.com/", false},
        {"http://127.0.0.1.example.com/", false}, {"http://localhost:80@example.com/", false},
        {"ftp://127.0.0.1/", false},             {"", false},
    };
    for (const auto& [url, accepted] : cases) EXPECT_EQ(InternetConnectionChecker::IsProbeAddress(url), accepted) << url;
}

}  // namespace
}  // namespace helper
