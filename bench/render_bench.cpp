// Rendering cost of a busy frame: 2,000 sprites, 200 meshes and 100 text labels.
//   BM_SubmitFrame: the CPU work of one frame (collecting, sorting, batching, glyph quads), no GL.
//   BM_RenderFrameOffscreen: a whole frame drawn with GL offscreen at 720x1280 and waited for.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/draw2d.h"
#include "engine/render/frame_builder.h"
#include "engine/render/gl/gl_backend.h"
#include "engine/render/gl/gl_window.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

// Builds one scene of sprites and meshes and measures it in two ways. The first bench calls the
// collecting and building steps itself and submits the labels directly; the second attaches the
// labels as a component and lets the runtime step whole frames through a GL backend. Both create
// the runtime before the scene and set the same screen size.
constexpr int kSprites = 2000, kMeshes = 200, kTexts = 100;

// The labels a UI would submit every frame.
class Labels : public Component {
public:
    void OnUpdate() override { Submit(); }
    static void Submit() {
        static auto font = Font::Get("DejaVuSans-Bold", 22);
        // Five columns and twenty rows: label 37 is in column 2, row 7, at (290, 440), and the
        // last one is at (570, 1160), inside the 720x1280 screen.
        for (int i = 0; i < kTexts; ++i)
            Draw2D::Text("Score " + std::to_string(i * 37), font,
                         {10.0f + (i % 5) * 140, 20.0f + (i / 5) * 60}, Color::White());
    }
};

Camera* BuildScene() {
    Object* cam = Object::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -20});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(50);
    camera->SetClearFlags(CameraClear::SolidColor);
    Object::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({50, -30, 0});

    const std::shared_ptr<Sprite> shapes[] = {Sprite::Circle(0.6f), Sprite::RoundedRect({0.8f, 0.5f}, 0.1f),
                                              Sprite::Ring(0.7f, 0.1f), Sprite::Triangle({0.6f, 0.6f})};
    // Fifty columns by forty rows. Shape, colour, depth and sorting order cycle at different
    // lengths, so neighbours in creation order differ and the sort has work to do.
    for (int i = 0; i < kSprites; ++i) {
        Object* o = Object::Create("Sprite");
        o->transform().SetPosition({(i % 50) * 0.3f - 7.5f, (i / 50) * 0.4f - 8.0f, (i % 7) * 0.1f});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(shapes[i % 4]);
        r->SetColor(Color::FromHex(0x30a0ff + i * 97));
        r->SetSortingOrder(i % 10);
    }
    auto cube = std::make_shared<Mesh>(Mesh::Cube(0.5f));
    auto sphere = std::make_shared<Mesh>(Mesh::Sphere(0.5f, 12));
    auto lit = Material::Create("Lit");
    lit->SetColor(Color::FromHex(0xf0a030));
    // Odd meshes are cubes and even ones spheres, all sharing two meshes and one material. At z 3
    // they lie farther from the camera than the sprites, whose z runs from 0 to 0.6.
    for (int i = 0; i < kMeshes; ++i) {
        Object* o = Object::Create("Mesh");
        o->transform().SetPosition({(i % 20) * 0.7f - 7.0f, (i / 20) * 0.9f - 4.5f, 3.0f});
        o->transform().SetEulerAngles({i * 7.0f, i * 13.0f, 0});
        o->AddComponent<MeshFilter>()->SetSharedMesh(i % 2 ? cube : sphere);
        o->AddComponent<MeshRenderer>()->SetSharedMaterial(lit);
    }
    return camera;
}

void BM_SubmitFrame(benchmark::State& state) {
    Log::SetEnabled(false);
    Runtime rt;
    Screen::SetWindowSize(720, 1280);
    Camera* camera = BuildScene();
    RenderSystem& system = rt.System<RenderSystem>();
    // These outlive the loop because the counters after it read the result of the last iteration.
    RenderList list;
    CameraFrame frame;
    SpriteGeometry overlay;
    for (auto _ : state) {
        // No frame is stepped inside this loop, so the bench clears the label commands itself;
        // otherwise they would pile up from one iteration to the next.
        Draw2D::Clear();
        Labels::Submit();
        list.Clear();
        system.Collect(*camera, list);
        FrameBuilder::BuildCamera(*camera, list, frame);
        FrameBuilder::BuildOverlay(Draw2D::SortedCommands(), overlay);
        benchmark::DoNotOptimize(frame.geometry.vertices.data());
        benchmark::DoNotOptimize(overlay.vertices.data());
    }
    state.counters["batches"] = static_cast<double>(frame.geometry.batches.size() + overlay.batches.size());
    state.counters["sprite_vertices"] = static_cast<double>(frame.geometry.vertices.size());
}
BENCHMARK(BM_SubmitFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameOffscreen(benchmark::State& state) {
    Log::SetEnabled(false);
    Runtime rt;
    Screen::SetWindowSize(720, 1280);
    std::string error;
    auto window = GLWindow::Open({720, 1280, "bench", false, true}, &error);
    if (!window) {
        state.SkipWithError(("no offscreen GL: " + error).c_str());
        return;
    }
    auto owned = std::make_unique<GLBackend>(static_cast<int>(state.range(0)));
    // Ownership moves to the render system on the next line; this pointer serves the counters and
    // is valid only until the backend is replaced.
    GLBackend* backend = owned.get();
    rt.System<RenderSystem>().SetBackend(std::move(owned));
    BuildScene();
    Object::Create("Labels")->AddComponent<Labels>();
    rt.Step(1.0f / 60);  // uploads and glyphs happen once
    glFinish();
    for (auto _ : state) {
        rt.Step(1.0f / 60);
        // Waits until GL has finished the frame; without it the time could cover little more than
        // queuing the commands.
        glFinish();
    }
    state.counters["draw_calls"] = backend->DrawCalls();
    state.counters["msaa"] = backend->Samples();
    state.SetLabel(window->Description());
    // The window is declared after the runtime and so is destroyed before it. Dropping the backend
    // here releases it while the window is still open.
    rt.System<RenderSystem>().SetBackend(nullptr);
}
BENCHMARK(BM_RenderFrameOffscreen)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace engine
