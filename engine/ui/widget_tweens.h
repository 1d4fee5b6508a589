#pragma once
// Tweens of UI widgets: the anchored y of a rectangle, a group's alpha, a graphic's alpha. Each targets
// the widget it moves (kill by its address) and dies with it.

#include "engine/tween/tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace swishbolt {

engine::Tween MoveAnchoredY(engine::ui::RectTransform& rect, float y, float seconds);
engine::Tween FadeGroup(engine::ui::CanvasGroup& group, float alpha, float seconds);
engine::Tween FadeGraphic(engine::ui::Graphic& graphic, float alpha, float seconds);
// Puts the rectangle at y now.
void SetAnchoredY(engine::ui::RectTransform& rect, float y);

}  // namespace swishbolt
