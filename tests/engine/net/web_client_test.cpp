/*
 * Drives WebClient against a local HTTP server held by the fixture. A test sets up routes, starts
 * requests and then pumps on its own thread until they finish, since completions and callbacks are
 * delivered by the pump. Named gates hold a reply back at the server, so a test can look at a
 * request while it is surely in flight, without relying on timing. Teardown aborts whatever is
 * left, so that no request reaches into the next test.
 */
#include "engine/net/web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "image_fixture.h"
#include "support/refusing_port.h"
#include "support/test_http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_net::RefusingPort;
using testing_net::Reply;

// Pumps as a frame loop would until the condition holds; false if it never does within the limit.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s) {
    // The steady clock keeps the limit right even if the system time is changed during a test.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        WebClient::Pump();
        // The condition is looked at after a pump, so it sees whatever that pump delivered. The
        // short sleep that follows leaves time for the server and the transfers.
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A false result means the 5 s default limit ran out. Callers assert on it, because the result
// checks that follow make no sense for an unfinished request.
bool PumpUntilDone(const WebRequestHandle& request) {
    return PumpUntil([&] { return request->IsDone(); });
}

class WebClientTest : public ::testing::Test {
protected:
    // Runs after the test body has returned, when locals captured by reference in callbacks are
    // gone, so leftovers are aborted before the pump. The server is a fixture member and still
    // exists here.
    void TearDown() override {
        WebClient::AbortAll();
        WebClient::Pump();
        EXPECT_EQ(WebClient::InFlight(), 0u);
    }

    testing_net::TestHttpServer server_;
    LogCapture log_;
};

TEST_F(WebClientTest, FetchesTextAndCallsBackOnThePumpingThread) {
    server_.Route("/hello", Reply{.body = "hello world"});
    int calls = 0;
    std::thread::id callbackThread;
    auto request = WebClient::Get(server_.Url("/hello"), [&](WebRequest& done) {
        ++calls;
        callbackThread = std::this_thread::get_id();
        EXPECT_TRUE(done.IsDone());
    });
    // Nothing has been pumped yet, so the request must still be in progress however quickly the
    // server answers.
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::InProgress);

    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request->Result(), WebResult::Done);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "hello world");
    EXPECT_EQ(request->Bytes().size(), 11u);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    // A plain Get does not decode, so there is no image even on success.
    EXPECT_FALSE(request->Image());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());

    // A further pump must not deliver the same completion again.
    WebClient::Pump();
    EXPECT_EQ(calls, 1);
}

TEST_F(WebClientTest, HttpErrorsKeepStatusAndBody) {
    server_.Route("/missing", Reply{.status = 404, .body = "not here"});
    server_.Route("/broken", Reply{.status = 500, .body = "server fault"});
    struct Case {
        const char* path;
        long status;
        const char* body;
    };
    // An HTTP error is still a complete reply: the status and body stay readable, and the error
    // text is built from the status, such as "HTTP 404". The callback runs as it does on success.
    for (const Case& c : {Case{"/missing", 404, "not here"}, Case{"/broken", 500, "server fault"}}) {
        SCOPED_TRACE(c.path);
        bool called = false;
        auto request = WebClient::Get(server_.Url(c.path), [&](WebRequest&) { called = true; });
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request->Result(), WebResult::HttpError);
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_EQ(request->Error(), "HTTP " + std::to_string(c.status));
        EXPECT_EQ(request->Text(), c.body);
        EXPECT_TRUE(called);
        EXPECT_TRUE(log_.Contains(LogLevel::Warning, c.path));
    }
}

TEST_F(WebClientTest, DecodesAnImage) {
    server_.Route("/icon.png", Reply{.body = testing_net::MakePng(4, 3)});
    auto request = WebClient::GetImage(server_.Url("/icon.png"));
    ASSERT_TRUE(PumpUntilDone(request));
    ASSERT_EQ(request->Result(), WebResult::Done) << request->Error();
    ASSERT_TRUE(request->Image());
    // A reference into the request, which stays valid because the handle is held to the end of the
    // test.
    const DecodedImage& image = *request->Image();
    EXPECT_EQ(image.width, 4);
    EXPECT_EQ(image.height, 3);
    ASSERT_EQ(image.rgba.size(), 4u * 3u * 4u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            for (int c = 0; c < 4; ++c) {
                // Rows are 4 pixels of 4 bytes, without padding: pixel (2, 1) starts at byte (1 *
                // 4 + 2) * 4 = 24. The picture is small enough that the expected pattern does not
                // wrap.
                EXPECT_EQ(image.rgba[(y * 4 + x) * 4 + c], testing_net::ExpectedChannel(x, y, c));
            }
        }
    }
}

TEST_F(WebClientTest, BadOrOversizedImagesAreDataErrors) {
    const std::string png = testing_net::MakePng(64, 8);
    server_.Route("/text.png", Reply{.body = "<html>not an image</html>"});
    // The reply itself is complete and just its content is cut, so the failure belongs to decoding
    // and not to the transport.
    server_.Route("/half.png", Reply{.body = png.substr(0, png.size() / 2)});
    server_.Route("/wide.png", Reply{.body = png});
    WebRequestOptions narrow;
    // The picture is 64 wide, so it is valid but twice the allowed width.
    narrow.maxImageWidth = 32;
    struct Case {
        const char* path;
        WebRequestOptions options;
    };
    for (const Case& c : {Case{"/text.png", {}}, Case{"/half.png", {}}, Case{"/wide.png", narrow}}) {
        SCOPED_TRACE(c.path);
        auto request = WebClient::GetImage(server_.Url(c.path), {}, c.options);
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request->Result(), WebResult::DataError);
        EXPECT_FALSE(request->Error().empty());
        EXPECT_FALSE(request->Image());
        // The transfer succeeded, so the status stays 200 although the data was refused.
        EXPECT_EQ(request->StatusCode(), 200);
    }
}

TEST_F(WebClientTest, TransportFailuresAreNetworkErrors) {
    server_.Route("/cut", Reply{.body = std::string(1000, 'x'), .cutAfter = 100});
    server_.Route("/garbage", Reply{.garbage = true});
    // No one opens this gate, so the request can end just by its own time-out. That is 200 ms, far
    // below the 5 s pump limit, which keeps the two apart.
    server_.Route("/stall", Reply{.body = "late", .holdUntil = "never"});
    WebRequestOptions impatient;
    impatient.totalTimeout = 200ms;
    const RefusingPort refusing;
    struct Case {
        const char* name;
        std::string url;
        WebRequestOptions options;
    };
    const Case cases[] = {
        {"connection cut mid-body", server_.Url("/cut"), {}},
        {"reply is not HTTP", server_.Url("/garbage"), {}},
        {"nothing listening", "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/", {}},
        {"total time-out", server_.Url("/stall"), impatient},
    };
    // The four failures differ in how far the exchange gets, from no connection at all to a body
    // cut after 100 of 1000 bytes, yet they share one result and still run the callback.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool called = false;
        auto request = WebClient::Get(
            c.url, [&](WebRequest&) { called = true; }, c.options);
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request->Result(), WebResult::NetworkError);
        EXPECT_FALSE(request->Error().empty());
        EXPECT_TRUE(called);
    }
}

TEST_F(WebClientTest, OverlappingSlowRequestsBothComplete) {
    // Both slow requests wait at the same gate, so a single OpenGate releases the two together.
    server_.Route("/slow", Reply{.body = "slow body", .holdUntil = "slow"});
    server_.Route("/fast", Reply{.body = "fast body"});
    auto first = WebClient::Get(server_.Url("/slow"));
    auto second = WebClient::Get(server_.Url("/slow"));

    // Both reach the server before either is answered, so they are in flight together.
    ASSERT_TRUE(PumpUntil([&] { return server_.Requests("/slow") == 2; }));
    EXPECT_FALSE(first->IsDone());
    EXPECT_FALSE(second->IsDone());
    EXPECT_EQ(WebClient::InFlight(), 2u);

    // A third request is not held up behind the slow ones.
    auto fast = WebClient::Get(server_.Url("/fast"));
    ASSERT_TRUE(PumpUntilDone(fast));
    EXPECT_EQ(fast->Text(), "fast body");
    // The gate is still shut, which proves that the fast request overtook the slow ones instead of
    // following them.
    EXPECT_FALSE(first->IsDone());

    server_.OpenGate("slow");
    ASSERT_TRUE(PumpUntil([&] { return first->IsDone() && second->IsDone(); }));
    EXPECT_EQ(first->Result(), WebResult::Done);
    EXPECT_EQ(second->Result(), WebResult::Done);
    EXPECT_EQ(first->Text(), "slow body");
    EXPECT_EQ(second->Text(), "slow body");
}

TEST_F(WebClientTest, BodySizeCap) {
    const std::string big(5000, 'b');
    server_.Route("/sized", Reply{.body = big});
    server_.Route("/unsized", Reply{.body = big, .unsized = true});
    // One byte more than the default cap, to test the limit that applies when a caller sets none.
    server_.Route("/huge", Reply{.body = std::string(WebRequestOptions::kDefaultMaxBodyBytes + 1, 'h')});
    struct Case {
        const char* path;
        size_t cap;
        WebResult expected;
    };
    const Case cases[] = {
        {"/sized", 1000, WebResult::DataError},    // refused from the announced length
        {"/unsized", 1000, WebResult::DataError},  // refused while streaming
        {"/sized", 5000, WebResult::Done},         // exactly at the cap
        {"/unsized", 5000, WebResult::Done},
        {"/huge", WebRequestOptions::kDefaultMaxBodyBytes, WebResult::DataError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " cap " + std::to_string(c.cap));
        WebRequestOptions options;
        options.maxBodyBytes = c.cap;
        auto request = WebClient::Get(server_.Url(c.path), {}, options);
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request->Result(), c.expected) << request->Error();
        if (c.expected == WebResult::DataError) {
            // The message has to name the cap in force, so that the log reader can tell which
            // limit was hit.
            EXPECT_NE(request->Error().find(std::to_string(c.cap)), std::string::npos) << request->Error();
            // Part of the body may have been kept before the refusal, but no more than the cap.
            EXPECT_LE(request->Bytes().size(), c.cap);
        } else {
            // The cases expected to succeed both serve the 5000-byte body, so one comparison fits
            // them.
            EXPECT_EQ(request->Text(), big);
        }
    }
}

// Several of these URLs carry the test server's own port, so a wrongly accepted one would show up
// as a connection there.
TEST_F(WebClientTest, RefusesAnythingButHttpWithoutTouchingTheNetwork) {
    const std::string port = std::to_string(server_.Port());
    const std::string urls[] = {
        "ftp://127.0.0.1:" + port + "/file",
        "file:///etc/passwd",
        "gopher://127.0.0.1:" + port + "/",
        "javascript:alert(1)",
        "",
        "127.0.0.1:" + port + "/no-scheme",
        "http//127.0.0.1:" + port + "/no-colon",
        "http://",
        "http://127.0.0.1:" + port + "/a b",
        std::string("http://127.0.0.1:") + port + std::string("/nul\0byte", 9),
    };
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        int calls = 0;
        auto request = WebClient::Get(url, [&](WebRequest&) { ++calls; });
        // A refused URL is finished as soon as Get returns, but its callback still waits for the
        // pump. Callers thus get the handle before the callback runs, as with any other request.
        EXPECT_TRUE(request->IsDone());
        EXPECT_EQ(request->Result(), WebResult::NetworkError);
        EXPECT_FALSE(request->Error().empty());
        EXPECT_EQ(calls, 0);  // completions arrive only during a pump
        WebClient::Pump();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(WebClient::InFlight(), 0u);
    }
    // One warning for each refused URL, neither lost nor doubled.
    EXPECT_EQ(log_.Count(LogLevel::Warning), std::size(urls));
    EXPECT_EQ(server_.Connections(), 0);
}

// Three behaviours in turn: a relative redirect is followed to its body, an endless one is cut
// off, and a redirect to another scheme fails.
TEST_F(WebClientTest, RedirectsAreLimitedToHttpAndToAFewHops) {
    const std::string port = std::to_string(server_.Port());
    server_.Route("/hello", Reply{.body = "hello world"});
    server_.Route("/moved", Reply{.status = 302, .headers = {{"Location", "/hello"}}});
    server_.Route("/loop", Reply{.status = 302, .headers = {{"Location", "/loop"}}});
    server_.Route("/to-file", Reply{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server_.Route("/to-ftp",
                  Reply{.status = 302, .headers = {{"Location", "ftp://127.0.0.1:" + port + "/x"}}});

    auto moved = WebClient::Get(server_.Url("/moved"));
    ASSERT_TRUE(PumpUntilDone(moved));
    EXPECT_EQ(moved->Result(), WebResult::Done);
    EXPECT_EQ(moved->Text(), "hello world");

    auto loop = WebClient::Get(server_.Url("/loop"));
    ASSERT_TRUE(PumpUntilDone(loop));
    EXPECT_EQ(loop->Result(), WebResult::NetworkError);
    // The first request plus one for each redirect followed. The reply at the limit is received
    // but not followed.
    EXPECT_EQ(server_.Requests("/loop"), 1 + WebRequestOptions{}.maxRedirects);

    // Earlier requests have already connected, so the count is compared with this starting point.
    // The ftp target uses the same port, so following it would add a third connection to the two
    // expected.
    const int connectionsBefore = server_.Connections();
    for (const char* path : {"/to-file", "/to-ftp"}) {
        SCOPED_TRACE(path);
        auto request = WebClient::Get(server_.Url(path));
        ASSERT_TRUE(PumpUntilDone(request));
        EXPECT_EQ(request->Result(), WebResult::NetworkError);
    }
    EXPECT_EQ(server_.Connections(), connectionsBefore + 2);  // the ftp target was never dialled
}

TEST_F(WebClientTest, ProgressIsReadableInFlight) {
    // The server stops after 1000 of 4000 bytes until the gate opens, which pins the progress at
    // 0.25.
    server_.Route("/halves", Reply{.body = std::string(4000, 'p'), .pauseAfter = 1000, .pauseGate = "rest"});
    auto request = WebClient::Get(server_.Url("/halves"));
    EXPECT_FLOAT_EQ(request->Progress(), 0.0f);

    ASSERT_TRUE(PumpUntil([&] { return request->Progress() >= 0.25f; }));
    EXPECT_FALSE(request->IsDone());
    // Exact equality is sound here because no further byte is sent while the gate is shut.
    EXPECT_FLOAT_EQ(request->Progress(), 0.25f);

    server_.OpenGate("rest");
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request->Result(), WebResult::Done);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    EXPECT_EQ(request->Text().size(), 4000u);
}

TEST_F(WebClientTest, AbortEndsTheRequestWithoutItsCallback) {
    server_.Route("/held", Reply{.body = "never sent", .holdUntil = "held"});
    bool called = false;
    auto request = WebClient::Get(server_.Url("/held"), [&](WebRequest&) { called = true; });
    // Waits until the server has seen the request, so the abort hits a real transfer and not one
    // that has yet to start.
    ASSERT_TRUE(PumpUntil([&] { return server_.Requests("/held") == 1; }));
    EXPECT_EQ(WebClient::InFlight(), 1u);

    // The abort takes effect at once: the state below is checked without a pump in between.
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::NetworkError);
    EXPECT_EQ(request->Error(), "Request aborted");
    EXPECT_EQ(WebClient::InFlight(), 0u);

    server_.OpenGate("held");
    // With the gate open the server may still answer. These pumps give a late reply the chance to
    // show up, and it must change neither the callback flag nor the text.
    for (int i = 0; i < 20; ++i) WebClient::Pump();
    EXPECT_FALSE(called);
    EXPECT_EQ(request->Text(), "");

    request->Abort();  // a second abort changes nothing
    EXPECT_EQ(request->Error(), "Request aborted");
}

TEST_F(WebClientTest, AbortAfterCompletionKeepsTheResult) {
    server_.Route("/hello", Reply{.body = "hello world"});
    auto request = WebClient::Get(server_.Url("/hello"));
    ASSERT_TRUE(PumpUntilDone(request));
    // A finished request ignores the abort, so late clean-up code can't turn a success into an
    // error.
    request->Abort();
    EXPECT_EQ(request->Result(), WebResult::Done);
    EXPECT_EQ(request->Text(), "hello world");
}

TEST_F(WebClientTest, CallbacksMayStartAndAbortRequestsWithoutTheCallerKeepingHandles) {
    server_.Route("/list", Reply{.body = "icon"});
    server_.Route("/icon", Reply{.body = testing_net::MakePng(2, 2)});
    server_.Route("/held", Reply{.holdUntil = "held"});
    auto held = WebClient::Get(server_.Url("/held"));
    int width = 0;
    bool done = false;
    // The returned handle is dropped, so the client itself must keep the request alive until its
    // callback has run. The same holds for the image request started inside.
    WebClient::Get(server_.Url("/list"), [&](WebRequest& list) {
        // Aborts another request while the pump is delivering this one, so the client must cope
        // with its set of requests changing under it.
        held->Abort();
        // The list's body, "icon", names the next path. This inner callback runs after the outer
        // one has returned, which works because width and done live in the test body.
        WebClient::GetImage(server_.Url("/" + std::string(list.Text())), [&](WebRequest& icon) {
            // A missing image gives -1, so a failed decode ends the wait at once and fails the
            // width check, instead of running into the time limit.
            width = icon.Image() ? icon.Image()->width : -1;
            done = true;
        });
    });
    ASSERT_TRUE(PumpUntil([&] { return done; }));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(held->Result(), WebResult::NetworkError);
}

TEST_F(WebClientTest, AThrowingCallbackIsLoggedAndTheOtherCallbacksOfThePumpStillRun) {
    // Refused requests all complete at the next pump, together.
    std::vector<std::string> ran;
    WebClient::Get("ftp://first.example/", [&](WebRequest&) { ran.push_back("first"); });
    WebClient::Get("ftp://thrower.example/", [&](WebRequest&) {
        // Recorded before the throw, so the list shows that this callback ran and in which place.
        ran.push_back("thrower");
        throw std::runtime_error("boom");
    });
    WebClient::Get("ftp://last.example/", [&](WebRequest&) { ran.push_back("last"); });
    WebClient::Pump();
    // Callbacks run in the order the requests were started, and the exception stops neither the
    // pump nor the one after it.
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "thrower", "last"}));
    EXPECT_EQ(log_.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "ftp://thrower.example/"));
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "boom"));
}

TEST_F(WebClientTest, NonPositiveTimeoutsFallBackToTheDefaults) {
    server_.Route("/hello", Reply{.body = "hello world"});
    WebRequestOptions options;
    options.connectTimeout = 0ms;
    options.totalTimeout = -5ms;
    auto request = WebClient::Get(server_.Url("/hello"), {}, options);
    // The options are corrected when the request is made, so the values in force can be read
    // before the first pump.
    EXPECT_EQ(request->Options().connectTimeout, WebRequestOptions{}.connectTimeout);
    EXPECT_EQ(request->Options().totalTimeout, WebRequestOptions{}.totalTimeout);
    ASSERT_TRUE(PumpUntilDone(request));
    EXPECT_EQ(request->Result(), WebResult::Done);
}

}  // namespace
}  // namespace engine
