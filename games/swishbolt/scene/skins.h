#pragma once
// The ball skins: the default ball and four others, each with its ball template registered under
// BallTemplatePath(id).

#include <memory>
#include <string>
#include <vector>

namespace swishbolt {

struct BallParameters;

std::string BallTemplatePath(const std::string& id);
// Registers every skin's ball template and returns the skins in display order, "DEFAULT" first.
std::vector<std::shared_ptr<BallParameters>> RegisterSkins();

}  // namespace swishbolt
