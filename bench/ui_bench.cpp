// CPU cost of the UI per frame: layout, drawing submission and pointer hits over a menu-sized tree
// of panels, buttons with labels, a scroll list built by a layout group, and free text widgets.
//   BM_UiFrame: a frame where nothing changed (layout settled, drawing submitted).
//   BM_UiFrameUnchangedOverChanged: that frame against one where every rectangle changed, in
//   alternation so that both see the same machine load; target unchanged/changed at most 0.2, and
//   no allocation in the unchanged frame.
//   BM_UiRaycast: the widgets under one screen point.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

// Every allocation of the program is counted, so a frame can be checked for allocating nothing.
namespace {
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The compiler cannot see that every operator new here is malloc's.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using namespace engine;
using namespace engine::ui;

RectTransform* Box(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
    RectTransform* rt = Object::Create(name, parent)->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// 50 buttons with labels, a scroll list of 40 rows (image and two texts each) and 10 score texts:
// 100 text widgets in all.
void BuildMenu() {
    Screen::SetWindowSize(720, 1280);
    Object* root = Object::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    auto sprite = Sprite::RoundedRect({2, 1}, 0.2f);
    for (int i = 0; i < 50; ++i) {
        RectTransform* rt =
            Box("Button" + std::to_string(i), root, {(i % 5) * 200.0f - 400, (i / 5) * 90.0f}, {180, 80});
        rt->object().AddComponent<Image>()->SetSprite(sprite);
        rt->object().AddComponent<Button>();
        RectTransform* label = Box("Label", &rt->object(), {0, 0}, {0, 0});
        label->Stretch();
        auto* text = label->object().AddComponent<Text>();
        text->SetText("Play " + std::to_string(i));
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetFontSize(28);
    }
    RectTransform* view = Box("List", root, {0, -500}, {900, 600});
    view->object().AddComponent<Image>();
    view->object().AddComponent<Mask>();
    auto* scroll = view->object().AddComponent<ScrollView>();
    RectTransform* content = Box("Content", &view->object(), {0, 0}, {0, 0});
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->object().AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
    content->object().AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    scroll->SetContent(content);
    for (int i = 0; i < 40; ++i) {
        RectTransform* row = Box("Row", &content->object(), {0, 0}, {900, 70});
        row->object().AddComponent<Image>()->SetSprite(sprite);
        auto* name = Box("Name", &row->object(), {-200, 0}, {400, 60})->object().AddComponent<Text>();
        name->SetText("<b>Player</b> " + std::to_string(i));
        auto* score = Box("Score", &row->object(), {300, 0}, {200, 60})->object().AddComponent<Text>();
        score->SetText("<color=#ffcc00>" + std::to_string(i * 120) + "</color>");
    }
    for (int i = 0; i < 10; ++i) {
        auto* t = Box("Score" + std::to_string(i), root, {0, 700.0f + i * 40}, {600, 40})
                      ->object()
                      .AddComponent<Text>();
        t->SetText("Best " + std::to_string(i * 1000));
    }
}

void BM_UiFrame(benchmark::State& state) {
    Log::SetEnabled(false);
    Runtime rt;
    BuildMenu();
    rt.Step(1.0f / 60);  // fonts and glyph metrics are cached from here on
    UiSystem& ui = UiSystem::Get();
    for (auto _ : state) {
        ui.OnFrameStart(1.0f / 60);
        ui.OnRender();
        benchmark::DoNotOptimize(Draw2D::Commands().size());
        Draw2D::Clear();
    }
    Log::SetEnabled(true);
}
BENCHMARK(BM_UiFrame)->Unit(benchmark::kMicrosecond);

void UiFrame(UiSystem& ui) {
    ui.OnFrameStart(1.0f / 60);
    ui.OnRender();
    benchmark::DoNotOptimize(Draw2D::Commands().size());
    Draw2D::Clear();
}

void BM_UiFrameUnchangedOverChanged(benchmark::State& state) {
    Log::SetEnabled(false);
    Runtime rt;
    BuildMenu();
    rt.Step(1.0f / 60);
    UiSystem& ui = UiSystem::Get();
    std::vector<RectTransform*> rects;
    for (Canvas* canvas : ui.RootCanvases())
        for (RectTransform* rect : canvas->object().GetComponentsInChildren<RectTransform>())
            if (&rect->object() != &canvas->object()) rects.push_back(rect);
    UiFrame(ui);
    using Clock = std::chrono::steady_clock;
    double unchanged = 0, changed = 0;
    long allocations = 0;
    float nudge = 1;
    for (auto _ : state) {
        long before = g_allocations;
        auto start = Clock::now();
        UiFrame(ui);
        auto middle = Clock::now();
        allocations += g_allocations - before;
        for (RectTransform* rect : rects) rect->SetSizeDelta(rect->SizeDelta() + glm::vec2(nudge));
        nudge = -nudge;
        UiFrame(ui);
        auto end = Clock::now();
        unchanged += std::chrono::duration<double, std::micro>(middle - start).count();
        changed += std::chrono::duration<double, std::micro>(end - middle).count();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["unchanged_us"] = unchanged / frames;
    state.counters["changed_us"] = changed / frames;
    state.counters["unchanged_over_changed"] = unchanged / changed;
    state.counters["allocations_per_unchanged_frame"] = static_cast<double>(allocations) / frames;
    state.counters["rects"] = static_cast<double>(rects.size());
    Log::SetEnabled(true);
}
BENCHMARK(BM_UiFrameUnchangedOverChanged)->Unit(benchmark::kMicrosecond);

void BM_UiRaycast(benchmark::State& state) {
    Log::SetEnabled(false);
    Runtime rt;
    BuildMenu();
    rt.Step(1.0f / 60);
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::HitCount({360, 640}));
    Log::SetEnabled(true);
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

}  // namespace
