/*
 * Serves the achievement, colour and trophy tables through lookup functions.
 * GetAchievementDataList asks the A/B test which of two achievement lists applies, and the
 * environment filter and the lookup by id both go through it, so they follow the same answer.
 * Colours are kept as hex text and turned into engine colours when first asked for. Level and
 * colour lookups fall back to a default when the key has no row, while an unknown achievement id
 * gives null.
 */
#include "games/ballvornel/data/constant.h"

#include <map>

#include "games/ballvornel/rules/ab_test.h"

namespace ballvornel::Constant {

namespace {

using C = AchievementCondition;
constexpr auto kBall = AchievementRewardType::Player;
constexpr auto kEnv = AchievementRewardType::Environment;

// Lookups compare ids, so rows can be reordered without breaking them, but callers that walk the
// list see this order. Ids must stay unique because the first match wins. An itemId means
// something only together with its rewardType: 1 is used by both row 1 and row 41.
const std::vector<AchievementData> kAchievements = {
    {1, kBall, 1, C::None, 0},
    {21, kBall, 111, C::PlayXGames, 3},
    {11, kBall, 113, C::PickupXGems, 5},
    {22, kBall, 112, C::PlayXGames, 15},
    {23, kBall, 115, C::PlayXGames, 25},
    {12, kBall, 116, C::PickupXGems, 15},
    {31, kBall, 212, C::PlayXDays, 2},
    {32, kBall, 213, C::PlayXDays, 3},
    {33, kBall, 215, C::PlayXDays, 7},
    {13, kBall, 114, C::PickupXGems, 30},
    {14, kBall, 126, C::PickupXGems, 50},
    {15, kBall, 125, C::PickupXGems, 100},
    {16, kBall, 124, C::PickupXGems, 200},
    {24, kBall, 401, C::PlayXGames, 100},
    {17, kBall, 301, C::PickupXGems, 300},
    {25, kBall, 127, C::PlayXGames, 500},
    {18, kBall, 211, C::PickupXGems, 500},
    {26, kBall, 214, C::PlayXGames, 1000},
};

// Works on a copy, so kAchievements keeps its 18 player rows for the other side of the test. The
// six environment rows go at the end, giving 24.
std::vector<AchievementData> WithEnvironments() {
    std::vector<AchievementData> rows = kAchievements;
    rows.insert(rows.end(), {{41, kEnv, 1, C::None, 0},
                             {42, kEnv, 3, C::Score, 50},
                             {43, kEnv, 2, C::Score, 100},
                             {44, kEnv, 4, C::PickupXGems, 150},
                             {45, kEnv, 5, C::PlayXGames, 150},
                             {46, kEnv, 6, C::PlayXDays, 5}});
    return rows;
}

// Each value needs one leading character and then six hex digits, as ParseHex expects.
// "Environment1" has no row and so gets the fallback colour of GetColor.
const std::map<std::string, const char*> kColors = {
    {"Pattern1", "#E7C562"},     {"Pattern2", "#C3C3C3"},     {"Pattern3", "#4C247F"},
    {"Pattern4", "#ED9E9A"},     {"Pattern5", "#DD935E"},     {"Pattern6", "#292929"},
    {"Pattern7", "#8DB49E"},     {"Pattern8", "#264BC8"},     {"Pattern9", "#009CCC"},
    {"Pattern10", "#32A48E"},    {"Pattern11", "#6E139C"},    {"Pattern12", "#7292AC"},
    {"Pattern13", "#006387"},    {"Pattern14", "#A94352"},    {"Pattern15", "#00A178"},
    {"Pattern16", "#90004A"},    {"Pattern17", "#E7AB3A"},    {"Pattern18", "#4F1EAB"},
    {"Pattern19", "#13A174"},    {"Pattern20", "#E57851"},    {"Pattern21", "#9C5ABD"},
    {"Pattern22", "#2FAFAC"},    {"Pattern23", "#0092FF"},    {"Pattern24", "#FFD200"},
    {"Pattern25", "#CCCCCC"},    {"Pattern26", "#FF3D00"},    {"Pattern27", "#C13FDA"},
    {"Pattern28", "#2677C1"},    {"Pattern29", "#242424"},    {"Pattern30", "#6669FF"},
    {"Environment2", "#00092B"}, {"Environment3", "#4C84AB"}, {"Environment4", "#77A2FF"},
    {"Environment5", "#184265"}, {"Environment6", "#0D2D46"},
};

// Keyed by level, 1 to 30, with the numbers in the field order normal, hard, expert.
const std::map<int, TrophyRecord> kTrophies = {
    {1, {1500, 1100, 1000}},     {2, {3800, 2900, 2700}},     {3, {3400, 2100, 1900}},
    {4, {3500, 2900, 2700}},     {5, {6500, 4500, 4100}},     {6, {5300, 4200, 3800}},
    {7, {3700, 3100, 2900}},     {8, {3500, 2500, 2300}},     {9, {6000, 5100, 4700}},
    {10, {22600, 14800, 13500}}, {11, {5400, 4200, 3800}},    {12, {8400, 6800, 6100}},
    {13, {7400, 4900, 4400}},    {14, {14800, 12500, 11400}}, {15, {1800, 1400, 1300}},
    {16, {2300, 1800, 1700}},    {17, {2900, 2500, 2300}},    {18, {6200, 4100, 3700}},
    {19, {5900, 5000, 4500}},    {20, {15500, 10900, 9900}},  {21, {2500, 2100, 1900}},
    {22, {4300, 3600, 3300}},    {23, {6900, 5800, 5300}},    {24, {5900, 4900, 4500}},
    {25, {11400, 8200, 7400}},   {26, {3000, 2500, 2300}},    {27, {2500, 2100, 1900}},
    {28, {4700, 3900, 3600}},    {29, {7800, 5600, 5100}},    {30, {11800, 10000, 9100}},
};

// Skips the leading '#' and splits the number into three bytes. "#E7C562" gives 231, 197 and 98,
// so about 0.91, 0.77 and 0.38 with full alpha. Text without hex digits after the first character
// makes std::stoul throw.
engine::Color ParseHex(const char* hex) {
    unsigned value = std::stoul(hex + 1, nullptr, 16);
    return engine::Color(((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
                         (value & 0xff) / 255.0f, 1.0f);
}

}  // namespace

const std::vector<AchievementData>& GetAchievementDataList() {
    // Built on the first call, whichever list is then returned. Both lists live until the program
    // ends, so references and row pointers stay usable even if the test's answer changes between
    // calls.
    static const std::vector<AchievementData> withEnvironments = WithEnvironments();
    return ABTest::IsNewSkin() ? withEnvironments : kAchievements;
}

// Returns copies; the result is empty while the plain list is in use, since that has no
// environment rows.
std::vector<AchievementData> GetEnvironmentDataList() {
    std::vector<AchievementData> rows;
    for (const AchievementData& row : GetAchievementDataList())
        if (row.rewardType == kEnv) rows.push_back(row);
    return rows;
}

// The row belongs to the table, so callers must not delete it. Ids 41 to 46 give null unless the
// new-skin test is on.
const AchievementData* GetAchievementData(int id) {
    for (const AchievementData& row : GetAchievementDataList())
        if (row.id == id) return &row;
    return nullptr;
}

// The cache has no lock, so calls must not overlap on different threads. Unknown names are stored
// too, under their own name, so each name is parsed once.
engine::Color GetColor(const std::string& materialType) {
    static std::map<std::string, engine::Color> cache;
    auto cached = cache.find(materialType);
    if (cached != cache.end()) return cached->second;
    auto row = kColors.find(materialType);
    engine::Color color = ParseHex(row == kColors.end() ? "#3F646F" : row->second);
    cache.emplace(materialType, color);
    return color;
}

// The difficulty does not enter the id: level 7 is 7 at each one.
int GetLevelId(int level, Difficulty) {
    return level;
}

// The labels differ from the enumerator names: Hard reads "EXPERT", and only Expert adds the
// angle.
std::string GetDifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard:
            return "EXPERT";
        case Difficulty::Expert:
            return "EXPERT45°";
        default:
            return "NORMAL";
    }
}

// Level 5 on Hard gives 4500; level 31 has no row and gives 10000 at any difficulty.
int GetTrophyRecord(int level, Difficulty difficulty) {
    auto row = kTrophies.find(level);
    if (row == kTrophies.end()) return 10000;
    switch (difficulty) {
        case Difficulty::Hard:
            return row->second.hard;
        case Difficulty::Expert:
            return row->second.expert;
        default:
            return row->second.normal;
    }
}

}  // namespace ballvornel::Constant
