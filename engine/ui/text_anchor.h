#pragma once
// The UI names the same anchors as world text.

#include "engine/render/text_anchor.h"

namespace engine::ui {

using engine::AnchorFractions;
using engine::TextAnchor;

}  // namespace engine::ui
