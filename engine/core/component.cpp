#include "engine/core/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/object.h"
#include "engine/runtime/runtime.h"
#include "engine/time/routine.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) Runtime::Current().ComponentEnabledChanged(this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_ && object_->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle.state()) Runtime::Current().StopRoutine(handle.state());
}

void Component::StopAllRoutines() {
    Runtime::Current().StopRoutinesOf(this);
}

void Component::RegisterMethod(const std::string& name, std::function<void()> method) {
    methods_[name] = [m = std::move(method)](const std::any&) { m(); };
}

void Component::RegisterMethod(const std::string& name, std::function<void(const std::any&)> method) {
    methods_[name] = std::move(method);
}

bool Component::CallMethod(const std::string& name, const std::any& argument) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto method = it->second;  // the call may replace the table entry
    Runtime::Guard(this, name.c_str(), [&] { method(argument); });
    return true;
}

void Component::Invoke(const std::string& name, float delay) {
    Runtime::Current().Invoke(this, name, delay, -1);
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
    Runtime::Current().Invoke(this, name, delay, rate);
}
void Component::CancelInvoke(const std::string& name) {
    Runtime::Current().CancelInvoke(this, &name);
}
void Component::CancelInvoke() {
    Runtime::Current().CancelInvoke(this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return Runtime::Current().IsInvoking(this, &name);
}
bool Component::IsInvoking() const {
    return Runtime::Current().IsInvoking(this, nullptr);
}

}  // namespace engine
