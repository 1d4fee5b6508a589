#pragma once
// The icons every screen shares, drawn from flat shapes in one stroke style: bars a fixed share of
// the icon's side wide, with round ends. Each fills a square node (the smaller side of `box`, centred
// where the box is), named after the icon and marked as one figure, with pieces that take no presses.

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/ui/widget_kit.h"

namespace engine::ui::icons {

// A five-pointed star polygon of unit size.
std::shared_ptr<const Sprite> StarShape();

Object* Star(Object* parent, const kit::Box& box, Color color);
Object* Share(Object* parent, const kit::Box& box, Color color);
Object* Back(Object* parent, const kit::Box& box, Color color);
Object* Play(Object* parent, const kit::Box& box, Color color);
Object* Lock(Object* parent, const kit::Box& box, Color color);
Object* Close(Object* parent, const kit::Box& box, Color color);
Object* Pause(Object* parent, const kit::Box& box, Color color);
Object* Retry(Object* parent, const kit::Box& box, Color color);
// A speaker with its waves, and the same speaker crossed out.
Object* SoundOn(Object* parent, const kit::Box& box, Color color);
Object* SoundOff(Object* parent, const kit::Box& box, Color color);
// A quaver, for music.
Object* Music(Object* parent, const kit::Box& box, Color color);
// A bar `width` wide from `from` to `to` with round ends, in the parent's units around its centre.
Object* Stroke(Object* parent, glm::vec2 from, glm::vec2 to, float width, Color color);

}  // namespace engine::ui::icons
