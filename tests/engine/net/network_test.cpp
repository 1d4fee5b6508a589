/*
 * Checks that the network counts as reachable at first, then follows the setting, which ends as it
 * began.
 */
#include "engine/net/network.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NetworkTest, ReachableByDefaultAndFollowsTheSetting) {
    EXPECT_TRUE(Network::Reachable());
    Network::SetReachable(false);
    EXPECT_FALSE(Network::Reachable());
    Network::SetReachable(true);
    EXPECT_TRUE(Network::Reachable());
}

}  // namespace
}  // namespace engine
