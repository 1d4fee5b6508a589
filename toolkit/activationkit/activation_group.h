#pragma once
// Parts of a scene switched together: controllers through Active, components enabled, objects
// switched on, and two inverse lists given the opposite state. Missing entries are skipped.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit {

struct ActivationGroup {
    std::vector<engine::Ref<ActivationControllerBase>> activationControllers;
    std::vector<engine::Ref<engine::Object>> objects;
    std::vector<engine::Ref<engine::Component>> components;
    std::vector<engine::Ref<engine::Object>> objectsToDeactivate;
    std::vector<engine::Ref<engine::Component>> componentsToDeactivate;

    // Switches every list to `activate` (the inverse lists to the opposite). Switching off, what the
    // selected group also lists is left on; so is an inverse entry the selected group lists.
    void Activate(bool activate, const ActivationGroup* selectedActivationGroup) const;

    // By identity, in the controllers, components or objects list (never the inverse lists).
    bool Contains(const ActivationControllerBase* testedActivationController) const;
    bool Contains(const engine::Component* testedComponent) const;
    bool Contains(const engine::Object* testedObject) const;
};

}  // namespace ActivationKit
