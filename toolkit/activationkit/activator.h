#pragma once
// Shows exactly one of several activation groups, chosen by an index, and hides the others; what
// both the shown group and a hidden one list stays on. Typical use: 0 the cover, 1 play, 2 game
// over; or 0 hides and 1 shows a pop-up.
//
//   SelectedIndex = v:  v clamped into the list is compared with the stored index; equal, nothing
//                       happens; otherwise v itself is stored and applied, so a value out of range
//                       shows no group (and -1 while the index is 0 is ignored)
//   apply i:            group i (when in the list) is switched on, then every other group is
//                       switched off with group i spared
//   animateIndex:       after every frame the index follows the floor of animatedIndex
//
// At creation the stored index is clamped into the list. A scene that does not build its groups in
// the states of the selected index (groupStatesBaked false, the default) has the index applied at
// creation, so the selected group shows from the first frame.

#include <vector>

#include "toolkit/activationkit/activation_group.h"

namespace ActivationKit {

class Activator : public engine::Component {
public:
    int selectedIndex = 0;
    bool animateIndex = false;
    float animatedIndex = 0;
    std::vector<ActivationGroup> activationGroups;
    // The scene built every group in the state the selected index gives it.
    bool groupStatesBaked = false;

    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int value);
    void UpdateActivation() { UpdateActivation(selectedIndex); }
    void UpdateActivation(int index);
    // Switches that group on alone: no other group is touched.
    void ForceActive(int index);
    // Switches every group off, then applies the index.
    void ForceReset();
    void ForceUpdate() { UpdateAnimatedActivation(); }
    int ClampIndex(int index) const;

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    void UpdateAnimatedActivation();
};

}  // namespace ActivationKit
