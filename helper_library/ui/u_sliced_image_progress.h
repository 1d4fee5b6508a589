#pragma once
// A progress bar whose rectangle's width shows the fill: fullWidth at 1. Values outside 0 to 1 are
// taken as they are.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace helper {

class USlicedImageProgress : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> progressTransform;
    float fullWidth = 500;

    float FillAmount() const;
    void SetFillAmount(float value);
};

}  // namespace helper
