/*
 * Checks reading, projecting and writing single components of 2D and 3D vectors, with the axis
 * given as a number or as an enum. Numbers that name no axis are part of the contract here: reads
 * give zero and writes leave the vector alone. Exact comparison is enough because the values are
 * small whole numbers.
 */
#include <gtest/gtest.h>

#include "toolkit/utilitieskit/space_2d_utility.h"
#include "toolkit/utilitieskit/space_3d_utility.h"

namespace UtilitiesKit {
namespace {

TEST(SpaceUtility, OneAxisOfA2DVectorAndItsComplement) {
    glm::vec2 v{3, 4};
    // The expected complements follow (axis + 1) % 2 with the C++ remainder, which keeps the sign:
    // 2 gives 1, -1 gives 0 and -2 gives -1.
    struct Case {
        int axis;
        float value;
        glm::vec2 unit, projection;
        int complement;
    } cases[] = {
        {0, 3, {1, 0}, {3, 0}, 1},
        {1, 4, {0, 1}, {0, 4}, 0},
        {2, 0, {0, 0}, {0, 0}, 1},
        {-1, 0, {0, 0}, {0, 0}, 0},
        {-2, 0, {0, 0}, {0, 0}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        EXPECT_EQ(_2DSpaceUtility::GetAxisValue(v, c.axis), c.value);
        EXPECT_EQ(_2DSpaceUtility::GetAxis(c.axis), c.unit);
        EXPECT_EQ(_2DSpaceUtility::GetAxis(v, c.axis), c.projection);
        EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisTypeIndex(c.axis), c.complement);
    }
    EXPECT_EQ(_2DSpaceUtility::GetAxis(v, E2DSpaceAxis::Y), glm::vec2(0, 4));
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis(v, E2DSpaceAxis::Y), glm::vec2(3, 0));
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis(E2DSpaceAxis::X), glm::vec2(0, 1));
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisValue(v, E2DSpaceAxis::X), 4);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxisType(E2DSpaceAxis::Y), E2DSpaceAxis::X);
}

TEST(SpaceUtility, SettersWriteTheCallersVector) {
    glm::vec2 v{3, 4};
    _2DSpaceUtility::SetAxisValue(v, E2DSpaceAxis::X, 7);
    // The complement of X is Y, so 8 lands in y; the write to axis 5 after it must leave (7, 8) as
    // it is.
    _2DSpaceUtility::SetComplementaryAxisValue(v, E2DSpaceAxis::X, 8);
    _2DSpaceUtility::SetAxisValue(v, 5, 9);
    EXPECT_EQ(v, glm::vec2(7, 8));

    glm::vec3 w{1, 2, 3};
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(w, E3DSpaceAxis::Z), 3);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(w, 3), 0);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue(w, -1), 0);
    _3DSpaceUtility::SetAxisValue(w, E3DSpaceAxis::Y, 5);
    _3DSpaceUtility::SetAxisValue(w, 4, 9);
    EXPECT_EQ(w, glm::vec3(1, 5, 3));
}

}  // namespace
}  // namespace UtilitiesKit
