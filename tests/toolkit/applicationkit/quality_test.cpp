/*
 * Checks that quality starts as high end and that the two flags stay opposites whichever is
 * written; the default is read before any write, and the test ends on high end as it began.
 */
#include "toolkit/applicationkit/quality.h"

#include <gtest/gtest.h>

namespace ApplicationKit {
namespace {

TEST(Quality, IsHighEndUnlessToldAndEachWriteSetsTheOther) {
    EXPECT_TRUE(Quality::HighEnd());
    EXPECT_FALSE(Quality::LowEnd());
    Quality::SetHighEnd(false);
    EXPECT_TRUE(Quality::LowEnd());
    Quality::SetLowEnd(false);
    EXPECT_TRUE(Quality::HighEnd());
}

}  // namespace
}  // namespace ApplicationKit
