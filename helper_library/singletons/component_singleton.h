#pragma once
// The one registered instance of a component class T, on the engine's single-instance slot:
//
//   class WorldManager : public helper::ComponentSingleton<WorldManager> {
//       void OnSetUp() override { ... }             // instead of OnCreate, which the base keeps
//       bool PersistsAcrossScenes() const override { return true; }  // optional
//   };
//   WorldManager::GetInstance();          // the registered one, searched for (with a warning) if none
//   WorldManager::GetOrCreateInstance();  // or a new one on an object "(singleton) <Type>"
//
// The first T created registers; a later copy's whole object is destroyed at the frame's end,
// silently, before its OnSetUp. A persistent instance moves to the scene root, survives scene loads
// and hears OnSceneLoaded after each one. DestroySingleton empties the slot at once, so a successor
// created in the same frame registers as the first. Main thread only.

#include <exception>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/single_instance.h"
#include "engine/core/type_name.h"

namespace helper {

inline constexpr const char* kSingletonNamePrefix = "(singleton) ";

template <class T>
class ComponentSingleton : public engine::SingleInstance<T> {
    using Slot = engine::SingleInstance<T>;

public:
    // The registered instance; when none is, searches the loaded scenes and registers what it
    // finds. None (after an error) when there is no T at all.
    static T* GetInstance() {
        if (T* registered = Slot::Instance()) return registered;
        engine::Log::Warning("Instance not initialized! Have to seek it! WARNING! Bad architecture!");
        T* found = Slot::InstanceOrFound();
        if (!found) engine::Log::Error("Not found instance of SINGLETON object!!!");
        return found;
    }

    // The registered instance, or a new one on a new root object whose set-up has run.
    static T* GetOrCreateInstance() {
        if (T* registered = Slot::Instance()) return registered;
        engine::Object* holder = engine::Object::Create();
        T* created = holder->AddComponent<T>();
        // Inside a scene build the creation step runs later; the slot is taken now all the same.
        created->ClaimInstance(engine::kFirstWins);
        holder->SetName(kSingletonNamePrefix + engine::TypeNameOf(typeid(T)));
        return created;
    }

    // Unregisters this instance and destroys its object; refused (logged) for any other one.
    void DestroySingleton() {
        if (!this->IsInstance()) {
            engine::Log::Error("Should not be called!");
            return;
        }
        this->ReleaseInstance();
        engine::Destroy(&this->object());
    }

    virtual bool PersistsAcrossScenes() const { return false; }

    void OnCreate() final {
        try {
            if (!this->ClaimInstance(engine::kFirstWins)) return;
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
            return;
        }
        if (PersistsAcrossScenes()) Persist();
        OnSetUp();
    }

protected:
    virtual void OnSetUp() {}
    virtual void OnSceneLoaded(engine::Scene& /*scene*/, engine::LoadMode /*mode*/) {}

private:
    void Persist() {
        engine::Object& holder = this->object();
        if (holder.Parent()) holder.transform().SetParent(nullptr);
        engine::DontDestroyOnLoad(&holder);
        if (subscribed_) return;
        subscribed_ = true;
        engine::SceneManager::AddLoadedListener(
            *this, [this](engine::Scene& scene, engine::LoadMode mode) { OnSceneLoaded(scene, mode); });
    }

    bool subscribed_ = false;
};

}  // namespace helper
