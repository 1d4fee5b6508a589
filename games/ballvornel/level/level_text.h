#pragma once
// Level texts: "Level3/<n>" lists a level's shapes, one per line after a header line, as
// "<template name> <turn in degrees> <gem value>". Reading stops at the first line that is empty after
// trimming white space (a lone carriage return included), so CR LF and LF texts read alike.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ballvornel {

struct ShapeInfo {
    std::string name;
    int rotation = 0;
    int crystal = 0;
    bool operator==(const ShapeInfo&) const = default;
};

struct StageInfo {
    std::vector<ShapeInfo> shapeList;
};

// Place of a shape in the chain of all levels.
struct ShapeIndex {
    int level = 0;
    int index = 0;
};

// Whole-text result: the shapes, or none when a shape line cannot be read (logged), its turn lying
// outside -360..360 or its gem value outside 0..99 included.
std::optional<StageInfo> ParseLevelText(std::string_view text);

// A decimal integer with an optional sign and white space around it; none otherwise.
std::optional<int> ParseInt(std::string_view text);
std::string_view Trim(std::string_view text);

// The game's texts live under this folder of the asset root.
inline constexpr const char* kAssetFolder = "ballvornel/";
// "Level3/" + level (the folder every map variant uses), under the game's asset folder.
std::string LevelTextPath(int level);
// "Pattern" + (level - 1) mod 31 under the every-level rule; see the switches for the others.
std::string GetMaterialType(int level);

}  // namespace ballvornel
