#pragma once
// Drives a list of child controllers: it adopts them at set-up, passes its applied state on to each
// (in list order), and its hiding finishes once every child told to hide has finished hiding, so
// nested hubs chain. With controlObjectActivation it also switches its own object on when shown and
// off when its hiding has finished. Missing children are skipped; a hub with none never finishes
// hiding.

#include <vector>

#include "engine/core/ref.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit {

class ActivationControllerHub : public ActivationControllerBase {
public:
    bool controlObjectActivation = true;
    std::vector<engine::Ref<ActivationControllerBase>> controllers;

    int ActivatedChildrenCount() const { return activatedChildrenCount; }
    // One child has finished hiding.
    void NotifyRuntimeChildDeactivationEnd();

protected:
    void OnSetUp() override;
    void OnActiveChange() override;
    void OnDeactivationEnd() override;

private:
    int activatedChildrenCount = 0;  // children whose hiding has not finished
};

}  // namespace ActivationKit
