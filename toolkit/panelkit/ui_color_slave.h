#pragma once
// Makes the UI graphic of its object take the colour of another one after every frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace PanelKit {

class UiColorSlave : public engine::Component {
public:
    engine::Ref<engine::ui::Graphic> master;

    void OnCreate() override;
    void OnLateUpdate() override { UpdateLink(); }
    // Nothing while either graphic is missing.
    void UpdateLink();

    engine::ui::Graphic* Slave() const { return slave_.get(); }

private:
    engine::Ref<engine::ui::Graphic> slave_;
};

}  // namespace PanelKit
