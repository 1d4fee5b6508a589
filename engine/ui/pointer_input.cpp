/*
 * Turns touches and the mouse into pointer events for UI objects, keeping one PointerEventData per
 * pointer in pointers_. In each Process call a pointer is first located by a raycast, then hover,
 * press, drag and release work from that stored hit. Press records which objects take the click
 * and the drag, and Drag and Release act on those records until Release clears them. Handlers run
 * in the middle of these steps, so the order in which state is changed is visible to them.
 */
#include "engine/ui/pointer_input.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/event_dispatch.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

const PointerEventData* PointerInput::Find(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

// Uses the hit stored by the last Locate; an unknown pointer counts as not over the UI.
bool PointerInput::IsOverUI(int pointerId) const {
    const PointerEventData* data = Find(pointerId);
    return data && data->currentRaycast.IsValid();
}

bool PointerInput::AnyOverUI() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return p.second.currentRaycast.IsValid(); });
}

// Ends presses without a click and sends exits to hovered objects before forgetting the pointers,
// so widgets are not left pressed or highlighted.
void PointerInput::CancelAll() {
    for (auto& [id, data] : pointers_) {
        Release(data, false);
        UpdateHover(data, nullptr);
    }
    pointers_.clear();
}

void PointerInput::Process() {
    // Released fingers are dropped here rather than on release, so they can still be looked up
    // until the next call.
    std::erase_if(pointers_, [](const auto& p) { return p.second.released; });
    for (const Touch& touch : Input::Touches()) ProcessTouch(touch);
    ProcessMouse();
}

void PointerInput::Locate(PointerEventData& data, glm::vec2 position, bool fresh) {
    // A fresh pointer has no earlier position to measure from, so its delta is zero instead of a
    // jump.
    data.delta = fresh ? glm::vec2(0.0f) : position - data.position;
    data.position = position;
    std::vector<RaycastResult> hits = system_.Raycast(position);
    data.currentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

void PointerInput::ProcessTouch(const Touch& touch) {
    // Has to be read before the lookup below, which inserts the entry.
    bool fresh = !pointers_.count(touch.fingerId);
    PointerEventData& data = pointers_[touch.fingerId];
    data.pointerId = touch.fingerId;
    Locate(data, touch.position, fresh || touch.phase == TouchPhase::Began);
    Object* target = data.currentRaycast.object.get();
    switch (touch.phase) {
        case TouchPhase::Began:
            // Enter events go out before the press, so a touched widget is hovered by the time it
            // is pressed.
            UpdateHover(data, target);
            Press(data);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            UpdateHover(data, target);
            Drag(data);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            // Only an ended touch may click; a canceled one still gets its pointer-up. Hover is
            // cleared afterwards because the finger has left the screen.
            Release(data, touch.phase == TouchPhase::Ended);
            UpdateHover(data, nullptr);
            data.released = true;
            break;
    }
}

void PointerInput::ProcessMouse() {
    glm::vec2 position = Input::MousePosition();
    // Until a mouse has shown itself, a reading at the origin with no button activity is ignored,
    // so no pointer hovers over that corner.
    if (!mouseSeen_ && position == glm::vec2(0.0f) && !Input::GetMouseButton(0) &&
        !Input::GetMouseButtonUp(0))
        return;
    mouseSeen_ = true;
    bool fresh = !pointers_.count(kMouseLeftPointer);
    PointerEventData& data = pointers_[kMouseLeftPointer];
    data.pointerId = kMouseLeftPointer;
    Locate(data, position, fresh);
    UpdateHover(data, data.currentRaycast.object.get());
    // Down and up are tested separately, so a press and release within one frame still makes a
    // click.
    if (Input::GetMouseButtonDown(0)) Press(data);
    if (Input::GetMouseButtonUp(0))
        Release(data, true);
    else
        Drag(data);
}

// Hover covers the target and its ancestors, and only differences are reported: moving between two
// children of one panel sends an exit to the first and an enter to the second, and nothing to the
// panel. A null target exits everything.
void PointerInput::UpdateHover(PointerEventData& data, Object* target) {
    std::vector<Object*> chain;
    for (Object* o = target; o; o = o->Parent()) chain.push_back(o);
    std::vector<Ref<Object>> old = std::move(data.hovered);
    data.hovered.clear();
    for (Ref<Object>& ref : old) {
        Object* o = ref.get();
        if (o && std::find(chain.begin(), chain.end(), o) == chain.end())
            Execute<PointerExitHandler>(o, [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (Object* o : chain) data.hovered.emplace_back(o);
    data.pointerEnter = target;
    // Loops over a copy because handlers receive data and may change its hovered list.
    std::vector<Ref<Object>> fresh = data.hovered;
    for (Ref<Object>& ref : fresh) {
        Object* o = ref.get();
        if (!o) continue;
        bool wasIn = std::any_of(old.begin(), old.end(), [o](const Ref<Object>& r) { return r.get() == o; });
        if (!wasIn) Execute<PointerEnterHandler>(o, [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void PointerInput::Press(PointerEventData& data) {
    Object* target = data.currentRaycast.object.get();
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    // Reset before the drag candidate is told below, so that handler can turn the threshold off
    // for this press.
    data.useDragThreshold = true;
    data.delta = glm::vec2(0.0f);
    data.pressPosition = data.position;
    data.pressRaycast = data.currentRaycast;
    // Done before the down handlers run, so a selection made by one of them is not dropped here.
    system_.DeselectIfNotUnder(target);

    Object* pressed =
        ExecuteHierarchy<PointerDownHandler>(target, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    // With no down handler, the object that would take the click is recorded as pressed, so
    // Release can match it.
    if (!pressed) pressed = FindHandler<PointerClickHandler>(target);
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    Object* drag = FindHandler<DragHandler>(target);
    data.pointerDrag = drag;
    if (drag) Execute<DragCandidateHandler>(drag, [&](DragCandidateHandler& h) { h.OnDragCandidate(data); });
}

// Sends pointer-up, then a click or a drop, then the end of the drag. Does nothing for a pointer
// that is not pressed.
void PointerInput::Release(PointerEventData& data, bool allowClick) {
    if (!data.pressed) return;
    Object* target = data.currentRaycast.object.get();
    Object* pressed = data.pointerPress.get();
    Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the handler found under the release point to be the object that took the
    // press, so sliding off a button before letting go cancels it.
    Object* clickHandler = FindHandler<PointerClickHandler>(target);
    Object* drag = data.pointerDrag.get();
    if (pressed && pressed == clickHandler && data.eligibleForClick && allowClick)
        Execute<PointerClickHandler>(pressed, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    else if (drag && data.dragging)
        ExecuteHierarchy<DropHandler>(target, [&](DropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pressed = false;
    data.pointerPress.reset();
    data.rawPointerPress.reset();
    // Read again, since a click or drop handler may have destroyed the dragged object.
    drag = data.pointerDrag.get();
    if (drag && data.dragging) Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared after OnEndDrag, so that handler still sees dragging set, although the press is
    // already gone.
    data.dragging = false;
    data.pointerDrag.reset();
}

void PointerInput::Drag(PointerEventData& data) {
    Object* drag = data.pointerDrag.get();
    if (!data.pressed || !drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        glm::vec2 moved = data.position - data.pressPosition;
        // Compares squared lengths, which avoids a square root: with a threshold of 10, a move of
        // (6, 7) gives 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && glm::dot(moved, moved) < dragThreshold_ * dragThreshold_) return;
        Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin handler; the same frame then goes on to send the first OnDrag.
        data.dragging = true;
    }
    // A drag takes over the press: the pressed widget is released without a click.
    if (Object* pressed = data.pointerPress.get(); pressed && pressed != drag) {
        // Happens once per press, as pointerPress is emptied below. An object that takes both the
        // press and the drag skips this and stays pressed.
        Execute<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    // Read again because the begin and up handlers may have removed the dragged object or cleared
    // the reference.
    if ((drag = data.pointerDrag.get())) Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(data); });
}

}  // namespace engine::ui
