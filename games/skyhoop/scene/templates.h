#pragma once
// The game's object templates: the four hoop kinds and the three swish effects, each registered
// under its class name.

namespace skyhoop::templates {

void RegisterTemplates();

}  // namespace skyhoop::templates
