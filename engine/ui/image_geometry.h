#pragma once
// Where an image draws inside its rectangle: aspect fitting and partial fills.

#include "engine/render/draw2d.h"
#include "engine/render/rect.h"

namespace engine::ui {

// The largest rectangle of the given aspect (width / height) inside `rect`, placed by `pivot`
// (fractions of the spare room). A non-positive aspect gives `rect`.
engine::Rect FitAspect(const engine::Rect& rect, float aspect, glm::vec2 pivot = {0.5f, 0.5f});

// A fill with the amount clamped to 0..1 and the origin kept to the method's range (horizontal and
// vertical 0..1, radial 0..3); an origin outside it is logged and read as 0.
Fill MakeFill(FillMethod method, float amount, int origin, bool clockwise);

// The part of `rect` that a horizontal or vertical fill shows; radial and no fill show all of it.
engine::Rect FilledRegion(const engine::Rect& rect, const Fill& fill);

}  // namespace engine::ui
