#pragma once
// Instances registered by name, kept in ascending name order. The first instance of a name keeps it;
// a later one stays out of the registry without a message.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "games/skyhoop/bus/neuron.h"

namespace skyhoop {

template <class T>
class Multiton : public Neuron {
public:
    virtual std::string Name() const = 0;

    // Throws std::out_of_range for a name that is not registered.
    static T* Get(const std::string& name) {
        if (instances_)
            if (auto it = instances_->find(name); it != instances_->end() && it->second)
                return static_cast<T*>(it->second.get());
        throw std::out_of_range("No instance is registered under \"" + name + "\"");
    }
    static int GetCount() { return static_cast<int>(Enumerate().size()); }
    // By name, compared character by character.
    static std::vector<T*> Enumerate() {
        std::vector<T*> out;
        if (instances_)
            for (auto& [name, ref] : *instances_)
                if (ref) out.push_back(static_cast<T*>(ref.get()));
        return out;
    }
    // The back action empties the registry with the scene whose objects it names.
    static void ClearRegistry() { instances_.reset(); }

    EventSet HandledEvents() const override { return HandledBy<T>(); }

    void OnCreate() override {
        Neuron::OnCreate();
        if (!instances_) instances_ = std::make_unique<std::map<std::string, engine::Ref<Multiton>>>();
        std::string name = Name();
        auto it = instances_->find(name);
        if (it != instances_->end() && it->second) return;
        (*instances_)[name] = this;
    }

    void OnDestroy() override {
        if (instances_)
            std::erase_if(*instances_, [this](const auto& entry) { return entry.second.get() == this; });
        Neuron::OnDestroy();
    }

private:
    static inline std::unique_ptr<std::map<std::string, engine::Ref<Multiton>>> instances_;
};

}  // namespace skyhoop
