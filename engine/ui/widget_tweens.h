#pragma once
// Tweens of UI widgets: the anchored y of a rectangle, a group's alpha, a graphic's alpha. Each targets
// the widget it moves (kill by its address) and dies with it.

#include "engine/tween/tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class RectTransform;

Tween MoveAnchoredY(RectTransform& rect, float y, float seconds);
Tween FadeGroup(CanvasGroup& group, float alpha, float seconds);
Tween FadeGraphic(Graphic& graphic, float alpha, float seconds);
// Puts the rectangle at y now.
void SetAnchoredY(RectTransform& rect, float y);

}  // namespace engine::ui
