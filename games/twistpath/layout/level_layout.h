#pragma once
// What the walls of one maze look like, decided from the level and sub-level.
//
// Levels 1-7 and 10 are hand-placed; 8, 9 and everything from 11 on come from the polar, square,
// triangle and hex generators with seeded draws. The draws are re-seeded from the level and sub-level,
// so one level always gives the same maze.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "games/twistpath/layout/build_command.h"
#include "games/twistpath/layout/draw_source.h"
#include "games/twistpath/layout/hand_levels.h"
#include "games/twistpath/layout/maze_graph.h"
#include "games/twistpath/layout/wall_pieces.h"

namespace twistpath {

enum class LayoutKind { Hand, Polar, Square, Triangle, Hex };

struct LevelLayout {
    LayoutKind kind = LayoutKind::Hand;
    uint32_t seed = 0;
    WallPieces pieces;
    std::vector<BuildCommand> commands;  // generated layouts only
    PathSearch search;                   // generated layouts only
    glm::vec3 ballsCentre{0};
    float perfectMultiplier = 1;
    float ballsScale = 1;
    int ballsCnt = 0;
    // Generator parameters, kept for the diagnostic line.
    int angles = 0;
    int layers = 0;
    int minPath = 0;
    bool isDeadEndPresent = false;
    // Generator arguments, kept for checks.
    int gridSize = 0;
    int centreSize = 0;
    bool shouldCleanRedundant = false;
    bool searchDeadEnd = false;
    float wallDepth = 1;
};

// Which generator a level from 11 on uses.
LayoutKind GeneratedKind(int level);
uint32_t LayoutSeed(int level, int subLevel);

LevelLayout GenerateLevel(int level, int subLevel, const HandLevels& hand, DrawSource& draws);

// `_angles`, `_layers`, `_minPath` and the dead-end flag joined by "_".
std::string LayoutInfo(const LevelLayout& layout);

}  // namespace twistpath
