#pragma once
// Turns authored sections into templates: a root named after the section, its "LevelBack" (with
// "Grad") falling with the obstacles and found by the death ray, and one body per obstacle with its
// behaviours. The templates read the records when they build, so a tint of a record shows in every
// later copy.

#include <memory>
#include <string>
#include <vector>

#include "games/floatara/play/spawner.h"
#include "games/floatara/rules/section_template.h"

namespace floatara {

inline constexpr const char* kSectionFolder = "floatara/sections";
inline constexpr const char* kSquareTemplate = "floatara/square";
inline constexpr const char* kEnemyTag = "Enemy";
// Width of a section's background, a little wider than the view.
inline constexpr float kSectionWidth = 8.2f;

// Reads every section file of the folder, in name order; a folder without sections is logged.
std::vector<std::shared_ptr<SectionTemplate>> LoadSections();
// Registers a template for each section (and for its repeaters' copies and the falling squares).
std::vector<SectionLevel> RegisterSectionTemplates(
    const std::vector<std::shared_ptr<SectionTemplate>>& sections);

}  // namespace floatara
