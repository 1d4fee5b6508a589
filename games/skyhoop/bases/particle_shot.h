#pragma once
// A pooled one-shot effect: it plays when its object is activated and returns to its pool once its
// particles have played out.

#include "engine/core/object.h"
#include "engine/render/particles/particle_system.h"
#include "games/skyhoop/bases/recyclable.h"

namespace skyhoop {

template <class T>
class ParticleShot : public Recyclable<T> {
public:
    void OnCreate() override {
        Recyclable<T>::OnCreate();
        system = this->object().template GetComponent<engine::ParticleSystem>();
    }
    void OnUpdate() override {
        if (!system || !system->IsAlive()) this->Disable();
    }
    void OnEnabled() override { this->object().SetActive(true); }
    void OnDisabled() override { this->object().SetActive(false); }

protected:
    engine::Ref<engine::ParticleSystem> system;
};

}  // namespace skyhoop
