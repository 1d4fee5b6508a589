/*
 * Keeps a stored index and applies it to the groups, either on request or by following an animated
 * float at creation, at start and in each late update. Each pass runs on copies of the groups,
 * since switching can call back into code that edits them.
 */
#include "toolkit/activationkit/activator.h"

#include <cmath>

namespace ActivationKit {

int Activator::ClampIndex(int index) const {
    const int last = static_cast<int>(activationGroups.size()) - 1;
    if (index < 0) return 0;
    if (index > last) return last;
    return index;
}

void Activator::SetSelectedIndex(int value) {
    // With three groups and index 1, a request for 7 clamps to 2, differs, and stores 7, hiding
    // all; with index 2 it is ignored.
    if (ClampIndex(value) == selectedIndex) return;
    selectedIndex = value;
    UpdateActivation(value);
}

void Activator::UpdateActivation(int index) {
    // Switching runs handlers that may edit the groups: the pass works on a copy.
    const std::vector<ActivationGroup> groups = activationGroups;
    const int count = static_cast<int>(groups.size());
    const ActivationGroup* selected = index >= 0 && index < count ? &groups[index] : nullptr;
    // Switching on comes first, so parts shared with a hidden group never go off in between.
    if (selected) selected->Activate(true, nullptr);
    for (int i = 0; i < count; ++i)
        if (i != selectedIndex) groups[i].Activate(false, selected);
}

// The stored index is unchanged, so a later pass can switch this group off again.
void Activator::ForceActive(int index) {
    if (index < 0 || index >= static_cast<int>(activationGroups.size())) return;
    const ActivationGroup group = activationGroups[index];
    group.Activate(true, nullptr);
}

void Activator::ForceReset() {
    const std::vector<ActivationGroup> groups = activationGroups;
    for (const ActivationGroup& group : groups) group.Activate(false, nullptr);
    UpdateActivation();
}

void Activator::OnCreate() {
    selectedIndex = ClampIndex(selectedIndex);
    if (!groupStatesBaked && !animateIndex) UpdateActivation();
    UpdateAnimatedActivation();
}

void Activator::OnStart() {
    UpdateAnimatedActivation();
}

void Activator::OnLateUpdate() {
    UpdateAnimatedActivation();
}

void Activator::UpdateAnimatedActivation() {
    // Floor differs from a plain cast below zero: -0.5 gives -1, not 0.
    if (animateIndex) SetSelectedIndex(static_cast<int>(std::floor(animatedIndex)));
}

}  // namespace ActivationKit
