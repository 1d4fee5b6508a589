// The victory effects of the level scene: what a win switches on, and the rays that turn under the
// maze from then on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "tintroll_fixture.h"

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "games/tintroll/effects/ray_rotation.h"
#include "games/tintroll/run/world_manager.h"

namespace tintroll::test {
namespace {

// The angle is unsigned, from 0 to 180 degrees, so a turn past half a circle would read short. The
// clamp is needed because rounding can leave the dot of two unit vectors just above 1, where acos
// gives NaN.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

TEST_F(TintrollTest, AWinShowsTheRaysUnderTheMazeTurningADegreeAFrameAboutTheirUpwardAxis) {
    engine::Object* rays = Find("VictoryEffects/Rays");
    ASSERT_NE(rays, nullptr);
    EXPECT_FALSE(rays->ActiveInHierarchy()) << "hidden in play";
    ASSERT_NE(rays->GetComponent<RayRotation>(), nullptr);
    ASSERT_NE(rays->GetComponent<engine::MeshFilter>()->SharedMesh(), nullptr);
    World().WinGame();
    Step();
    ASSERT_TRUE(rays->ActiveInHierarchy());
    EXPECT_LT(rays->transform().Position().y, 0) << "under the floor";
    const glm::vec3 axis = rays->transform().Forward();
    EXPECT_NEAR(std::abs(axis.y), 1, 1e-4f) << "lying flat, their axis vertical";
    // The turn is read from Right, which is square to the Forward axis and so swings by the full
    // angle, while Forward stays put. Thirty frames at one degree make 30, well below the 180
    // where the unsigned angle folds back.
    const glm::vec3 before = rays->transform().Right();
    Step(30);
    EXPECT_NEAR(DegreesBetween(before, rays->transform().Right()), 30, 0.05f);
    EXPECT_NEAR(std::abs(rays->transform().Forward().y), 1, 1e-4f);
}

}  // namespace
}  // namespace tintroll::test
