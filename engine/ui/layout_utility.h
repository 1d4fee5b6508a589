#pragma once
// The sizes an object asks of layout, from its enabled layout sources (see layout_source.h).
// Axis 0 is horizontal, 1 vertical. Without sources: 0, and no flexibility.

namespace engine {
class Object;
}

namespace engine::ui {

float GetMinSize(const Object& object, int axis);
// Never below the minimum.
float GetPreferredSize(const Object& object, int axis);
float GetFlexibleSize(const Object& object, int axis);

}  // namespace engine::ui
