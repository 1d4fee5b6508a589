#pragma once
// Which contact hooks a component type overrides, worked out from the type when it is added (as
// frame_hooks.h does for the per-frame hooks), so that a physics world hands a contact only to the
// components that do something with it, and skips the contact points that nobody would read.

#include <cstdint>
#include <type_traits>

namespace engine {

class Component;
struct Collision2D;
class Collider2D;
struct Collision;
class Collider;

enum class ContactHook : std::uint8_t { Collision2D, Trigger2D, Collision3D, Trigger3D };
using ContactHookSet = std::uint8_t;
inline constexpr ContactHookSet kAllContactHooks = 0b1111;

constexpr ContactHookSet ContactHookBit(ContactHook hook) {
    return static_cast<ContactHookSet>(1u << static_cast<int>(hook));
}

// As for FrameHooksOf: a hook that cannot be named from here counts as overridden.
template <class T>
constexpr ContactHookSet ContactHooksOf() {
    using Collision = void (Component::*)(const Collision2D&);
    using Trigger = void (Component::*)(Collider2D&);
    using Collision3 = void (Component::*)(const engine::Collision&);
    using Trigger3 = void (Component::*)(engine::Collider&);
    ContactHookSet hooks = 0;
    if constexpr (
        !requires { requires std::is_same_v<decltype(&T::OnCollisionEnter2D), Collision>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnCollisionStay2D), Collision>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnCollisionExit2D), Collision>; })
        hooks |= ContactHookBit(ContactHook::Collision2D);
    if constexpr (
        !requires { requires std::is_same_v<decltype(&T::OnTriggerEnter2D), Trigger>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnTriggerStay2D), Trigger>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnTriggerExit2D), Trigger>; })
        hooks |= ContactHookBit(ContactHook::Trigger2D);
    if constexpr (
        !requires { requires std::is_same_v<decltype(&T::OnCollisionEnter), Collision3>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnCollisionStay), Collision3>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnCollisionExit), Collision3>; })
        hooks |= ContactHookBit(ContactHook::Collision3D);
    if constexpr (
        !requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), Trigger3>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnTriggerStay), Trigger3>; } ||
        !requires { requires std::is_same_v<decltype(&T::OnTriggerExit), Trigger3>; })
        hooks |= ContactHookBit(ContactHook::Trigger3D);
    return hooks;
}

}  // namespace engine
