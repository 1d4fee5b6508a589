#pragma once
// Paints the section templates from the colour table: templates 1 to 24 take entries 0 to 23 on
// both background sprites and switch their gradient off. Template 0, templates from 25 on and a
// template without a background keep their own colours; entry 24 is never used.

#include <memory>
#include <vector>

#include "games/floatara/rules/section_template.h"

namespace floatara {

void ApplyColorTable(const std::vector<std::shared_ptr<SectionTemplate>>& levels);

}  // namespace floatara
