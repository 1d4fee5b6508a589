#pragma once
// Which material a shape's slot takes for a level's material type, by the name of the material in it.

#include <optional>
#include <string>

namespace ballvornel {

// The resource path of the new material, or none when the slot keeps its material. Longer keys are
// tested before the shorter keys they contain.
std::optional<std::string> SwappedMaterialPath(const std::string& materialName,
                                               const std::string& materialType);

// Renderers on objects with this in their name keep every material.
inline constexpr const char* kKeepMaterialsMarker = "Beam Geometry";

}  // namespace ballvornel
