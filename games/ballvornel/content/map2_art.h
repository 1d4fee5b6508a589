#pragma once
// What the sectioned level map is made of: the section, art and button templates, the 14 layouts of
// ten button places ("Map2/Template/Position/Map1" to "Map14"), the two base materials with the colour
// properties "_Color" and "_Color2", and the 14 drawn tiles of the map art.

#include <memory>
#include <string>

namespace engine {
class Material;
class Sprite;
}  // namespace engine

namespace ballvornel::Map2Art {

inline constexpr const char* kBgTemplate = "Map2/Template/Bg";
inline constexpr const char* kMapTemplate = "Map2/Template/Map";
inline constexpr const char* kGridTemplate = "Map2/Template/Grid";
inline constexpr const char* kGridBossTemplate = "Map2/Template/GridBoss";
inline constexpr const char* kPositionTemplatePrefix = "Map2/Template/Position/Map";
inline constexpr const char* kBgMaterial = "Map2/Material/Bg";
inline constexpr const char* kMapMaterial = "Map2/Material/Map";

void RegisterTemplates();
// The base material of that path, or none.
std::shared_ptr<engine::Material> Material(const std::string& path);
// "Map2/Texture/TILES-01" to "TILES-14": a road through the layout's places; none for other paths.
std::shared_ptr<const engine::Sprite> Tile(const std::string& path);

}  // namespace ballvornel::Map2Art
