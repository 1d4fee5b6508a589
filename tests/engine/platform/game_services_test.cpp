#include "engine/platform/game_services.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/attribution.h"

namespace engine {
namespace {

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override { GameServices::Reset(); }
    void TearDown() override { GameServices::Reset(); }
};

TEST_F(GameServicesTest, OfflineSignInAndReportsFailButAreRecorded) {
    // An optional tells a callback that never ran from one that answered false. The checks follow
    // directly, so the callbacks must run before the calls return.
    std::optional<bool> signedIn, reported;
    GameServices::SignIn([&](bool ok) { signedIn = ok; });
    GameServices::ShowLeaderboard("best");
    GameServices::ReportScore(42, "best", [&](bool ok) { reported = ok; });
    EXPECT_EQ(signedIn, false);
    EXPECT_EQ(reported, false);
    EXPECT_FALSE(GameServices::IsSignedIn());
    const std::vector<GameServiceCall> expected = {
        {GameServiceCallKind::SignIn, "", 0},
        {GameServiceCallKind::ShowLeaderboard, "best", 0},
        {GameServiceCallKind::ReportScore, "best", 42},
    };
    EXPECT_EQ(GameServices::Calls(), expected);
}

TEST_F(GameServicesTest, OnlineReportsNeedASignedInPlayer) {
    GameServices::SetOnline(true);
    std::optional<bool> beforeSignIn, afterSignIn;
    // Being online is not enough: this report comes before the sign-in and must fail.
    GameServices::ReportScore(7, "best", [&](bool ok) { beforeSignIn = ok; });
    GameServices::SignIn([](bool ok) { EXPECT_TRUE(ok); });
    EXPECT_TRUE(GameServices::IsSignedIn());
    GameServices::ReportScore(8, "best", [&](bool ok) { afterSignIn = ok; });
    GameServices::ReportScore(9, "best");  // no callback is fine
    EXPECT_EQ(beforeSignIn, false);
    EXPECT_EQ(afterSignIn, true);
    // The refused report counts too: three reports and one sign-in.
    EXPECT_EQ(GameServices::Calls().size(), 4u);

    GameServices::SetOnline(false);  // losing the service signs the player out
    EXPECT_FALSE(GameServices::IsSignedIn());
}

TEST_F(GameServicesTest, ResetForgetsCallsAndSignsOut) {
    GameServices::SetOnline(true);
    // An empty callback must be accepted here as well.
    GameServices::SignIn({});
    GameServices::Reset();
    EXPECT_TRUE(GameServices::Calls().empty());
    EXPECT_FALSE(GameServices::IsSignedIn());
    EXPECT_FALSE(GameServices::Online());
}

TEST(AttributionTest, CallsAreAcceptedAndChangeNothing) {
    Attribution::Start("key");
    Attribution::TrackEvent("level_complete");
    // This test has no fixture and relies on the teardown of the tests above to leave the list
    // empty.
    EXPECT_TRUE(GameServices::Calls().empty());
}

}  // namespace
}  // namespace engine
