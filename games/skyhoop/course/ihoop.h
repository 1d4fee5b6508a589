#pragma once
// What the spawner and the ball know of a hoop, and a weak handle to one.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace skyhoop {

class AbstractHoop;
class IHoop;

// Reads none once the hoop's component is destroyed.
class HoopRef {
public:
    HoopRef() = default;
    HoopRef(std::nullptr_t) {}
    HoopRef(IHoop* hoop);
    IHoop* get() const { return life_ ? hoop_ : nullptr; }
    IHoop* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const HoopRef& a, const HoopRef& b) { return a.get() == b.get(); }

private:
    IHoop* hoop_ = nullptr;
    engine::Ref<engine::Component> life_;
};

class IHoop {
public:
    virtual ~IHoop() = default;
    virtual void Disable() = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual float GetX() const = 0;
    virtual void SetNext(IHoop* hoop) = 0;
    virtual IHoop* GetNext() const = 0;
    virtual float GetMaxHeight() const = 0;
    virtual float GetNextMaxHeight(const IHoop* next) const = 0;
    virtual void Activate() = 0;
    virtual void Pass(int swish) = 0;
    virtual void SetFromAbstract(const AbstractHoop& abstractHoop) = 0;
    virtual engine::Component& AsComponent() = 0;
};

inline HoopRef::HoopRef(IHoop* hoop) {
    if (hoop) {
        hoop_ = hoop;
        life_ = &hoop->AsComponent();
    }
}

}  // namespace skyhoop
