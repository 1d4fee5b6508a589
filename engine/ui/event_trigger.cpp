/*
 * Keeps one listener list per event type and answers which handler interfaces the trigger
 * currently serves. Adding, removing and testing all turn the type into an index and check its
 * range first, since an enum can carry a cast value that has no list. HandlesEvent rests on Has,
 * so the answer follows the listeners as they come and go.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/log.h"

namespace engine::ui {

int EventTrigger::AddListener(EventTriggerType type, Callback callback) {
    int i = static_cast<int>(type);
    // Count is refused as well: it is the size of the array, not a slot in it.
    if (i < 0 || i >= static_cast<int>(EventTriggerType::Count) || !callback) {
        Log::Warning("Event trigger: no such event type, or an empty callback; ignored");
        return 0;
    }
    return entries_[i].AddListener(std::move(callback));
}

void EventTrigger::RemoveListener(EventTriggerType type, int token) {
    int i = static_cast<int>(type);
    if (i >= 0 && i < static_cast<int>(EventTriggerType::Count)) entries_[i].RemoveListener(token);
}

void EventTrigger::Clear() {
    for (auto& e : entries_) e.RemoveAllListeners();
}

bool EventTrigger::Has(EventTriggerType type) const {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(EventTriggerType::Count) && entries_[i].ListenerCount() > 0;
}

// With only an EndDrag callback, asking for DragHandler still gives true, and OnDrag then invokes
// a list without listeners. An interface not named here gives false.
bool EventTrigger::HandlesEvent(std::type_index handler) const {
    using T = EventTriggerType;
    if (handler == typeid(PointerEnterHandler)) return Has(T::PointerEnter);
    if (handler == typeid(PointerExitHandler)) return Has(T::PointerExit);
    if (handler == typeid(PointerDownHandler)) return Has(T::PointerDown);
    if (handler == typeid(PointerUpHandler)) return Has(T::PointerUp);
    if (handler == typeid(PointerClickHandler)) return Has(T::PointerClick);
    if (handler == typeid(DragCandidateHandler)) return Has(T::DragCandidate);
    // Any drag entry makes this the drag target, so all three drag phases reach it.
    if (handler == typeid(BeginDragHandler) || handler == typeid(DragHandler) ||
        handler == typeid(EndDragHandler))
        return Has(T::BeginDrag) || Has(T::Drag) || Has(T::EndDrag);
    if (handler == typeid(DropHandler)) return Has(T::Drop);
    return false;
}

}  // namespace engine::ui
