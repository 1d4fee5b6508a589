#pragma once
// The game's materials by resource path ("Material/Pattern7/Gradient", "Player/Player1", ...). Every
// pattern has its set (Flat, FlatNoShadow, Gradient, GradientNoShadow, Flag, Skybox) tinted from its
// colour; a path that names no material reads none.

#include <memory>
#include <string>

#include "engine/core/color.h"

namespace engine {
class Material;
}

namespace ballvornel::MaterialBank {

inline constexpr int kPatternCount = 31;

std::shared_ptr<engine::Material> Find(const std::string& path);
// The neutral material a template gives a slot before the level's swap, named by its swap key.
std::shared_ptr<engine::Material> Base(const std::string& name);
// Top and bottom of a pattern's sky.
engine::Color SkyTop(const std::string& materialType);
engine::Color SkyBottom(const std::string& materialType);

}  // namespace ballvornel::MaterialBank
