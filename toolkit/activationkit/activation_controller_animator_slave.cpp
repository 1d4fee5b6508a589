/*
 * Switches its object from two places: its own state changes and the end of the master's showing,
 * where Active() is read at that moment, so the latest applied state wins.
 */
#include "toolkit/activationkit/activation_controller_animator_slave.h"

#include "engine/core/object.h"

namespace ActivationKit {

// The base OnCreate is not called, so the first SetActive still runs even when it matches
// `active`.
void ActivationController_Animator_Slave::OnCreate() {
    if (ActivationControllerBase* m = master.get())
        masterListener_ = m->onActivationEnd.AddListener(
            *this, [this](ActivationControllerBase&) { object().SetActive(Active()); });
}

void ActivationController_Animator_Slave::OnDestroy() {
    if (ActivationControllerBase* m = master.get()) m->onActivationEnd.RemoveListener(masterListener_);
}

void ActivationController_Animator_Slave::OnActiveChange() {
    if (Active()) {
        object().SetActive(true);
        return;
    }
    const ActivationControllerBase* m = master.get();
    if (!(m && m->ActivationInProgress())) object().SetActive(false);
}

}  // namespace ActivationKit
