/*
 * Checks how long queued debug lines live and whether a camera collects them. The queue is static,
 * so the fixture clears it before and after each test. Lifetimes are counted in frames of kDt
 * seconds with the time scale at 0, which shows that they run on unscaled time.
 */
#include "engine/render/debug_lines.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

constexpr float kDt = 0.1f;

class DebugLinesTest : public RenderTest {
protected:
    DebugLinesTest() { DebugLines::Clear(); }
    ~DebugLinesTest() override { DebugLines::Clear(); }
};

TEST_F(DebugLinesTest, ALineStaysForItsUnscaledDurationOrItsOwnFrame) {
    Time::SetTimeScale(0);  // a paused game still shows what it draws
    rt.Step(kDt);
    DebugLines::Add({0, 0, 0}, {1, 0, 0}, Color::White(), 0);
    DebugLines::Add({0, 0, 0}, {0, 1, 0}, Color::White(), 0.25f);
    EXPECT_EQ(DebugLines::Lines().size(), 2u);
    rt.Step(kDt);
    ASSERT_EQ(DebugLines::Lines().size(), 1u) << "a line of duration 0 is for its own frame";
    EXPECT_EQ(DebugLines::Lines()[0].to, glm::vec3(0, 1, 0));
    // The 0.25 s line outlives the steps to 0.1 and 0.2 s and is gone after the one to 0.3 s.
    rt.Step(kDt);
    EXPECT_EQ(DebugLines::Lines().size(), 1u);
    rt.Step(kDt);
    EXPECT_TRUE(DebugLines::Lines().empty());
    Time::SetTimeScale(1);
}

TEST_F(DebugLinesTest, CamerasDrawThemInDebugBuildsOnly) {
    Camera* camera = Object::Create("Camera")->AddComponent<Camera>();
    DebugLines::Add({0, 0, 5}, {1, 0, 5}, Color(1, 0, 0));
    RenderList list;
    rt.System<RenderSystem>().Collect(*camera, list);
    EXPECT_EQ(list.geometry.size(), Application::IsDebugBuild() ? 1u : 0u);
}

}  // namespace
}  // namespace engine
