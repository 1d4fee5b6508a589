#pragma once
// A placeholder that scenes carry with the UI rectangle it names; it changes nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace helper {

class UIRectPositionByDevice : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> target;
};

}  // namespace helper
