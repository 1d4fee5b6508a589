#pragma once
// The launcher's icons, drawn from shapes in one stroke style: star, share, back, play, lock, close.
// Each fills a square node of the given box.

#include "engine/core/color.h"
#include "launcher/services/views/ui_kit.h"

namespace launcher::glyphs {

// A five-pointed star polygon of unit size.
std::shared_ptr<const engine::Sprite> StarShape();

engine::Object* Star(engine::Object* parent, const kit::Box& box, engine::Color color);
engine::Object* Share(engine::Object* parent, const kit::Box& box, engine::Color color);
engine::Object* Back(engine::Object* parent, const kit::Box& box, engine::Color color);
engine::Object* Play(engine::Object* parent, const kit::Box& box, engine::Color color);
engine::Object* Lock(engine::Object* parent, const kit::Box& box, engine::Color color);
engine::Object* Cross(engine::Object* parent, const kit::Box& box, engine::Color color);
// A bar of the stroke width from `from` to `to`, in the parent's units around its centre.
engine::Object* Stroke(engine::Object* parent, glm::vec2 from, glm::vec2 to, float width,
                       engine::Color color);

}  // namespace launcher::glyphs
