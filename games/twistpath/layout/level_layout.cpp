/*
 * Turns a level and sub-level into the wall pieces and ball settings of one maze. GenerateLevel
 * seeds the draws, then either places the hand walls or picks a kind, whose builder runs a
 * MazeGraph search and turns the resulting commands into pieces. The coins here and the search
 * inside MazeGraph share one DrawSource, so adding, dropping or reordering a draw shifts the later
 * ones and changes the maze a seed gives.
 */
#include "games/twistpath/layout/level_layout.h"

#include "games/twistpath/rules/ball_rules.h"

namespace twistpath {

namespace {

constexpr float kPolarDepth = 0.8f;
constexpr float kFineDepth = 0.4f;  // five-layer polar mazes and every segment grid
constexpr float kHexExtraLength = 0.1f;
constexpr float kGridExtraLength = 0.4f;

bool Coin(DrawSource& draws) {
    return draws.Range(0, 2) == 0;
}

void PlaceHand(LevelLayout& layout, const std::vector<HandWall>& walls) {
    for (const HandWall& wall : walls) {
        switch (wall.kind) {
            case HandWall::Kind::Ring: {
                // A copy is handed over, so the shared hand walls keep their gaps whatever the
                // call does with its argument.
                std::vector<int> gaps = wall.gaps;
                GenerateCircle(layout.pieces, wall.a, static_cast<int>(wall.b), gaps, wall.depth);
                break;
            }
            case HandWall::Kind::Arc:
                GenerateLerp(layout.pieces, wall.a, wall.b, wall.c, wall.depth);
                break;
            case HandWall::Kind::Radial:
                GenerateBlock(layout.pieces, wall.a, wall.b, wall.c, wall.depth);
                break;
        }
    }
}

void PlaceCommands(LevelLayout& layout, float depth, float extraLength) {
    for (const BuildCommand& command : layout.commands) {
        switch (command.type) {
            case BuildCommand::kArc:
                GenerateLerp(layout.pieces, command.radius, command.angle1, command.angle2, depth);
                break;
            case BuildCommand::kRadial:
                GenerateBlock(layout.pieces, command.radius1, command.radius2, command.angle, depth);
                break;
            case BuildCommand::kSegment:
                GenerateSegment(layout.pieces, command.point1, command.point2, depth, extraLength);
                break;
            default:
                break;
        }
    }
}

void BuildPolar(LevelLayout& layout, MazeGraph& graph) {
    layout.kind = LayoutKind::Polar;
    // The product is taken before the integer division: 4 layers of 6 angles give 96 / 5 = 19.
    // Layers and angles must be final by now, including the raise to 9 angles for a dead end.
    layout.minPath = 4 * layout.layers * layout.angles / 5;
    layout.wallDepth = layout.layers == 5 ? kFineDepth : kPolarDepth;
    layout.searchDeadEnd = layout.isDeadEndPresent;
    layout.commands = graph.GenerateBasic(layout.layers, layout.angles, layout.shouldCleanRedundant,
                                          layout.minPath, layout.isDeadEndPresent);
    PlaceCommands(layout, layout.wallDepth, 0);
}

void BuildSquare(LevelLayout& layout, int level, MazeGraph& graph, DrawSource& draws) {
    layout.kind = LayoutKind::Square;
    layout.perfectMultiplier = 1.5f;
    int minDist = 30;
    layout.gridSize = 11;
    layout.centreSize = 3;
    // Grid and centre sizes stay both odd or both even (9 with 3, 10 with 4, 11 with 3), which
    // leaves whole cells on either side of the centre: 3, 3 and 4.
    if (level == 11) {
        layout.gridSize = 9;
        minDist = 20;
    } else if (level == 16 || level == 21) {
        layout.gridSize = 10;
        layout.centreSize = 4;
        minDist = 25;
    }
    layout.searchDeadEnd = Coin(draws);
    layout.wallDepth = kFineDepth;
    layout.commands = graph.GenerateSquare(layout.gridSize, layout.centreSize, layout.shouldCleanRedundant,
                                           minDist, layout.searchDeadEnd);
    PlaceCommands(layout, kFineDepth, kGridExtraLength);
}

void BuildTriangle(LevelLayout& layout, int level, MazeGraph& graph, DrawSource& draws) {
    layout.kind = LayoutKind::Triangle;
    layout.ballsScale = 0.3f;
    int minDist = 30;
    // The coins below replace the shouldCleanRedundant that GenerateLevel drew. Level 12 takes one
    // coin, the other levels two, with the redundant walls decided before the dead end.
    if (level == 12) {
        layout.ballsCentre = {0, 3, 0};
        layout.gridSize = 9;
        layout.shouldCleanRedundant = Coin(draws);
        layout.searchDeadEnd = false;
    } else if (level < 20) {
        layout.ballsCentre = {0, -1, 0};
        layout.gridSize = 10;
        layout.shouldCleanRedundant = Coin(draws);
        layout.searchDeadEnd = Coin(draws);
    } else {
        layout.gridSize = 11;
        minDist = 40;
        layout.shouldCleanRedundant = Coin(draws);
        layout.searchDeadEnd = Coin(draws);
    }
    layout.wallDepth = kFineDepth;
    layout.commands =
        graph.GenerateTriangle(layout.gridSize, layout.shouldCleanRedundant, minDist, layout.searchDeadEnd);
    PlaceCommands(layout, kFineDepth, kGridExtraLength);
}

void BuildHex(LevelLayout& layout, int level, MazeGraph& graph) {
    layout.kind = LayoutKind::Hex;
    layout.perfectMultiplier = 1.5f;
    layout.ballsScale = 0.3f;
    layout.gridSize = 9;
    // Of the levels GeneratedKind sends here, 25 asks for 20, 35 for 30, and 45, 55 and so on for
    // 35.
    layout.minPath = level == 35 ? 30 : level < 45 ? 20 : 35;
    layout.searchDeadEnd = true;
    layout.wallDepth = kFineDepth;
    layout.commands = graph.GenerateHexa(layout.gridSize, layout.shouldCleanRedundant, layout.minPath, true);
    PlaceCommands(layout, kFineDepth, kHexExtraLength);
}

}  // namespace

// From 21 to 30 the kinds run square, triangle, polar, triangle, hex, square, triangle, polar,
// triangle, polar. Level 12 is the one triangle level before 17, so 14 is polar.
LayoutKind GeneratedKind(int level) {
    if (level > 24 && level % 10 == 5) return LayoutKind::Hex;
    if (level % 5 == 1) return LayoutKind::Square;
    if (level == 12 || (level > 15 && (level % 5 == 2 || level % 5 == 4))) return LayoutKind::Triangle;
    return LayoutKind::Polar;
}

// Seeds of neighbouring levels stay apart only while sub-levels span three values: level 13 with
// sub-level 4 and level 14 with sub-level 1 both give 43. The levels picked out move up by 1000,
// so level 21 with sub-level 1 gives 1064.
uint32_t LayoutSeed(int level, int subLevel) {
    const bool reseeded = (level == 11 && subLevel == 2) || (level == 12 && subLevel == 1) || level == 21;
    // Unsigned, so that a stored level near the largest integer wraps the seed instead of overflowing.
    return 3u * static_cast<uint32_t>(level) + static_cast<uint32_t>(subLevel) + (reseeded ? 1000u : 0u);
}

LevelLayout GenerateLevel(int level, int subLevel, const HandLevels& hand, DrawSource& draws) {
    LevelLayout layout;
    layout.seed = LayoutSeed(level, subLevel);
    // Seeding comes before the first draw, so the maze does not depend on what the source was used
    // for earlier.
    draws.Seed(layout.seed);
    layout.ballsCnt = BallRules::Spawned(level);

    if ((level >= 1 && level <= 7) || level == 10) {
        PlaceHand(layout, hand.Walls(level, subLevel));
        return layout;
    }

    MazeGraph graph(draws);
    if (level < 11) {
        // Levels 8 and 9, and anything below 1 that reaches here: small polar mazes.
        layout.layers = 3;
        layout.angles = 6 + subLevel;
        layout.shouldCleanRedundant = Coin(draws);
        BuildPolar(layout, graph);
        layout.search = graph.LastSearch();
        return layout;
    }

    const LayoutKind kind = GeneratedKind(level);
    // These values stay for sub-levels of 13 and 14 other than 1 and 2, and for the kinds other
    // than polar, whose builders do not read them.
    layout.layers = 4;
    layout.angles = 6;
    if (kind == LayoutKind::Polar) {
        if (level == 13 || level == 14) {
            if (subLevel == 1) {
                layout.layers = draws.Range(3, 5);
                layout.angles = draws.Range(6, 11);
            } else if (subLevel == 2) {
                layout.angles = draws.Range(6, 11);
            }
        } else {
            // The upper bound is excluded, so this gives 4 or 5 layers and 6 to 10 angles.
            layout.layers = draws.Range(4, 6);
            layout.angles = draws.Range(6, 11);
        }
    }
    // The level test stands first, so levels up to 20 take no draw here. Angles from 6 to 9 all
    // become 9, while 10 stays.
    if (level > 20 && Coin(draws)) {
        layout.isDeadEndPresent = true;
        if (layout.angles < 10) layout.angles = 9;
    }
    // Triangle mazes overwrite this value, but the draw still moves the sequence on for them.
    layout.shouldCleanRedundant = Coin(draws);

    switch (kind) {
        case LayoutKind::Square:
            BuildSquare(layout, level, graph, draws);
            break;
        case LayoutKind::Triangle:
            BuildTriangle(layout, level, graph, draws);
            break;
        case LayoutKind::Hex:
            BuildHex(layout, level, graph);
            break;
        default:
            BuildPolar(layout, graph);
            break;
    }
    layout.search = graph.LastSearch();
    return layout;
}

// A polar maze of 6 angles and 4 layers without a dead end reads 6_4_19_False. Square and triangle
// mazes leave minPath at 0.
std::string LayoutInfo(const LevelLayout& layout) {
    return std::to_string(layout.angles) + "_" + std::to_string(layout.layers) + "_" +
           std::to_string(layout.minPath) + "_" + (layout.isDeadEndPresent ? "True" : "False");
}

}  // namespace twistpath
