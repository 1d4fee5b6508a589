#pragma once
// Marks a screen puts on its own objects for the layout check (`arcade --dump-ui`), which reports
// every widget a player reads or touches and fails where one hides or cuts another.
//
//   icon->AddComponent<ui::Figure>();           // the subtree is one picture that must stay in view
//   dim->AddComponent<ui::DeliberateOverlay>();  // the subtree lies over what is drawn before it
//
// A figure on an object without a rect transform is a world figure: what its renderers draw, as the
// camera that sees it puts it on the screen (a maze, a balloon).

#include "engine/core/component.h"

namespace engine::ui {

class Figure final : public Component {};

// A dim behind a dialog, a badge on a button: it may cover what lies beneath it, which the check then
// does not count as hidden. What lies inside it is still checked against itself.
class DeliberateOverlay final : public Component {};

}  // namespace engine::ui
