#pragma once
// The level lists the scene gives the registry, read from the asset folders the level tool writes:
// tintroll/levels/first and tintroll/levels/loop in natural order, and tintroll/levels/predefined,
// whose file names start with the human level number they replace ("050_heart.tmx").

#include <string>

namespace tintroll {
class DataManager;
}

namespace tintroll::level_lists {

inline constexpr const char* kFirst = "tintroll/levels/first";
inline constexpr const char* kLoop = "tintroll/levels/loop";
inline constexpr const char* kPredefined = "tintroll/levels/predefined";

void Fill(DataManager& data);
// The level number a predefined file's name starts with; 0 when it starts with none.
int TargetLevelOf(const std::string& fileName);

}  // namespace tintroll::level_lists
