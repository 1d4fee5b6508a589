/*
 * Puts the material of the current look on the renderer, if one is set.
 */
#include "toolkit/buttonkit/visuals/button_renderer_material.h"

namespace ButtonKit {

void ButtonRenderer_Material::SetUp() {
    if (buttonRenderer) buttonRenderer->SetMaterial(up);
}

void ButtonRenderer_Material::SetDown() {
    if (buttonRenderer) buttonRenderer->SetMaterial(down);
}

}  // namespace ButtonKit
