/*
 * Answers what size an object wants on an axis by combining its enabled layout sources. The three
 * public functions differ in the getter they hand to LayoutProperty, and the preferred size is
 * also raised to the minimum.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <climits>

#include "engine/core/object.h"
#include "engine/ui/layout_source.h"

namespace engine::ui {
namespace {

// Finds the winning value in one sweep, independent of component order. With 40 and 60 at priority
// 0 the result is 60; adding 50 at priority 1 makes it 50.
template <class Getter>
float LayoutProperty(const Object& object, Getter get) {
    float value = 0;
    int priority = INT_MIN;
    for (auto& c : object.Components()) {
        auto* source = ComponentCast<LayoutSource>(static_cast<const Component*>(c.get()));
        if (!source || !c->Enabled()) continue;
        int p = source->LayoutPriority();
        if (p < priority) continue;
        float v = get(*source);
        // Skipped before the priority is taken over, so a high-priority source without an opinion
        // does not hide lower ones.
        if (v < 0) continue;
        if (p > priority) {
            value = v;
            priority = p;
        } else {
            value = std::max(value, v);
        }
    }
    return value;
}

}  // namespace

float GetMinSize(const Object& object, int axis) {
    return LayoutProperty(object,
                          [axis](const LayoutSource& s) { return axis == 0 ? s.MinWidth() : s.MinHeight(); });
}

float GetPreferredSize(const Object& object, int axis) {
    float preferred = LayoutProperty(object, [axis](const LayoutSource& s) {
        return axis == 0 ? s.PreferredWidth() : s.PreferredHeight();
    });
    return std::max(GetMinSize(object, axis), preferred);
}

float GetFlexibleSize(const Object& object, int axis) {
    return LayoutProperty(
        object, [axis](const LayoutSource& s) { return axis == 0 ? s.FlexibleWidth() : s.FlexibleHeight(); });
}

}  // namespace engine::ui
