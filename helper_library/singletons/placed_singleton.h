#pragma once
// A lighter single instance for a component placed in a scene: the first one created registers and
// sets up; a later copy is only warned about and lives on unregistered, without its OnSetUp.
// Main thread only.

#include "engine/core/log.h"
#include "engine/core/single_instance.h"

namespace helper {

inline constexpr engine::InstanceRule kWarnOfPlacedCopy{engine::OnDuplicate::kKeepCopy,
                                                        "Duplicate singleton!!!"};

template <class T>
class PlacedSingleton : public engine::SingleInstance<T> {
    using Slot = engine::SingleInstance<T>;

public:
    // The registered instance, else the first T of the loaded scenes (registered); none, after an
    // error, when there is no T.
    static T* GetInstance() {
        T* found = Slot::InstanceOrFound();
        if (!found) engine::Log::Error("Not found instance of object!!!");
        return found;
    }

    void OnCreate() final {
        if (this->ClaimInstance(kWarnOfPlacedCopy)) OnSetUp();
    }

protected:
    virtual void OnSetUp() {}
};

}  // namespace helper
