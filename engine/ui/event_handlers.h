#pragma once
// Interfaces a component implements to receive pointer events from the event system. A press, a
// click or a drag goes to the first object from the topmost widget up that has a handler for it;
// enter and exit go to each object under the pointer.

#include <typeindex>

#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

// A component that implements several handler interfaces but takes only some of the events (an
// event trigger without a drag entry must not capture drags from a scroll view above it).
class OptionalHandler {
public:
    virtual ~OptionalHandler() = default;
    virtual bool HandlesEvent(std::type_index handler) const = 0;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Raised on release over the object that took the press.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Raised at the press on the object that would take a drag.
class DragCandidateHandler {
public:
    virtual ~DragCandidateHandler() = default;
    virtual void OnDragCandidate(PointerEventData& data) = 0;
};

class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Having this makes an object the drag target.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

// The selected object (an input field being edited) hears when it gains and loses selection.
class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
