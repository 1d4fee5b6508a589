/*
 * Carries a request from SetActive through an optional delay to DoRuntimeActive or
 * DoRuntimeDeactive, which change the state and tell the variant and then the listeners. The way
 * back is the variant's call to one of the Notify methods.
 */
#include "toolkit/activationkit/activation_controller_base.h"

#include "toolkit/activationkit/activation_controller_hub.h"

namespace ActivationKit {
namespace {

const std::string kDoRuntimeActive = "DoRuntimeActive";
const std::string kDoRuntimeDeactive = "DoRuntimeDeactive";

}  // namespace

ActivationControllerBase::ActivationControllerBase() {
    // Delayed requests are made by name, so these names must be the ones passed to Request.
    RegisterMethod(kDoRuntimeActive, [this] { DoRuntimeActive(); });
    RegisterMethod(kDoRuntimeDeactive, [this] { DoRuntimeDeactive(); });
}

void ActivationControllerBase::OnCreate() {
    OnSetUp();
    SetActive(active);
}

void ActivationControllerBase::SetActive(bool value) {
    // The comparison is with the applied state, not a pending one. While hidden with activeDelay
    // 2, a show followed by a hide one second later still shows, and a repeated show restarts the
    // two seconds.
    if (!firstActive && value == active) return;
    firstActive = false;
    if (value)
        RuntimeActive();
    else
        RuntimeDeactive();
}

void ActivationControllerBase::SetActivationControllerHub(ActivationControllerHub* hub) {
    activationControllerHub = hub;
}

void ActivationControllerBase::RuntimeActive() {
    Request(kDoRuntimeActive, activeDelay, &ActivationControllerBase::DoRuntimeActive);
}

void ActivationControllerBase::RuntimeDeactive() {
    Request(kDoRuntimeDeactive, deactiveDelay, &ActivationControllerBase::DoRuntimeDeactive);
}

void ActivationControllerBase::Request(const std::string& call, float delay, void (ActivationControllerBase::*apply)()) {
    CancelInvoke(call);
    if (delay <= 0)
        (this->*apply)();
    else
        Invoke(call, delay);
}

void ActivationControllerBase::DoRuntimeActive() {
    activationInProgress = true;
    // The state is set before the hook because variants read Active() inside it.
    active = true;
    OnActiveChange();
    onActiveChange.Invoke(*this);
}

void ActivationControllerBase::DoRuntimeDeactive() {
    active = false;
    OnActiveChange();
    onActiveChange.Invoke(*this);
}

void ActivationControllerBase::NotifyRuntimeActivationEnd() {
    activationInProgress = false;
    OnActivationEnd();
    onActivationEnd.Invoke(*this);
}

void ActivationControllerBase::NotifyRuntimeDeactivationEnd() {
    // For the last child, the hub's own end and its events run before this controller's
    // OnDeactivationEnd.
    if (ActivationControllerHub* hub = activationControllerHub.get()) hub->NotifyRuntimeChildDeactivationEnd();
    OnDeactivationEnd();
    onDeactivationEnd.Invoke(*this);
}

}  // namespace ActivationKit
