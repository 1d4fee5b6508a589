#pragma once
// A pool of ready-made copies of one pooled type T, kept as inactive children of the pool's object.
//
//   take:   CreatePoolInstance() pops the copy returned last (or makes one more when none waits) and
//           hands it out active, still a child of the pool: the caller moves it where it needs it.
//   return: the copy's own DestroyPoolInstance(), or the pool's; a copy already in the pool, or not
//           destroyable, is left alone, and no copy waits twice.
//
// The model (set by the scene, usually a child of the pool) is switched off and marked as returned
// when the pool is created, so it is never handed out; every copy is a build of its template that
// takes its current name, tag, layer and local placement. At creation the pool makes `size` copies
// and returns them at once; it grows by one (logged) whenever it is asked while empty, and never
// shrinks. A subclass may do its own set-up in OnCreate before calling the pool's.

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/resources/templates.h"
#include "toolkit/poolkit/pool_base.h"
#include "toolkit/poolkit/pool_instance.h"

namespace PoolKit {

template <class T>
class Pool : public PoolBase {
    static_assert(std::is_base_of_v<PoolInstance, T>, "a pool holds PoolInstance types");

public:
    engine::Ref<T> model;
    int size = 0;  // copies made: the scene's value at creation, then one more per growth

    T* CreatePoolInstance();
    void DestroyPoolInstance(PoolInstance& instance) override;
    void CreatePool();
    // A new copy of the model under the pool, linked to it; none (logged) without a model to copy.
    T* InstantiatePoolInstance();
    // Copies waiting to be handed out.
    int WaitingCount() const { return static_cast<int>(destroyed.size()); }

    void OnCreate() override;

private:
    std::string Describe(const T& instance) const {
        return instance.object().Name() + " (" + instance.TypeName() + ")";
    }

    std::vector<engine::Ref<T>> destroyed;  // last in, first out
};

template <class T>
void Pool<T>::OnCreate() {
    T* m = model.get();
    if (!m) {
        engine::Log::Error("Pool " + object().Path() + " has no model");
        return;
    }
    m->SetCanDestroy(false);
    m->object().SetActive(false);
    m->SetPoolInstanceIsDestroyed(true);
    CreatePool();
}

template <class T>
void Pool<T>::CreatePool() {
    for (int i = 0; i < size; ++i) {
        T* copy = InstantiatePoolInstance();
        if (!copy) return;
        DestroyPoolInstance(*copy);
    }
}

template <class T>
T* Pool<T>::InstantiatePoolInstance() {
    const T* m = model.get();
    if (!m) {
        engine::Log::Error("Pool " + object().Path() + " has no model to copy");
        return nullptr;
    }
    engine::Object* copy = engine::Instantiate(m->object(), &object());
    if (!copy) return nullptr;  // refused, and logged, by Instantiate
    T* instance = copy->GetComponent<T>();
    if (!instance) {
        engine::Log::Error("Pool " + object().Path() + ": the copy of " + m->object().Name() + " has no " +
                           m->TypeName());
        engine::Destroy(copy);
        return nullptr;
    }
    instance->Initialize(this);
    return instance;
}

template <class T>
T* Pool<T>::CreatePoolInstance() {
    T* instance = nullptr;
    while (!instance && !destroyed.empty()) {
        instance = destroyed.back().get();  // a copy destroyed while it waited is gone
        destroyed.pop_back();
    }
    if (instance) {
        SetWaiting(*instance, false);
        if (!instance->PoolInstanceIsDestroyed()) engine::Log::Error("Pop an active object : " + Describe(*instance));
    } else {
        instance = InstantiatePoolInstance();
        if (!instance) return nullptr;
        ++size;
        engine::Log::Info("Pool " + object().Path() + " grew to " + std::to_string(size) + " copies");
    }
    const engine::Ref<T> handedOut(instance);
    instance->SetPoolInstanceIsDestroyed(false);
    instance->object().SetActive(true);
    return handedOut.get();
}

template <class T>
void Pool<T>::DestroyPoolInstance(PoolInstance& instance) {
    if (!instance.CanDestroy()) return;
    T* typed = dynamic_cast<T*>(&instance);
    if (!typed) {
        engine::Log::Error("Pool " + object().Path() + " cannot take back " + instance.TypeName());
        return;
    }
    const engine::Ref<T> alive(typed);
    PoolBase::DestroyPoolInstance(instance);
    if (!alive || IsWaiting(*typed)) return;
    SetWaiting(*typed, true);
    destroyed.push_back(alive);
}

}  // namespace PoolKit
