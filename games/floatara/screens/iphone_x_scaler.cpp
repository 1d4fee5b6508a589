/*
 * Compares the screen's aspect with a reference and, on narrower screens, lowers one named child
 * and sets one uniform scale on the direct children.
 */
#include "games/floatara/screens/iphone_x_scaler.h"

#include "engine/core/object.h"
#include "engine/render/screen.h"

namespace floatara {

void IphoneXScaler::scaleScreen() {
    engine::Transform* container = transform().Find("TopContainer");
    // Set before the early return, so wide screens get the reference too.
    top = container ? &container->object() : nullptr;
    float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (aspect >= kReferenceAspect) return;
    if (container) container->Translate({0, -kTopDrop, 0}, engine::Space::Self);
    // A 1125 by 2436 screen has aspect 0.462, which gives a scale of about 0.82.
    scale = aspect / kReferenceAspect;
    for (auto& child : object().Children()) child->transform().SetLocalScale(glm::vec3(scale));
}

}  // namespace floatara
