// Renders a small scene offscreen on real GL and checks the picture.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/image_codec.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// Background and sprite lie far apart in red, about 25 against 229 of 255, which the edge check in
// the test relies on.
constexpr Color kBackground{0.1f, 0.12f, 0.3f};
constexpr Color kSpriteRed{0.9f, 0.15f, 0.1f};
constexpr Color kPanelYellow{0.95f, 0.85f, 0.1f};

// What a canvas would submit each frame: a rounded panel with a label.
class Overlay : public Component {
public:
    // Submits the panel and label anew on each update. The panel covers x 10 to 70 and y 10 to 40,
    // so the test's sample at (40, 25) hits its middle.
    void OnUpdate() override {
        Draw2D::Quad({10, 10, 60, 30}, Sprite::RoundedRect({6, 3}, 1), kPanelYellow);
        Draw2D::Text("Score", Font::Get("DejaVuSans-Bold", 14), {14, 50}, Color::White());
    }
};

// Plain ints rather than bytes, so that channels can be subtracted and compared with an offset
// directly.
struct Pixel {
    int r, g, b;
};

// Desktop GL 3.3 core, and OpenGL ES 3.0 as a phone would run it.
class SmokeRender : public ::testing::TestWithParam<bool> {
protected:
    // The order matters: the window opens the GL context, and only then can the backend build its
    // shaders. The test parameter asks for an ES context when true.
    void SetUp() override {
        Screen::Reset();
        Screen::SetWindowSize(160, 240);
        std::string error;
        window_ = GLWindow::Open({160, 240, "smoke", false, true, GetParam()}, &error);
        // A skip returns from SetUp and the test body does not run, but TearDown still does, which
        // is why it checks window_.
        if (!window_) GTEST_SKIP() << "offscreen OpenGL is not available here: " << error;
        // A driver may answer with the other kind of context; without this check a run would carry
        // the wrong name.
        if (window_->IsEs() != GetParam())
            GTEST_SKIP() << "this driver has no such context: " << window_->Description();
        auto backend = std::make_unique<GLBackend>(4);
        ASSERT_TRUE(backend->Ok()) << "shaders did not build on " << window_->Description();
        // Keeps a plain pointer for ReadPixels before ownership moves to the render system. It is
        // valid until the backend is replaced in TearDown.
        backend_ = backend.get();
        rt_.System<RenderSystem>().SetBackend(std::move(backend));
    }
    void TearDown() override {
        // Detaches the backend while the window still exists. Members are destroyed in reverse
        // order, window_ before rt_, so a backend left in place would outlive its GL context.
        if (window_) rt_.System<RenderSystem>().SetBackend(nullptr);
        Screen::Reset();
    }

    // Pixels are stored row by row with four bytes each, and alpha is dropped. With a width of
    // 160, At(5, 120) starts at byte (120 * 160 + 5) * 4 = 76820. Nothing checks the range, so
    // callers must stay inside the picture.
    Pixel At(int x, int y) const {
        const std::uint8_t* p = pixels_.data() + (static_cast<size_t>(y) * width_ + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // Allows 12 steps of 255 per channel for rounding and driver differences. A red of 0.9 is
    // 229.5, so 218 to 241 pass.
    static void ExpectNear(Pixel p, Color c, const char* what) {
        EXPECT_NEAR(p.r, c.r * 255, 12) << what;
        EXPECT_NEAR(p.g, c.g * 255, 12) << what;
        EXPECT_NEAR(p.b, c.b * 255, 12) << what;
    }

    Runtime rt_;
    std::unique_ptr<GLWindow> window_;
    GLBackend* backend_ = nullptr;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

TEST_P(SmokeRender, DrawsSpritesMeshTextAndCanvas) {
    Object* camObject = Object::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 0, -10});
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3);
    camera->SetClearFlags(CameraClear::SolidColor);
    camera->SetBackgroundColor(kBackground);

    Object* sun = Object::Create("Sun");
    // The light shines the way the camera looks, so the faces the camera sees are lit.
    sun->transform().SetEulerAngles({10, 0, 0});
    sun->AddComponent<Light>();

    Object* ball = Object::Create("Ball");
    ball->transform().SetPosition({-0.5f, 1.2f, 0});
    auto* sprite = ball->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Circle(1.2f));
    sprite->SetColor(kSpriteRed);

    Object* box = Object::Create("Box");
    box->transform().SetPosition({0.6f, -1.2f, 0});
    box->transform().SetEulerAngles({20, 30, 0});
    box->AddComponent<MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(Mesh::Cube(1.0f)));
    auto* meshRenderer = box->AddComponent<MeshRenderer>();
    auto green = Material::Create("Lit");
    green->SetColor(Color(0.2f, 0.8f, 0.3f));
    meshRenderer->SetSharedMaterial(green);

    Object* label = Object::Create("Label");
    label->transform().SetPosition({0, 2.4f, 0});
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("Hi");
    text->SetCharacterSize(0.5f);

    Object::Create("Canvas")->AddComponent<Overlay>();

    // The whole scene must exist by now, since this single step both runs the overlay's update and
    // draws the frame that is read back. ReadPixels also fills width_ and height_, which At needs.
    rt_.Step(1.0f / 60.0f);
    pixels_ = backend_->ReadPixels(width_, height_);
    ASSERT_EQ(width_, 160);
    ASSERT_EQ(height_, 240);

    // Not a single colour.
    Pixel first = At(0, 0);
    int differing = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Pixel p = At(x, y);
            // The three channel differences are added up, so a faint change spread over all
            // channels counts as much as a strong one in a single channel.
            if (std::abs(p.r - first.r) + std::abs(p.g - first.g) + std::abs(p.b - first.b) > 30) ++differing;
        }
    EXPECT_GT(differing, 500);

    // The camera projects the object's position, so the sample follows the scene if positions or
    // camera size change. The result indexes the picture directly, without flipping y.
    glm::vec3 ballCentre = camera->WorldToScreenPoint(ball->transform().Position());
    ExpectNear(At(static_cast<int>(ballCentre.x), static_cast<int>(ballCentre.y)), kSpriteRed,
               "sprite centre");
    ExpectNear(At(5, 120), kBackground, "background");
    ExpectNear(At(40, 25), kPanelYellow, "canvas panel");
    glm::vec3 boxCentre = camera->WorldToScreenPoint(box->transform().Position());
    Pixel cube = At(static_cast<int>(boxCentre.x), static_cast<int>(boxCentre.y));
    EXPECT_GT(cube.g, cube.r + 40) << "the lit cube shows green";
    // The material's green is 0.8 * 255 = 204, so this asks for more than two thirds of it.
    EXPECT_GT(cube.g, 140) << "the faces towards the light get more than the ambient light";

    // Antialiased: around the circle's rim some pixels lie between the sprite and the background.
    int cx = static_cast<int>(ballCentre.x), cy = static_cast<int>(ballCentre.y);
    // Counts reds strictly between 25.5 + 30 = 55.5 and 229.5 - 30 = 199.5. A hard edge would jump
    // from one colour to the other and leave hardly anything in that range.
    int partial = 0;
    // The square of 61 by 61 pixels has to lie inside the picture, so moving the ball near a
    // border breaks this loop.
    for (int y = cy - 30; y <= cy + 30; ++y)
        for (int x = cx - 30; x <= cx + 30; ++x) {
            Pixel p = At(x, y);
            if (p.r > kBackground.r * 255 + 30 && p.r < kSpriteRed.r * 255 - 30) ++partial;
        }
    EXPECT_GT(partial, 20) << "the circle's edge is not antialiased";

    // Each context writes its own file, so the two runs do not overwrite each other's picture.
    std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / (GetParam() ? "smoke_gles.png" : "smoke_gl.png");
    ASSERT_TRUE(WritePng(file, pixels_, width_, height_));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    // A PNG file starts with a non-text byte followed by the letters "PNG", so the comparison
    // starts at index 1.
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

INSTANTIATE_TEST_SUITE_P(Contexts, SmokeRender, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "GLES3" : "GL33"; });

}  // namespace
}  // namespace engine
