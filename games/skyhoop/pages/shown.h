#pragma once
// Shows or hides the object a widget sits on; a missing widget is skipped.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace skyhoop {

inline void Shown(engine::Component* widget, bool on) {
    if (widget) widget->object().SetActive(on);
}

}  // namespace skyhoop
