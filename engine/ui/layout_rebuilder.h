#pragma once
// A layout pass over a subtree: sizes are gathered children first and applied parents first,
// horizontally and then vertically (a text's height depends on its width), then every transform
// of the subtree is written. The UI runs it on every canvas before input and before drawing.

namespace engine::ui {

class RectTransform;

// Also for code that reads sizes right after changing content, before the next frame.
void RebuildLayout(RectTransform& root);

}  // namespace engine::ui
