/*
 * Makes sure a mask's object has a rectangle to clip to.
 */
#include "engine/ui/mask.h"

#include "engine/ui/rect_transform.h"

namespace engine::ui {

void Mask::OnCreate() {
    RequireRect(object());
}

}  // namespace engine::ui
