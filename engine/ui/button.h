#pragma once
// A widget that raises Clicked when a press on it is released over it (a press that slides off,
// or turns into a drag, does not click), while it is interactable.

#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine::ui {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<>& Clicked() { return clicked_; }
    // Clicks as a tap would: nothing when inactive or not interactable. Returns whether it clicked.
    bool Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    Event<> clicked_;
};

}  // namespace engine::ui
