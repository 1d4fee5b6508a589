#pragma once
// A layout pass over a subtree: sizes are gathered children first and applied parents first,
// horizontally and then vertically (a text's height depends on its width), then the transforms of
// the rectangles it changed are written. The UI runs it on every canvas before input, and again
// before drawing when something changed (see UiSystem::UpdateLayout).

namespace engine::ui {

class RectTransform;

// Also for code that reads sizes right after changing content, before the next frame.
void RebuildLayout(RectTransform& root);

}  // namespace engine::ui
