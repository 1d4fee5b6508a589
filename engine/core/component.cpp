/*
 * The part of a component that needs the full object and host types: its enabled state, its state
 * queries and its table of methods callable by name. Enabled changes are passed to the current
 * ObjectHost, and named calls run inside Guard.
 */
#include "engine/core/component.h"

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/object_host.h"
#include "engine/core/type_name.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Stored before the host is told, so code it runs sees the new state. Without an object only
    // the flag changes.
    enabled_ = enabled;
    if (object_) ObjectHost::Current().ComponentEnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

bool Component::IsDestroyRequested() const {
    return destroyed_ || destroyRequested_ || !object_ || object_->IsDestroyRequested();
}

std::string Component::TypeName() const {
    return TypeNameOf(typeid(*this));
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
    // Both overloads fill one table, so registering a name again replaces the earlier method
    // whichever form it had.
    methods_[name] = [m = std::move(method)](const std::any&) { m(); };
}

void Component::RegisterMethod(const std::string& name, std::function<void(const std::any&)> method) {
    methods_[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name, const std::any& argument) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto method = it->second;  // the call may replace the table entry
    // Guard's result is dropped: a method that throws is logged and still counts as called.
    Guard(this, name.c_str(), [&] { method(argument); });
    return true;
}

}  // namespace engine
