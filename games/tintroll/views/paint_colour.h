#pragma once
// What a painted material shows at a depth: its "_Color", or for the worm's two-colour paint the
// blend of "_Color2" (head) into "_Color1" (tail) between "_FogStart" and "_FogEnd" along world z.
// Renderers take it as their colour override, since the lit shader reads one colour.

#include "engine/core/color.h"

namespace engine {
class Material;
}

namespace tintroll {

engine::Color PaintColourAt(const engine::Material& m, float z);

}  // namespace tintroll
