/*
 * Checks how a frame and file argument is parsed, and how the recorder takes a picture from a
 * running scene. Requests are added before Begin, which switches the render system to a real
 * backend; BeforeStep and AfterStep then enclose each runtime step, and End reports what was not
 * taken and restores the null backend. The drawing test is skipped where Begin cannot get an
 * offscreen context.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gl/screenshot_recorder.h"
#include "engine/render/render_system.h"
#include "render_fixture.h"

namespace engine {
namespace {

using test::RenderTest;

TEST(ScreenshotParseTest, AcceptsFrameColonPngOnly) {
    struct Case {
        const char* text;
        bool ok;
        unsigned long long frame;
        const char* file;
    };
    // The first colon ends the frame number and later ones belong to the path, so
    // "7:c:/odd:name.png" gives frame 7 and "c:/odd:name.png". The extension is matched without
    // regard to case, and a bare ".png" does not count as a file name.
    const Case cases[] = {
        {"30:shot.png", true, 30, "shot.png"},
        {"0:out/dir/A.PNG", true, 0, "out/dir/A.PNG"},
        {"7:c:/odd:name.png", true, 7, "c:/odd:name.png"},
        {"shot.png", false, 0, ""},
        {":shot.png", false, 0, ""},
        {"-1:shot.png", false, 0, ""},
        {"3x:shot.png", false, 0, ""},
        {"3:shot.jpg", false, 0, ""},
        {"3:.png", false, 0, ""},
    };
    for (const Case& c : cases) {
        std::string error;
        auto r = ScreenshotRecorder::Parse(c.text, &error);
        EXPECT_EQ(r.has_value(), c.ok) << c.text;
        if (r) {
            EXPECT_EQ(r->frame, c.frame) << c.text;
            EXPECT_EQ(r->file.string(), c.file) << c.text;
        } else {
            EXPECT_NE(error.find(c.text), std::string::npos) << "the reason names the argument";
        }
    }
}

using ScreenshotRecorderTest = RenderTest;

TEST_F(ScreenshotRecorderTest, DrawsAndSavesOnlyTheRequestedFrames) {
    Screen::SetWindowSize(90, 160);
    Object* cam = Object::Create("Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->SetClearFlags(CameraClear::SolidColor);

    auto dir = std::filesystem::path(::testing::TempDir());
    // A picture left by an earlier run would let the exists check below pass without a save.
    std::filesystem::remove(dir / "frame1.png");
    ScreenshotRecorder shots;
    shots.Add({1, dir / "frame1.png"});
    // The loop runs only three steps, so this request is still waiting when End is called.
    shots.Add({9, dir / "never.png"});
    std::string error;
    if (!shots.Begin(&error)) GTEST_SKIP() << "offscreen OpenGL is not available here: " << error;
    RenderSystem& system = rt.System<RenderSystem>();
    EXPECT_FALSE(system.IsHeadless());
    for (int i = 0; i < 3; ++i) {
        shots.BeforeStep();
        rt.Step(1.0f / 60);
        EXPECT_TRUE(shots.AfterStep());
    }
    // Three steps ran but one picture was wanted, so the other steps must not draw at all.
    EXPECT_EQ(system.FramesDrawn(), 1u);
    EXPECT_EQ(shots.Saved(), 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "frame1.png"));
    // Created after the loop, so the warning found below has to come from End.
    LogCapture log;
    shots.End();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "frame 9 not taken"));
    EXPECT_TRUE(system.IsHeadless()) << "the null backend is back";
}

}  // namespace
}  // namespace engine
