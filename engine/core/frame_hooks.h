#pragma once
// Which per-frame hooks a component type overrides, worked out from the type when it is added, so
// that each pass walks only the components that do something in it.

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

enum class FrameHook : std::uint8_t { Update, LateUpdate, FixedUpdate };
inline constexpr int kFrameHookCount = 3;
using FrameHookSet = std::uint8_t;
inline constexpr FrameHookSet kAllFrameHooks = (1u << kFrameHookCount) - 1;

constexpr FrameHookSet HookBit(FrameHook hook) {
    return static_cast<FrameHookSet>(1u << static_cast<int>(hook));
}

// &T::OnUpdate names the class that declares the override nearest to T: Component's own means T
// keeps the empty default. A hook that cannot be named from here (an override declared private, or
// found in two bases) counts as overridden, which costs a visit but never drops a call.
template <class T>
constexpr FrameHookSet FrameHooksOf() {
    using Default = void (Component::*)();
    FrameHookSet hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnUpdate), Default>; })
        hooks |= HookBit(FrameHook::Update);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Default>; })
        hooks |= HookBit(FrameHook::LateUpdate);
    if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Default>; })
        hooks |= HookBit(FrameHook::FixedUpdate);
    return hooks;
}

}  // namespace engine
