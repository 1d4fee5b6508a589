/*
 * The class inherits the pointer handler interfaces at compile time, and HandlesEvent narrows them
 * at run time to those with listeners. An event that arrives goes through its override to Raise,
 * which invokes the list of that type.
 */
#pragma once
// Callbacks bound to pointer events of its object, added at run time. It takes only the events it
// has callbacks for, so a trigger with a press callback does not capture the drags of a scroll view.

#include <array>
#include <functional>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

// The values index entries_, so they must run from 0 without gaps, and Count must stay last: it
// sizes the array and bounds the range checks. A new type also needs an override that raises it
// and a line in HandlesEvent.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    DragCandidate,
    BeginDrag,
    Drag,
    EndDrag,
    Drop,
    Count
};

class EventTrigger : public Component,
                     public OptionalHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragCandidateHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    using Callback = std::function<void(PointerEventData&)>;

    // Returns a token for RemoveListener.
    int AddListener(EventTriggerType type, Callback callback);
    // The token goes with the type it was given for, since each type has its own list.
    void RemoveListener(EventTriggerType type, int token);
    // Empties the lists of all types, after which HandlesEvent has nothing left to say yes to.
    void Clear();
    bool Has(EventTriggerType type) const;

    bool HandlesEvent(std::type_index handler) const override;

    void OnPointerEnter(PointerEventData& d) override { Raise(EventTriggerType::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Raise(EventTriggerType::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Raise(EventTriggerType::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Raise(EventTriggerType::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Raise(EventTriggerType::PointerClick, d); }
    void OnDragCandidate(PointerEventData& d) override { Raise(EventTriggerType::DragCandidate, d); }
    void OnBeginDrag(PointerEventData& d) override { Raise(EventTriggerType::BeginDrag, d); }
    void OnDrag(PointerEventData& d) override { Raise(EventTriggerType::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Raise(EventTriggerType::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Raise(EventTriggerType::Drop, d); }

private:
    // Indexes without a range check, which holds because the overrides above pass named
    // enumerators. The data goes by reference, so what one callback changes in it the next one
    // sees.
    void Raise(EventTriggerType type, PointerEventData& data) {
        entries_[static_cast<int>(type)].Invoke(data);
    }

    // One list per event type, at the index of its enumerator.
    std::array<Event<PointerEventData&>, static_cast<int>(EventTriggerType::Count)> entries_;
};

}  // namespace engine::ui
