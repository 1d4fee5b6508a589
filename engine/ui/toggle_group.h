#pragma once
// At most one toggle of the group is on; unless switching off is allowed, exactly one (the first
// registered is turned on when none is, at the group's first frame).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
public:
    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    // Toggles join and leave through Toggle::SetGroup.
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Turns the others off.
    void NotifyToggleOn(Toggle* toggle, bool notify = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff(bool notify = true);
    // One on when switching off is not allowed; never more than one.
    void EnsureValidState();

    void OnStart() override { EnsureValidState(); }

private:
    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
