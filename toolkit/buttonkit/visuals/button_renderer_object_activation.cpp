/*
 * Switches two lists of objects against each other, one list off in full before the other goes on.
 * An object in both lists is therefore switched off and on again by each call.
 */
#include "toolkit/buttonkit/visuals/button_renderer_object_activation.h"

namespace ButtonKit {
namespace {

void SetAllActive(const std::vector<engine::Ref<engine::Object>>& objects, bool active) {
    for (const engine::Ref<engine::Object>& o : objects)
        if (o) o->SetActive(active);
}

}  // namespace

void ButtonRenderer_ObjectActivation::SetUp() {
    SetAllActive(activateOnDown, false);
    SetAllActive(activateOnUp, true);
}

void ButtonRenderer_ObjectActivation::SetDown() {
    SetAllActive(activateOnUp, false);
    SetAllActive(activateOnDown, true);
}

}  // namespace ButtonKit
