#pragma once
// The older whole-stage design's look-ups: a ball's material, the sky of a difficulty, and a whole
// stage template "Stage/Level<NN>" recoloured by difficulty. Nothing in the game calls them.

#include <memory>

#include "games/ballvornel/rules/level_info.h"

namespace engine {
class Material;
class Object;
}  // namespace engine

namespace ballvornel::GameUtils {

std::shared_ptr<engine::Material> GetBallMaterial(int ballId);
// "Material/SkyboxHard", "Material/SkyboxExpert" or "Material/SkyboxNormal".
const char* GetSkyboxMaterialPath(const LevelInfo& info);
std::shared_ptr<engine::Material> GetSkyboxMaterial(const LevelInfo& info);
// None (logged) when the level has no whole-stage template.
engine::Object* CreateStage(const LevelInfo& info);

}  // namespace ballvornel::GameUtils
