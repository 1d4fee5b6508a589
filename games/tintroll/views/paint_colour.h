#pragma once
// Putting a painted material on a renderer. A one-colour paint goes on as the renderer's material.
// The worm's two-colour paint ("_Color1" at the tail, "_Color2" at the head) is a blend along world
// z between "_FogStart" and "_FogEnd": the renderer takes the blend at its own depth as its colour
// and keeps its material, since the lit shader would read those depths as distance fog.

#include <memory>

#include "engine/core/color.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace tintroll {

engine::Color PaintColourAt(const engine::Material& m, float z);
void PutPaint(engine::Renderer& renderer, const std::shared_ptr<engine::Material>& paint);

}  // namespace tintroll
