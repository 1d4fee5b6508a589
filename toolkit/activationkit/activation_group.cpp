/*
 * Applies one on/off value to a group's lists and the opposite value to its inverse lists,
 * optionally sparing what another group needs. Both groups are copied before the first switch, and
 * a missing selected group becomes an empty one.
 */
#include "toolkit/activationkit/activation_group.h"

#include <algorithm>

namespace ActivationKit {
namespace {

// Compares addresses; a null item is never found, even if the list has empty references.
template <class T, class U>
bool Lists(const std::vector<engine::Ref<T>>& list, const U* item) {
    return item && std::ranges::any_of(list, [item](const engine::Ref<T>& r) { return r.get() == item; });
}

}  // namespace

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) const {
    // Switching may run handlers that edit the lists: work on a copy of both groups.
    const ActivationGroup own = *this;
    const ActivationGroup chosen = selected ? *selected : ActivationGroup{};
    // Sparing matters only when switching off: an object listed by both groups stays as it is
    // while the rest of this group goes off.
    const bool keepShared = !activate && selected;

    for (const auto& ref : own.activationControllers)
        if (ActivationControllerBase* c = ref.get(); c && !(keepShared && chosen.Contains(c))) c->SetActive(activate);
    for (const auto& ref : own.components)
        if (engine::Component* c = ref.get(); c && !(keepShared && chosen.Contains(c))) c->SetEnabled(activate);
    for (const auto& ref : own.objects)
        if (engine::Object* o = ref.get(); o && !(keepShared && chosen.Contains(o))) o->SetActive(activate);

    const bool inverse = !activate;
    // The inverse lists are switched off when `activate` is true, so here sparing applies to that
    // case; with `activate` false they are all switched on.
    const bool keepSharedInverse = selected && !inverse;
    for (const auto& ref : own.componentsToDeactivate)
        if (engine::Component* c = ref.get(); c && !(keepSharedInverse && chosen.Contains(c))) c->SetEnabled(inverse);
    for (const auto& ref : own.objectsToDeactivate)
        if (engine::Object* o = ref.get(); o && !(keepSharedInverse && chosen.Contains(o))) o->SetActive(inverse);
}

// The argument's static type picks the list: a controller pointer is looked up only among the
// controllers, although a controller is also a component.
bool ActivationGroup::Contains(const ActivationControllerBase* tested) const {
    return Lists(activationControllers, tested);
}

bool ActivationGroup::Contains(const engine::Component* tested) const {
    return Lists(components, tested);
}

bool ActivationGroup::Contains(const engine::Object* tested) const {
    return Lists(objects, tested);
}

}  // namespace ActivationKit
