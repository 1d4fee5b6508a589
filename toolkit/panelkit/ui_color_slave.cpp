/*
 * Copies colour one way, from master to slave, so each update overwrites a colour set directly on
 * the slave.
 */
#include "toolkit/panelkit/ui_color_slave.h"

#include "engine/core/object.h"

namespace PanelKit {

void UiColorSlave::OnCreate() {
    slave_ = object().GetComponent<engine::ui::Graphic>();
}

void UiColorSlave::UpdateLink() {
    engine::ui::Graphic* from = master.get();
    engine::ui::Graphic* to = slave_.get();
    if (from && to) to->SetColor(from->GetColor());
}

}  // namespace PanelKit
