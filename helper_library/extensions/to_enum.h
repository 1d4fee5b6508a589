#pragma once
// An enumeration value from its name, ignoring letter case. C++ enumerations carry no names, so an
// enumeration that is read this way lists them once in an EnumNames specialisation:
//
//   template <> struct helper::EnumNames<EDirection> {
//       static constexpr std::pair<std::string_view, EDirection> kNames[] = {{"Up", EDirection::Up}, ...};
//   };
//
// A name that is no member is logged as an error and gives none.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/ascii.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace helper {

template <class T>
struct EnumNames;

namespace Extensions {

template <class T>
std::optional<T> ToEnum(std::string_view value) {
    const std::string lowered = engine::ToLowerAscii(value);
    for (const auto& [name, member] : EnumNames<T>::kNames)
        if (engine::ToLowerAscii(name) == lowered) return member;
    engine::Log::Error("Requested value '" + std::string(value) + "' was not found in " +
                       engine::TypeNameOf(typeid(T)));
    return std::nullopt;
}

}  // namespace Extensions
}  // namespace helper
