/*
 * Checks movement along paths and shaking, first as plain geometry and then as tweens. Path turns
 * a fraction of the time into a point by distance travelled, and ShakeOffsets turns a seed into a
 * list of offsets that ends at zero. The tween tests drive a position through a getter and setter
 * and check that the start is read late, that ends are exact and that unsuitable settings are
 * logged. Curves are compared within a tolerance, ends without one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/tween/path.h"
#include "engine/tween/shake.h"
#include "tween_fixture.h"

namespace engine {
namespace {

using PathShakeTest = TweenTest;

// Measures the distance between the points, so the tolerance is for the whole vector and not for
// each axis.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(PathTest, LinearPathIsWalkedByLength) {
    // Segments of 3 and 4: a third of the time is not a third of the way through the points.
    Path path({{0, 0, 0}, {0, 3, 0}, {4, 3, 0}}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 7);
    ExpectNear(path.PointAt(3 / 7.0f), {0, 3, 0});
    // Half of 7 units is 3.5: the first segment uses up 3, which leaves 0.5 along the second.
    ExpectNear(path.PointAt(0.5f), {0.5f, 3, 0});
    EXPECT_EQ(path.PointAt(0), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.PointAt(1), glm::vec3(4, 3, 0));
    // Fractions outside [0, 1] hold at the nearest end.
    EXPECT_EQ(path.PointAt(-2), glm::vec3(0, 0, 0));
    EXPECT_EQ(path.PointAt(7), glm::vec3(4, 3, 0));
}

TEST(PathTest, RepeatedPointsAndEmptyPathsAreHarmless) {
    // Repeated points make segments of length zero, which must not lead to a division by zero when
    // walking by length. The wider tolerance allows for a curve sampled at a resolution of only 5.
    Path repeated({{1, 1, 1}, {1, 1, 1}, {1, 5, 1}, {1, 5, 1}}, PathType::CatmullRom, 5);
    ExpectNear(repeated.PointAt(0.5f), {1, 3, 1}, 0.05f);
    Path single({{2, 2, 2}}, PathType::CatmullRom, 5);
    EXPECT_EQ(single.PointAt(0.5f), glm::vec3(2, 2, 2));
    Path empty({}, PathType::Linear, 1);
    EXPECT_EQ(empty.PointAt(0.5f), glm::vec3(0));
}

TEST(PathTest, CatmullRomIsSmoothAndPassesThroughItsPoints) {
    const std::vector<glm::vec3> points = {{0, 0, 0}, {2, 2, 0}, {4, 0, 1}, {6, 2, 2}};
    Path path(points, PathType::CatmullRom, 20);
    EXPECT_EQ(path.PointAt(0), points.front());
    EXPECT_EQ(path.PointAt(1), points.back());
    // Every inner point lies on the curve.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // The fraction at which the curve meets an inner point is not known, so 2001 samples are
        // searched for the closest one.
        float nearest = 1e9f;
        for (int k = 0; k <= 2000; ++k)
            nearest = std::min(nearest, glm::distance(path.PointAt(k / 2000.0f), points[i]));
        EXPECT_LT(nearest, 0.02f) << "point " << i;
    }
    // Equal steps of the fraction are nearly equal steps along the curve: constant speed.
    std::vector<float> steps;
    for (int k = 0; k < 50; ++k)
        steps.push_back(glm::distance(path.PointAt(k / 50.0f), path.PointAt((k + 1) / 50.0f)));
    const auto [shortest, longest] = std::minmax_element(steps.begin(), steps.end());
    // A curve walked by its raw parameter would speed up and slow down with the spacing of the
    // points; walking by length keeps the longest step within 10 % of the shortest.
    EXPECT_LT(*longest / *shortest, 1.1f);
    EXPECT_GT(path.Length(), glm::distance(points.front(), points.back()));
}

TEST_F(PathShakeTest, PathTweenStartsWhereThePointStands) {
    glm::vec3 position(1, 0, 0);
    Tween tween = Tweens::Path([&] { return position; }, [&](const glm::vec3& p) { position = p; },
                               {{1, 4, 0}, {1, -4, 0}, {1, 0, 0}}, 2)
                      .SetEase(Ease::Linear);
    position = glm::vec3(1, 2, 0);  // moved before the tween started: the path starts here
    Step(0.25f);                    // 1/8 of 2 + 8 + 4 = 14 units
    ExpectNear(position, {1, 3.75f, 0});
    Step(0.25f, 6);
    ExpectNear(position, {1, -1.75f, 0});  // 12.25 units: 2.25 back up from -4
    Step(0.25f);
    // The eighth quarter second ends the tween, which must then land on the last waypoint exactly.
    EXPECT_EQ(position, glm::vec3(1, 0, 0));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(PathShakeTest, PathTweenCanBeRelativeSpeedBasedAndEndless) {
    glm::vec3 position(10, 0, 0);
    // The waypoints are offsets from (10, 0, 0): up 2, down 4 and back up 2.
    Tween tween = Tweens::Path([&] { return position; }, [&](const glm::vec3& p) { position = p; },
                               {{0, 2, 0}, {0, -2, 0}, {0, 0, 0}}, 4)  // 8 units at 4 per second
                      .SetRelative()
                      .SetSpeedBased()
                      .SetEase(Ease::Linear)
                      .SetLoops(-1);
    Step(0.25f);
    ExpectNear(position, {10, 1, 0});
    // Speed turns into time by length, 8 / 4 = 2 seconds, and the length includes the way from the
    // starting point. It is therefore read here after the tween has started.
    EXPECT_FLOAT_EQ(tween.Duration(), 2);
    Step(0.25f, 8);  // one loop and a quarter second
    ExpectNear(position, {10, 1, 0});
    EXPECT_TRUE(tween.IsActive());
}

TEST_F(PathShakeTest, PathWithoutWaypointsIsLoggedAndStaysPut) {
    LogCapture log;
    glm::vec3 position(3, 3, 3);
    Tweens::Path([&] { return position; }, [&](const glm::vec3& p) { position = p; }, {}, 1,
                 PathType::CatmullRom, 0);
    Step(0.5f);
    // An empty Path alone yields the origin; the tween must keep the current position instead.
    EXPECT_EQ(position, glm::vec3(3, 3, 3));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);  // no waypoints, resolution 0
}

TEST(ShakeTest, TheSameSeedGivesTheSameShake) {
    const auto a = ShakeOffsets(0.5f, glm::vec3(0.7f), 10, 90, true, 42);
    const auto b = ShakeOffsets(0.5f, glm::vec3(0.7f), 10, 90, true, 42);
    const auto c = ShakeOffsets(0.5f, glm::vec3(0.7f), 10, 90, true, 43);
    // The comparison is exact: the offsets depend on nothing but the arguments, so a shake can be
    // replayed from its seed.
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    ASSERT_EQ(a.size(), 6u);  // 10 per second for half a second, then home
    EXPECT_EQ(a.back(), glm::vec3(0));
}

TEST(ShakeTest, OffsetsStayWithinStrengthAndFadeOut) {
    const glm::vec3 strength(2, 1, 0);
    const auto offsets = ShakeOffsets(1, strength, 20, 45, true, 7);
    ASSERT_EQ(offsets.size(), 21u);
    for (size_t i = 0; i < offsets.size(); ++i) {
        EXPECT_EQ(offsets[i].z, 0) << i;  // an axis with no strength stays still
        EXPECT_LE(std::abs(offsets[i].x), 2 + 1e-5f) << i;
        EXPECT_LE(std::abs(offsets[i].y), 1 + 1e-5f) << i;
    }
    // Fading: the scale of each offset against its full size falls linearly.
    auto scale = [&](size_t i) { return glm::length(offsets[i] / strength.x * glm::vec3(1, 2, 0)); };
    // The scale divides x by its strength of 2 and y by its strength of 1, so a full offset has
    // length 1 whatever its direction. Offset 5 of 20 should then measure 15 / 20 = 0.75. The
    // closing zero is left out of the loop.
    for (size_t i = 1; i + 1 < offsets.size(); ++i) {
        EXPECT_NEAR(scale(i), (20.0f - i) / 20.0f, 1e-4f) << i;
    }
}

TEST(ShakeTest, EachShakeSwingsRoughlyOppositeToTheLast) {
    const auto still = ShakeOffsets(1, glm::vec3(1, 1, 1), 10, 0, false, 3);
    // With no randomness and no fade, an offset is exactly the reverse of the one before it. The
    // last is skipped because it is the return home.
    for (size_t i = 1; i + 1 < still.size(); ++i) ExpectNear(still[i], -still[i - 1]);
    const auto turned = ShakeOffsets(1, glm::vec3(1, 1, 1), 10, 30, false, 3);
    for (size_t i = 1; i + 1 < turned.size(); ++i) {
        // The dot product of two unit vectors is the cosine of their angle. Being within 30
        // degrees of the opposite direction means a cosine of at least about 0.866.
        const float cosine = glm::dot(glm::normalize(turned[i]), -glm::normalize(turned[i - 1]));
        EXPECT_GE(cosine, std::cos(glm::radians(30.0f)) - 1e-4f) << i;
        EXPECT_NEAR(glm::length(turned[i]), 1, 1e-4f) << i;  // no fade
    }
}

TEST_F(PathShakeTest, ShakeMovesAboutItsStartAndReturnsExactly) {
    glm::vec3 position(0.25f, -3, 10);
    const glm::vec3 home = position;
    float farthest = 0;
    bool done = false;
    Tweens::Shake([&] { return position; },
                  [&](const glm::vec3& p) {
                      position = p;
                      farthest = std::max(farthest, glm::distance(p, home));
                  },
                  0.5f, 0.7f, 10, 90, true, 1)
        .OnComplete([&] { done = true; });
    // 1/64 has an exact binary form, so 32 steps make exactly half a second. The limit of 64 stops
    // the loop if the completion never comes.
    for (int i = 0; i < 64 && !done; ++i) Step(1 / 64.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(position, home);
    EXPECT_GT(farthest, 0.3f);
    // The strength applies to each axis, so the farthest corner is 0.7 * sqrt(3), about 1.21, from
    // home.
    EXPECT_LE(farthest, 0.7f * std::sqrt(3.0f) + 1e-4f);
}

TEST_F(PathShakeTest, ShakeRefusesRelativeAndSpeedBased) {
    LogCapture log;
    glm::vec3 position(0);
    Tween shake =
        Tweens::Shake([&] { return position; }, [&](const glm::vec3& p) { position = p; }, 1, glm::vec3(1), 0)
            .SetRelative()
            .SetSpeedBased();
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);  // vibrato 0, relative, speed-based
    // Had the speed setting been accepted, the duration would no longer be the plain 1 second
    // given above.
    EXPECT_FLOAT_EQ(shake.Duration(), 1);
}

}  // namespace
}  // namespace engine
