/*
 * Maps a material's name to a resource path by testing for known substrings in a fixed order,
 * where the first match wins.
 */
#include "games/ballvornel/stage/material_swap.h"

#include "games/ballvornel/rules/ab_test.h"

namespace ballvornel {

std::optional<std::string> SwappedMaterialPath(const std::string& name, const std::string& type) {
    // A substring test still matches when the name carries extra text before or after the key.
    auto has = [&name](const char* key) { return name.find(key) != std::string::npos; };
    auto pattern = [&type](const char* suffix) { return "Material/" + type + suffix; };
    if (has("BaseFlatNoShadow")) return pattern("/FlatNoShadow");
    if (has("BaseFlat")) return pattern("/Flat");
    if (has("BaseGradientLowNoShadow")) return pattern("/GradientNoShadow");
    if (has("BaseGradientLow")) return pattern("/Gradient");
    // The mover materials are common to the material types, so their paths leave the type out.
    if (has("BaseMoverNoShadow")) return std::string("Material/BaseMoverNoShadow");
    if (has("BaseMover")) return std::string("Material/BaseMover");
    if (has("BaseGradientNoShadow")) return pattern("/GradientNoShadow");
    if (has("BaseFlag")) return pattern(ABTest::IsFlagAndGoalShinyEnabled() ? "/Flag" : "/FlatNoShadow");
    if (has("DebugRoad")) return pattern("/Gradient");
    // Needed before the fallback below, which would otherwise repaint crystals with the gradient.
    if (has("Crystal")) return std::nullopt;
    return pattern("/Gradient");
}

}  // namespace ballvornel
