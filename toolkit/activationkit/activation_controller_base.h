#pragma once
// Shows or hides a piece of the scene through its Active property, with an optional delay, and
// reports when the showing or hiding has finished. Variants decide what showing and hiding do.
//
//   write Active(v):  nothing when v is the applied state, except for the first request (the one
//                     made at creation from the scene's `active`), which always runs
//   show request:     cancels a pending show, then applies now (activeDelay <= 0) or after
//                     activeDelay seconds of game time; a pending hide is left to run
//   hide request:     the same with deactiveDelay, cancelling only a pending hide
//   apply:            the applied state changes, OnActiveChange runs, onActiveChange is raised
//                     (a show also sets ActivationInProgress until the variant reports its end)
//   hiding finished:  the adopting hub counts the child down first, then OnDeactivationEnd and
//                     onDeactivationEnd
//
// Handlers may write Active of any controller; the events run over a copy of their handlers.

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace ActivationKit {

class ActivationControllerHub;

class ActivationControllerBase : public engine::Component {
public:
    ActivationControllerBase();

    engine::Event<ActivationControllerBase&> onActiveChange;
    engine::Event<ActivationControllerBase&> onDeactivationEnd;
    engine::Event<ActivationControllerBase&> onActivationEnd;

    // The applied state; the scene's value is applied at creation.
    bool active = false;
    float activeDelay = 0;    // seconds before a show request is applied
    float deactiveDelay = 0;  // seconds before a hide request is applied

    bool Active() const { return active; }
    void SetActive(bool value);
    bool ActivationInProgress() const { return activationInProgress; }
    void SetActivationControllerHub(ActivationControllerHub* hub);

    // The variant says the showing has finished.
    void NotifyRuntimeActivationEnd();
    // The variant says the hiding has finished.
    void NotifyRuntimeDeactivationEnd();

    void OnCreate() override;

protected:
    virtual void OnActiveChange() = 0;
    virtual void OnActivationEnd() {}
    virtual void OnDeactivationEnd() {}
    // Runs first at creation.
    virtual void OnSetUp() {}

private:
    void RuntimeActive();
    void RuntimeDeactive();
    // Cancels a pending call of that name, then applies now or after the delay.
    void Request(const std::string& call, float delay, void (ActivationControllerBase::*apply)());
    void DoRuntimeActive();
    void DoRuntimeDeactive();

    bool activationInProgress = false;
    bool firstActive = true;
    engine::Ref<ActivationControllerHub> activationControllerHub;
};

}  // namespace ActivationKit
