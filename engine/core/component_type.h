#pragma once
// The concrete type of a component, fixed when AddComponent makes it. Passes that sort components
// by kind every frame ask here instead of comparing type names or casting: an exact-type test is a
// pointer comparison, and whether a type derives from a base is worked out once per concrete type
// (ComponentCast) and remembered on it.

#include <array>
#include <cstdint>
#include <type_traits>

namespace engine {

class Component;

class ComponentType {
public:
    // Bases that ComponentCast remembers; casts to further bases are worked out every time.
    static constexpr int kRememberedBases = 32;

private:
    template <class Base>
    friend Base* ComponentCast(Component* c);

    enum class Answer : std::int8_t { Unknown, Yes, No };
    mutable std::array<Answer, kRememberedBases> isA_{};
};

template <class T>
const ComponentType& ComponentTypeOf() {
    static const ComponentType type;
    return type;
}

namespace component_type_detail {
// A slot per base class asked about, handed out on first use; -1 once the slots are used up.
int NextBaseSlot();
template <class Base>
int BaseSlot() {
    static const int slot = NextBaseSlot();
    return slot;
}
}  // namespace component_type_detail

}  // namespace engine
