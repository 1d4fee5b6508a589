#pragma once
// Follows a master's timing: shown, its object is switched on at once; hidden, it is switched off at
// once unless the master is still showing, in which case it waits for the master's showing to end
// and then takes its own state. It makes no request of its own at creation.

#include "engine/core/ref.h"
#include "toolkit/activationkit/activation_controller_base.h"

namespace ActivationKit {

class ActivationController_Animator_Slave : public ActivationControllerBase {
public:
    engine::Ref<ActivationControllerBase> master;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    void OnActiveChange() override;

private:
    int masterListener_ = 0;
};

}  // namespace ActivationKit
