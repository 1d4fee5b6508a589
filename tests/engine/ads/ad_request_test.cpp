/*
 * Checks that AdRequestBuilder carries targeting values into the AdRequest it builds and that
 * values nobody stated stay recognisable as unset. The setters chain and Build ends the chain, so
 * no network is needed. Two further tests cover an impossible date and a key given twice.
 */
#include "engine/ads/ad_request.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

using namespace std::chrono;

TEST(AdRequestBuilderTest, BuildsEveryTargetingField) {
    AdRequest request = AdRequestBuilder()
                            .AddTestDevice("SIMULATOR")
                            .AddKeyword("game")
                            .SetGender(AdGender::Male)
                            .SetBirthday(year{1985} / January / 1)
                            .TagForChildDirectedTreatment(false)
                            .AddExtra("color_bg", "9B30FF")
                            .Build();

    EXPECT_EQ(request.testDevices, std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(request.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(request.gender, AdGender::Male);
    EXPECT_EQ(request.birthday, year{1985} / January / 1);
    // Passes only if the flag was stated as false: an empty optional does not compare equal to
    // false.
    EXPECT_EQ(request.childDirected, false);
    EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"color_bg", "9B30FF"}}));
}

TEST(AdRequestBuilderTest, APlainRequestStatesNothing) {
    AdRequest request = AdRequestBuilder().Build();
    EXPECT_EQ(request, AdRequest{});
    // Gender marks "not stated" with a value of its own, while birthday and childDirected do it
    // with an empty optional.
    EXPECT_EQ(request.gender, AdGender::Unknown);
    EXPECT_FALSE(request.birthday.has_value());
    EXPECT_FALSE(request.childDirected.has_value());
}

TEST(AdRequestBuilderTest, AnImpossibleBirthdayIsLoggedAndLeftUnset) {
    LogCapture log;
    // The first date is valid, the second is not, since February has no 30th. The bad one is not
    // just skipped: it also clears March 3, so the last call decides.
    AdRequest request = AdRequestBuilder()
                            .SetBirthday(year{1990} / March / 3)
                            .SetBirthday(year{1985} / February / 30)
                            .Build();
    EXPECT_FALSE(request.birthday.has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "birthday"));
}

TEST(AdRequestBuilderTest, ARepeatedExtraKeepsTheLastValue) {
    AdRequest request = AdRequestBuilder().AddExtra("k", "1").AddExtra("k", "2").Build();
    // The map has one entry per key, so "2" replaces "1".
    EXPECT_EQ(request.extras, (std::map<std::string, std::string>{{"k", "2"}}));
}

}  // namespace
}  // namespace engine
