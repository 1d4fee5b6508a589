#pragma once
// Objects handed out from a pool of idle instances and returned to it instead of being destroyed.
// The component's enabled flag is its in-use flag. Enable and Disable each run a full cycle, so
// OnEnabled and OnDisabled always alternate.

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/resources/templates.h"
#include "games/skyhoop/bus/neuron.h"

namespace skyhoop {

// T names its template: static constexpr const char* kTemplate = "StaticHoop".
template <class T>
class Recyclable : public Neuron {
public:
    // An idle instance, or a new copy of the template when none is idle. Throws std::runtime_error
    // when the template is missing or builds no T.
    static T* Get() {
        T* item = nullptr;
        for (const engine::Ref<Recyclable>& idle : pool_)
            if (idle) {
                item = static_cast<T*>(idle.get());
                break;
            }
        if (!item) item = Build();
        item->Disable();
        item->Enable();
        return item;
    }

    void Enable() {
        if (Enabled()) Disable();
        Forget(this);
        SetEnabled(true);
        OnEnabled();
    }
    void Disable() {
        if (!Enabled()) Enable();
        if (!InPool(this)) pool_.push_back(this);
        SetEnabled(false);
        OnDisabled();
    }

    virtual void OnEnabled() {}
    virtual void OnDisabled() {}

    static bool InPool(const Recyclable* item) {
        return std::any_of(pool_.begin(), pool_.end(), [item](const auto& r) { return r.get() == item; });
    }
    static int PoolCount() {
        return static_cast<int>(
            std::count_if(pool_.begin(), pool_.end(), [](const auto& r) { return bool(r); }));
    }
    // The back action empties the pool with the scene its instances die with.
    static void ClearPool() { pool_.clear(); }

    EventSet HandledEvents() const override { return HandledBy<T>(); }

    void OnDestroy() override {
        Forget(this);
        Neuron::OnDestroy();
    }

private:
    static T* Build() {
        const engine::Template* t = engine::Templates::Find(T::kTemplate);
        if (!t) throw std::runtime_error(std::string("No object template named ") + T::kTemplate);
        engine::Object* copy = engine::Instantiate(*t);
        T* item = copy ? copy->GetComponent<T>() : nullptr;
        if (!item) {
            if (copy) engine::Destroy(copy);
            throw std::runtime_error(std::string("The template ") + T::kTemplate +
                                     " builds no pooled component");
        }
        return item;
    }
    static void Forget(const Recyclable* item) {
        std::erase_if(pool_, [item](const auto& r) { return !r || r.get() == item; });
    }

    static inline std::vector<engine::Ref<Recyclable>> pool_;
};

}  // namespace skyhoop
