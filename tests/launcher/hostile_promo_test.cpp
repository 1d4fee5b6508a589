// The cross-promotion against a hostile server: error statuses, cut connections, bytes that are not
// HTTP, content that is no list, a huge body, a redirect loop, a slow drip, and icons that are bombs,
// truncated or no picture at all. Nothing crashes or holds up a frame, nothing from a bad answer is
// shown, each failure is retried as its kind is, and no answer is taken in past the caps.

#include <gtest/gtest.h>

#include <set>

#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "promotion_fixture.h"

namespace launcher::test {
namespace {

using testing_net::Reply;

const std::vector<PromoApp> kApps{PromoApp{"alpha", "Alpha", "com.alpha", 8},
                                  PromoApp{"beta", "Beta", "com.beta", 12},
                                  PromoApp{"gamma", "Gamma", "com.gamma", 16}};

// A body far past the download cap, served from a small one.
Reply Huge() {
    Reply reply{.body = std::string(64 * 1024, '*'), .unsized = true};
    reply.repeat = 4096;  // 256 MB
    return reply;
}

Reply RedirectLoop(const std::string& path) {
    return Reply{.status = 302, .headers = {{"Location", path}}};
}

struct HostileList {
    const char* label;
    Reply reply;
    engine::LogLevel level;
    const char* logged;
    // Requests the server sees for one download (a redirect loop is followed a few hops).
    int hops = 1;
};

void PrintTo(const HostileList& answer, std::ostream* out) {
    *out << answer.label;
}

class HostileLists : public Promotion, public ::testing::WithParamInterface<HostileList> {};

TEST_P(HostileLists, ShowNothingAndAreAskedForAgainAfterTenSeconds) {
    promo_.Serve(kApps);
    promo_.Http().Route(PromoServer::kListPath, GetParam().reply);
    Open();
    std::vector<const engine::Sprite*> placeholders;
    for (int panel = 0; panel < 3; ++panel) placeholders.push_back(PanelIcon(panel).get());
    const int hops = GetParam().hops;
    ASSERT_TRUE(ListRequests(hops));
    ASSERT_TRUE(Idle());
    Frames(1, 0);
    EXPECT_EQ(ads_->NumberAds(), 0);
    EXPECT_TRUE(log_.Contains(GetParam().level, GetParam().logged));
    for (const PromoApp& app : kApps) EXPECT_EQ(promo_.Http().Requests(promo_.IconPath(app)), 0);
    for (int panel = 0; panel < 3; ++panel) {
        EXPECT_EQ(PanelName(panel), "More games");
        EXPECT_EQ(PanelIcon(panel).get(), placeholders[panel]);
    }
    // The client stopped reading at its cap, whatever the server had left to send.
    EXPECT_LT(promo_.Http().BytesSent(PromoServer::kListPath), 4 * engine::WebRequestOptions::kDefaultMaxBodyBytes);
    Frames(78);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(promo_.Http().Requests(PromoServer::kListPath), hops) << "not before ten seconds";
    Frames(1);
    EXPECT_TRUE(ListRequests(2 * hops));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostileLists,
    ::testing::Values(
        HostileList{"not_found", {404, "gone"}, engine::LogLevel::Error, "did not arrive"},
        HostileList{"server_error", {500, "oops"}, engine::LogLevel::Error, "did not arrive"},
        HostileList{"cut_connection",
                    Reply{.body = "promo list v1\n*\n,alpha,Alpha,https://store.example/alpha,com.alpha,1,",
                          .cutAfter = 40},
                    engine::LogLevel::Error, "did not arrive"},
        HostileList{"not_http", Reply{.garbage = true}, engine::LogLevel::Error, "did not arrive"},
        HostileList{"binary_noise", {200, std::string("\x89\x00\xff*\x01,\x02*,,,,,,,\xfe", 17)},
                    engine::LogLevel::Error, "malformed"},
        HostileList{"json_instead", {200, R"({"apps": [{"name": "Alpha", "link": "https://a.example/"}]})"},
                    engine::LogLevel::Warning, "holds no records"},
        HostileList{"record_with_a_script_link",
                    {200, "h*,k,Name,javascript:alert(1),com.x,1,https://i.example/x,d"}, engine::LogLevel::Error,
                    "malformed"},
        HostileList{"huge_body", Huge(), engine::LogLevel::Error, "did not arrive"},
        HostileList{"redirect_loop", RedirectLoop(PromoServer::kListPath), engine::LogLevel::Error,
                    "did not arrive", 1 + engine::WebRequestOptions{}.maxRedirects}),
    [](const ::testing::TestParamInfo<HostileList>& info) { return std::string(info.param.label); });

// A list that arrives a byte at a time: every frame runs while it is on its way, nothing of it shows
// before it is whole, and it is asked for once.
TEST_F(Promotion, AListThatDripsInHoldsUpNoFrameAndShowsOnlyOnceWhole) {
    promo_.Serve(kApps);
    const std::string text = promo_.ListText(kApps);
    Reply drip{.body = text, .pauseAfter = text.size() - 1, .pauseGate = "last byte"};
    drip.dripEvery = std::chrono::milliseconds(2);
    drip.gateWait = std::chrono::seconds(120);
    promo_.Http().Route(PromoServer::kListPath, drip);
    Open();
    ASSERT_TRUE(ListRequests(1));
    ASSERT_TRUE(Settle([&] { return promo_.Http().BytesSent(PromoServer::kListPath) > 20; }));
    // Two minutes of play while the server holds the last byte back.
    Frames(960);
    EXPECT_EQ(ads_->NumberAds(), 0);
    EXPECT_EQ(PanelName(0), "More games");
    EXPECT_EQ(promo_.Http().Requests(PromoServer::kListPath), 1);
    EXPECT_EQ(engine::WebClient::InFlight(), 1u);
    promo_.Http().OpenGate("last byte");
    ASSERT_TRUE(AllIcons());
    EXPECT_EQ(ads_->NumberAds(), 3);
    EXPECT_EQ(ads_->Record(2)->name, "Gamma");
}

enum class IconFate {
    Retried,  // did not arrive: asked for again every 2 s
    GivenUp,  // arrived unusable: asked for after 4, 8 and 16 s, then never again
    Shown,    // usable, scaled to the panel
};

struct HostileIcon {
    const char* label;
    Reply reply;
    IconFate fate;
    // Part of the logged reason, when the test checks it.
    const char* why = "";
    // Requests the server sees for one download.
    int hops = 1;
};

void PrintTo(const HostileIcon& answer, std::ostream* out) {
    *out << answer.label;
}

class HostileIcons : public Promotion, public ::testing::WithParamInterface<HostileIcon> {};

TEST_P(HostileIcons, LeaveTheOtherAppsAndAreRetriedAsTheirKindIs) {
    promo_.Serve(kApps);
    const std::string beta = promo_.IconPath(kApps[1]);
    promo_.Http().Route(beta, GetParam().reply);
    Open();
    ASSERT_TRUE(Settle([&] { return ads_->Icon(0) && ads_->Icon(2); }));
    const int hops = GetParam().hops;
    ASSERT_TRUE(Settle([&] { return promo_.Http().Requests(beta) == hops; }));
    std::set<int> shown;
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(Idle());
        Seconds(2);
        shown.insert(ads_->IndexAds());
        EXPECT_EQ(PanelIcon(0).get(), ads_->Icon(ads_->IndexAds()).get()) << "a panel shows its record's icon";
    }
    ASSERT_TRUE(Idle());
    EXPECT_TRUE(log_.Contains(GetParam().why));
    const int requests = promo_.Http().Requests(beta) / hops;
    switch (GetParam().fate) {
        case IconFate::Retried:
            EXPECT_GE(requests, 15) << "one try a round";
            EXPECT_FALSE(ads_->Icon(1));
            EXPECT_FALSE(ads_->IconGivenUp(1));
            // The rotation waits for every icon, so the first app stays on the panels.
            EXPECT_EQ(shown, std::set<int>{0});
            break;
        case IconFate::GivenUp:
            EXPECT_EQ(requests, MyAds::kMaxUnusableIcons);
            EXPECT_FALSE(ads_->Icon(1));
            EXPECT_TRUE(ads_->IconGivenUp(1));
            EXPECT_EQ(shown.count(1), 0u);
            break;
        case IconFate::Shown:
            EXPECT_EQ(requests, 1);
            ASSERT_TRUE(ads_->Icon(1));
            EXPECT_EQ(ads_->Icon(1)->GetTexture()->Width(), 256);
            EXPECT_EQ(shown.count(1), 1u);
            break;
    }
}

Reply Body(std::string bytes) {
    return Reply{.body = std::move(bytes)};
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HostileIcons,
    ::testing::Values(HostileIcon{"not_found", {404, "gone"}, IconFate::Retried},
                      HostileIcon{"server_error", {500, "oops"}, IconFate::Retried},
                      HostileIcon{"cut_connection", Reply{.body = MakePng(12), .cutAfter = 30}, IconFate::Retried},
                      HostileIcon{"not_http", Reply{.garbage = true}, IconFate::Retried},
                      HostileIcon{"redirect_loop", RedirectLoop("/icon/beta=s256"), IconFate::Retried, "",
                                  1 + engine::WebRequestOptions{}.maxRedirects},
                      HostileIcon{"truncated_png", Body(MakePng(12).substr(0, 40)), IconFate::GivenUp},
                      HostileIcon{"no_picture", Body("<html><body>moved</body></html>"), IconFate::GivenUp},
                      // 16384 x 16384 from under 2 MB: refused from its header, before anything is inflated.
                      HostileIcon{"bomb_past_the_caps", Body(MakeBombPng(16384)), IconFate::GivenUp,
                                  "larger than the allowed"},
                      HostileIcon{"huge_body", Huge(), IconFate::GivenUp, "Body larger than"},
                      // 4096 x 4096 from about 100 kB: within the caps, so decoded and scaled down.
                      HostileIcon{"bomb_at_the_caps", Body(MakeBombPng(4096)), IconFate::Shown}),
    [](const ::testing::TestParamInfo<HostileIcon>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace launcher::test
