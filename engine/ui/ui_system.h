#pragma once
// The UI's place in the frame loop. At frame start (right after input) it lays out every canvas and
// delivers this frame's pointer events, so "is the pointer over UI" and presses are current before
// any per-frame hook; at render it lays out again, if anything changed meanwhile, and draws every
// canvas through Draw2D, before the renderer takes the frame.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/render_system.h"
#include "engine/tree/frame_system.h"
#include "engine/ui/debug_overlay.h"
#include "engine/ui/element_list.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/raycast_result.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class LayoutController;

class UiSystem : public FrameSystem {
public:
    static constexpr int kOrder = RenderSystem::kOrder - 100;
    // Above every canvas.
    static constexpr int kDebugSortKey = 1 << 24;

    UiSystem();

    // The running runtime's system, created on first use (with the renderer, which clears the 2D
    // list each frame). Find gives none when there is no runtime or no UI yet.
    static UiSystem& Get();
    static UiSystem* Find();

    int Order() const override { return kOrder; }
    void OnFrameStart(float unscaledDeltaTime) override;
    void OnRender() override;
    void OnSceneUnloading(Scene& scene) override;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    // Enabled root canvases, in registration order.
    std::vector<Canvas*> RootCanvases() const;

    // Scalers and placement of every canvas, and its layout controllers when something changed.
    void UpdateLayout();
    // Widgets under the point that take hits, topmost first.
    std::vector<RaycastResult> Raycast(glm::vec2 screenPoint) const;
    void Draw();

    PointerInput& Pointers() { return pointers_; }
    // While disabled no pointer events are delivered and pointers read as over nothing; disabling
    // releases held pointers without a click.
    bool EventsEnabled() const { return eventsEnabled_; }
    void SetEventsEnabled(bool on);

    // The object being edited (an input field); selecting another deselects it.
    Object* Selected() const { return selected_.get(); }
    void SetSelected(Object* object);
    // Deselects unless the pressed object is, or is under, a selectable handler that is selected.
    void DeselectIfNotUnder(Object* pressed);

    std::vector<DebugLabel>& DebugLabels() { return debugLabels_; }

    struct LayoutEntry {
        Ref<Component> component;
        LayoutController* controller;  // the same component; used only while the handle is alive
    };
    void RegisterLayoutController(Component* component, LayoutController* controller);
    void UnregisterLayoutController(Component* component);
    const std::vector<LayoutEntry>& LayoutControllers() const { return layoutControllers_; }

private:
    void CollectRoots(std::vector<Canvas*>& roots) const;

    std::vector<Ref<Canvas>> canvases_;
    // Kept from frame to frame, so that a frame where nothing changed allocates nothing.
    std::vector<Canvas*> layoutRoots_, drawRoots_;
    ElementList drawList_;
    // The scene change count at which the layout controllers last ran without changing anything.
    unsigned long long settledAt_ = 0;
    std::vector<LayoutEntry> layoutControllers_;
    PointerInput pointers_;
    bool eventsEnabled_ = true;
    Ref<Object> selected_;
    std::vector<DebugLabel> debugLabels_;
};

}  // namespace engine::ui
