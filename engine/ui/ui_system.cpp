/*
 * Lays out, hit-tests and draws the canvases registered with it, and tracks the selected object. A
 * frame starts with UpdateLayout() and then pointer processing, so hits are tested against current
 * rectangles; rendering runs UpdateLayout() again before Draw(), as widgets may have changed in
 * between. Layout, drawing and raycasts each start from CollectRoots(), which picks the usable
 * root canvases out of the registered handles. Draw() walks the elements forwards and Raycast()
 * backwards, so what is drawn last is hit first.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_changes.h"
#include "engine/render/draw2d.h"
#include "engine/tree/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

// Members declared after pointers_ are not built yet at this point, so PointerInput's constructor
// must not use them through this reference.
UiSystem::UiSystem() : pointers_(*this) {}

UiSystem& UiSystem::Get() {
    UiSystem& system = World::Current().System<UiSystem>();
    RenderSystem::Get();
    return system;
}

UiSystem* UiSystem::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<UiSystem>() : nullptr;
}

void UiSystem::Register(Canvas* canvas) {
    if (std::none_of(canvases_.begin(), canvases_.end(),
                     [canvas](const Ref<Canvas>& c) { return c.get() == canvas; }))
        canvases_.emplace_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [canvas](const Ref<Canvas>& c) { return !c || c.get() == canvas; });
}

void UiSystem::RegisterLayoutController(Component* component, LayoutController* controller) {
    // Registering again replaces the entry and moves it to the end, so a component never has two.
    UnregisterLayoutController(component);
    layoutControllers_.push_back({component, controller});
}

void UiSystem::UnregisterLayoutController(Component* component) {
    std::erase_if(layoutControllers_, [component](const LayoutEntry& e) {
        return !e.component || e.component.get() == component;
    });
}

void UiSystem::CollectRoots(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (const Ref<Canvas>& ref : canvases_)
        if (Canvas* c = ref.get();
            c && c->IsActiveAndEnabled() && !c->object().IsDestroyRequested() && c->IsRootCanvas())
            roots.push_back(c);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    CollectRoots(roots);
    return roots;
}

void UiSystem::UpdateLayout() {
    // The buffer is taken while in use, so a nested update (a controller forcing one) makes its own.
    std::vector<Canvas*> roots = std::move(layoutRoots_);
    CollectRoots(roots);
    // Runs even when the controllers are skipped, and before the change count is read, so changes
    // noted here still reach them.
    for (Canvas* canvas : roots) Guard(canvas, "UI layout", [&] { canvas->Rescale(); });
    // Controllers set rectangles from what the tree holds: while nothing changed since a run of
    // theirs that changed nothing, they would only set the same again.
    if (SceneChanges::Count() != settledAt_) {
        unsigned long long before = SceneChanges::Count();
        for (Canvas* canvas : roots)
            Guard(canvas, "UI layout", [&] { RebuildLayout(RequireRect(canvas->object())); });
        // If the count was 12 and the controllers raised it to 13, settledAt_ stays as it was and
        // the next call runs them again. Once a run leaves it at 13, that is stored and later
        // calls skip them until the count moves.
        if (SceneChanges::Count() == before) settledAt_ = before;
    }
    layoutRoots_ = std::move(roots);
}

std::vector<RaycastResult> UiSystem::Raycast(glm::vec2 screenPoint) const {
    // Built afresh: handlers of an earlier pointer may have changed or destroyed widgets.
    std::vector<Canvas*> roots = RootCanvases();
    ElementList list;
    list.Collect(roots);
    const std::vector<UiElement>& elements = list.Elements();
    std::vector<RaycastResult> hits;
    for (int i = static_cast<int>(elements.size()) - 1; i >= 0; --i) {
        const UiElement& e = elements[i];
        Graphic* g = e.graphic;
        if (!g->RaycastTarget() || !e.blocksRaycasts) continue;
        if (e.clip && !e.clip->Contains(screenPoint)) continue;
        if (!g->Raycast(screenPoint, e.canvas->EventCamera())) continue;
        hits.push_back({&g->object(), g, e.sortKey, i, screenPoint});
    }
    return hits;
}

namespace {
// The pixel scale stays at its default of 1, so the font size counts in screen pixels here.
void DrawDebugLabel(const DebugLabel& label) {
    TextStyle style;
    style.size = static_cast<float>(label.fontSize);
    TextLayoutSettings settings;
    settings.box = label.rect.Size();
    settings.alignment = label.alignment;
    settings.baseSize = style.size;
    settings.wrap = false;
    // The parsed lines are a temporary that ends with this statement; the block may outlive them
    // because its runs hold their own text, font and colour.
    TextBlock block = LayoutText(ParseRichText(label.text, style), settings);
    for (const GlyphRun& run : block.runs) {
        TextCommand command;
        command.text = run.text;
        command.font = run.font;
        command.baseline = {label.rect.x + run.baseline.x, label.rect.YMax() - run.baseline.y};
        command.color = run.color * label.color;
        command.sortKey = UiSystem::kDebugSortKey;
        Draw2D::Text(std::move(command));
    }
}
}  // namespace

void UiSystem::Draw() {
    CollectRoots(drawRoots_);
    drawList_.Collect(drawRoots_);
    for (const UiElement& e : drawList_.Elements()) {
        if (!e.visible) continue;
        Guard(e.graphic, "UI drawing", [&] { e.graphic->Draw(e.Context()); });
    }
    for (const DebugLabel& label : debugLabels_) DrawDebugLabel(label);
    // A label lasts for one drawing, so it has to be added again for each frame that should show
    // it.
    debugLabels_.clear();
}

void UiSystem::OnFrameStart(float) {
    UpdateLayout();
    if (eventsEnabled_) pointers_.Process();
}

void UiSystem::OnRender() {
    UpdateLayout();
    Draw();
}

void UiSystem::OnSceneUnloading(Scene&) {
    debugLabels_.clear();
}

void UiSystem::SetEventsEnabled(bool on) {
    // Set first, so that handlers run by CancelAll() already see events as disabled.
    eventsEnabled_ = on;
    if (!on) pointers_.CancelAll();
}

void UiSystem::SetSelected(Object* object) {
    Object* old = selected_.get();
    if (old == object) return;
    // Stored before the handlers run, so OnDeselect() sees the new selection and can change it
    // again.
    selected_ = object;
    if (old) Execute<DeselectHandler>(old, [](DeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect() may have selected something else; OnSelect() must then not reach an object that
    // is no longer selected.
    if (object && selected_.get() == object)
        Execute<SelectHandler>(object, [](SelectHandler& h) { h.OnSelect(); });
}

void UiSystem::DeselectIfNotUnder(Object* pressed) {
    Object* selectable = FindHandler<SelectHandler>(pressed);
    // This can only clear the selection: a press on another selectable object does not select it
    // here.
    if (selectable != selected_.get()) SetSelected(nullptr);
}

}  // namespace engine::ui
