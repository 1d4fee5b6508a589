#pragma once
// One reachable instance per class: the newest one wins, and a second live one is logged.

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "games/skyhoop/bus/neuron.h"

namespace skyhoop {

template <class T>
class Singleton : public Neuron {
public:
    // None before the first instance and once the instance it names is destroyed.
    static T* i() { return static_cast<T*>(instance_.get()); }

    EventSet HandledEvents() const override { return HandledBy<T>(); }

    void OnDestroy() override {
        if (instance_.get() == this) instance_.reset();
        Neuron::OnDestroy();
    }

protected:
    Singleton() {
        if (instance_ && instance_.get() != this) engine::Log::Error("Singleton has to be unique !");
        instance_ = this;
    }

private:
    static inline engine::Ref<Singleton> instance_;
};

}  // namespace skyhoop
