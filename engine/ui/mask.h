#pragma once
// Clips everything below this object to its rectangle (on screen, the rectangle's bounding box),
// for drawing and for pointer hits. The object's own graphic is drawn unless it is hidden.

#include "engine/core/component.h"

namespace engine::ui {

class Mask final : public Component {
public:
    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    void OnCreate() override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine::ui
