/*
 * Two overloads check vec2 and vec3 values with non-fatal expectations, so when one component is
 * off the rest are still compared; the tolerance is an absolute difference, 1e-5 unless given.
 */
#pragma once
// Component-wise closeness of glm vectors, reported per component.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace engine::test {

inline void ExpectNear(glm::vec2 actual, glm::vec2 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::test
