#pragma once
// One reachable instance per class: the newest one wins, and a second live one is logged.

#include "engine/core/log.h"
#include "engine/core/single_instance.h"
#include "games/skyhoop/bus/neuron.h"

namespace skyhoop {

template <class T>
class Singleton : public engine::SingleInstance<T, Neuron> {
public:
    // None before the first instance and once the instance it names is destroyed.
    static T* i() { return Singleton::Instance(); }

    EventSet HandledEvents() const override { return Neuron::HandledBy<T>(); }

    void OnDestroy() override {
        this->ReleaseInstance();
        Neuron::OnDestroy();
    }

protected:
    Singleton() { this->ClaimInstance(kNewestWinsLogged); }

private:
    static constexpr engine::InstanceRule kNewestWinsLogged{
        engine::OnDuplicate::kTakeOver, "Singleton has to be unique !", engine::LogLevel::Error};
};

}  // namespace skyhoop
