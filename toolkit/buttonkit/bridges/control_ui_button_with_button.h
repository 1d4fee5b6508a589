#pragma once
// Makes a UI button follow a Button, as if a pointer worked it: the Button's down enters and
// presses the UI button, its up releases it, its click clicks it (so the UI button shows its
// pressed state and raises its own click). Listens from creation to destruction.

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_event_data.h"
#include "toolkit/buttonkit/button/button.h"

namespace ButtonKit {

class ControlUIButtonWithButton : public engine::Component {
public:
    engine::Ref<Button> button;
    engine::Ref<engine::ui::Button> uiButton;

    void OnCreate() override;
    void OnDestroy() override;

private:
    // Made on first use and kept for every event after.
    engine::ui::PointerEventData& EventData();
    void OnDown();
    void OnUp();
    void OnClick();

    std::unique_ptr<engine::ui::PointerEventData> eventData_;
    engine::Ref<Button> listened_;
    int downToken_ = 0;
    int upToken_ = 0;
    int clickToken_ = 0;
};

}  // namespace ButtonKit
