// Whole generated sub-levels against the walls worked out from the grid rules. A scripted draw stream
// steers the search along a corridor chosen for each case, so a case states the path it carves, the
// draws it takes (range and answer, each pick being the corridor's next cell among the unused
// neighbours in increasing order) and the walls that follow.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/twistpath/layout/level_layout.h"
#include "tests/games/twistpath/scripted_draws.h"

namespace twistpath {
namespace {

struct Draw {
    int lo, hi, answer;
};

struct Generated {
    LevelLayout layout;
    std::vector<std::pair<int, int>> ranges;
};

Generated Generate(int level, int subLevel, const std::vector<Draw>& script) {
    std::vector<int> answers;
    for (const Draw& d : script) answers.push_back(d.answer);
    ScriptedDraws draws(answers);
    Generated out{GenerateLevel(level, subLevel, HandLevels{}, draws), draws.ranges};
    return out;
}

std::vector<std::pair<int, int>> RangesOf(const std::vector<Draw>& script) {
    std::vector<std::pair<int, int>> ranges;
    for (const Draw& d : script) ranges.emplace_back(d.lo, d.hi);
    return ranges;
}

// --- Commands as short text, one per line; segment ends on the grid's own lattice. ---

std::string Number(float v) {
    const float r = std::round(v);
    if (std::fabs(v - r) < 1e-3f) return std::to_string(static_cast<int>(r));
    char text[32];
    std::snprintf(text, sizeof text, "?%.3f", v);
    return text;
}

std::string Segment(int x1, int y1, int x2, int y2) {
    return std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) + "," +
           std::to_string(y2);
}

// Square of size 9: lattice unit one cell side, the bottom-left corner of the grid at 0,0.
std::string SquarePoint(glm::vec2 p) {
    const float s = 30.0f / 9;
    return Number((p.x + 15) / s) + "," + Number((p.y + 15) / s);
}

// Triangle of size 9: x in half sides, y in row heights.
std::string TrianglePoint(glm::vec2 p) {
    const float a = 20.0f / 9;
    return Number(p.x / a) + "," + Number(p.y / (std::sqrt(3.0f) * a));
}

// Hex of size 9, taken back across the diagonal. x in half widths; the corners' heights are
// k·(q + w) − q and k·(q + w) + q, numbered 2k − 1 and 2k from the bottom up.
std::string HexPoint(glm::vec2 stored) {
    const float r = 21.0f / 9, w = std::sqrt(3.0f) * r / 2, q = r / 2;
    const float x = stored.y, y = stored.x;
    const float t = (y + q) / (q + w);  // heights in whole numbers and in whole numbers + R/(q + w)
    const float k = std::floor(t + 1e-3f);
    const float rest = t - k;
    std::string height = "?" + std::to_string(y);
    if (std::fabs(rest) < 1e-3f) height = Number(2 * k - 1);
    if (std::fabs(rest - 2 * q / (q + w)) < 1e-3f) height = Number(2 * k);
    return Number(x / w) + "," + height;
}

std::string Text(const LevelLayout& layout) {
    std::string text;
    for (const BuildCommand& c : layout.commands) {
        switch (c.type) {
            case BuildCommand::kArc:
                text += "A" + Number(c.radius) + " " + Number(c.angle1) + "-" + Number(c.angle2);
                break;
            case BuildCommand::kRadial:
                text += "R" + Number(c.radius1) + "-" + Number(c.radius2) + " @" + Number(c.angle);
                break;
            case BuildCommand::kSegment: {
                auto point = layout.kind == LayoutKind::Square     ? SquarePoint
                             : layout.kind == LayoutKind::Triangle ? TrianglePoint
                                                                   : HexPoint;
                text += point(c.point1) + " " + point(c.point2);
                break;
            }
            default:
                text += "type " + std::to_string(c.type);
        }
        text += "\n";
    }
    return text;
}

// --- The grids' sides in the order they are walled, and the common wall rule. ---

struct Side {
    int a, b;  // the vertices on either side
    std::string segment;
};

bool Consecutive(const std::vector<int>& path, int a, int b) {
    for (size_t k = 0; k + 1 < path.size(); ++k)
        if ((path[k] == a && path[k + 1] == b) || (path[k] == b && path[k + 1] == a)) return true;
    return false;
}

bool OnPath(const std::vector<int>& path, int v) {
    for (int p : path)
        if (p == v) return true;
    return false;
}

std::string Walls(const std::vector<Side>& sides, const std::vector<int>& path, bool clean) {
    const int outside = path.front();
    std::string text;
    for (const Side& s : sides) {
        if (s.a == 0 && s.b == 0) continue;  // inside the centre area
        if (Consecutive(path, s.a, s.b)) continue;
        const bool border = s.a == outside || s.b == outside;
        if (!border && clean && !OnPath(path, s.a) && !OnPath(path, s.b)) continue;
        text += s.segment + "\n";
    }
    return text;
}

// Size 9 with the centre on rows and columns 3-5; cells numbered row by row, the outside 73.
std::vector<Side> SquareSides() {
    const int n = 9, outside = 73;
    int vertex[9][9];
    int next = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) vertex[i][j] = (i >= 3 && i <= 5 && j >= 3 && j <= 5) ? 0 : next++;
    std::vector<Side> sides;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int here = vertex[i][j], top = 9 - i, bottom = 8 - i;
            sides.push_back({here, i == 0 ? outside : vertex[i - 1][j], Segment(j, top, j + 1, top)});
            sides.push_back({here, j == 0 ? outside : vertex[i][j - 1], Segment(j, bottom, j, top)});
            if (i == n - 1) sides.push_back({here, outside, Segment(j, bottom, j + 1, bottom)});
            if (j == n - 1) sides.push_back({here, outside, Segment(j + 1, bottom, j + 1, top)});
        }
    }
    return sides;
}

// Size 9: rows of 2i + 1 triangles, the centre triangle's apex at row 4, j = 4; the outside 73.
// Triangle (i, j) sits at x = j - i, between heights 6 - i and 7 - i.
std::vector<Side> TriangleSides() {
    const int n = 9, outside = 73;
    auto centre = [](int i, int j) {
        return (i == 4 && j == 4) || (i == 5 && j >= 4 && j <= 6) || (i == 6 && j >= 4 && j <= 8);
    };
    std::vector<std::vector<int>> vertex(n);
    int next = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j <= 2 * i; ++j) vertex[i].push_back(centre(i, j) ? 0 : next++);
    auto rising = [](int x, int i) { return Segment(x - 1, 6 - i, x, 7 - i); };   // side 0
    auto falling = [](int x, int i) { return Segment(x, 6 - i, x - 1, 7 - i); };  // side 1
    std::vector<Side> sides;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j <= 2 * i; ++j) {
            const int here = vertex[i][j], x = j - i;
            if (j > 0) sides.push_back({vertex[i][j - 1], here, j % 2 ? falling(x, i) : rising(x, i)});
            if (j == 0) sides.push_back({here, outside, rising(x, i)});
            if (j == 2 * i) sides.push_back({here, outside, falling(x + 1, i)});
            if (j % 2 == 0)
                sides.push_back(
                    {here, i == n - 1 ? outside : vertex[i + 1][j + 1], Segment(x - 1, 6 - i, x + 1, 6 - i)});
        }
    }
    return sides;
}

// Size 9: rows of 9 - |4 - i| hexagons, the seven in the middle merged; the outside 55. Hexagon
// (i, j) is centred at x = 2j + 1 - (row length), its top corner at height 2(4 - i) + 1.
std::vector<Side> HexSides() {
    const int n = 9, m = 4, outside = 55;
    auto length = [](int i) { return 9 - std::abs(4 - i); };
    auto centre = [](int i, int j) {
        return i == 4 ? (j >= 3 && j <= 5) : (i == 3 || i == 5) && (j == 3 || j == 4);
    };
    std::vector<std::vector<int>> vertex(n);
    int next = 1;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < length(i); ++j) vertex[i].push_back(centre(i, j) ? 0 : next++);
    auto at = [&](int i, int j) {
        return i < 0 || i >= n || j < 0 || j >= length(i) ? outside : vertex[i][j];
    };
    std::vector<Side> sides;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < length(i); ++j) {
            const int x = 2 * j + 1 - length(i), k = 4 - i;
            const int cx[6] = {x, x + 1, x + 1, x, x - 1, x - 1};  // T, TR, BR, B, BL, TL
            const int cy[6] = {2 * k + 1, 2 * k, 2 * k - 1, 2 * k - 2, 2 * k - 1, 2 * k};
            const int ends[6][2] = {{0, 5}, {0, 1}, {2, 1}, {3, 2}, {3, 4}, {4, 5}};
            auto side = [&](int dir, int other) {
                const int p = ends[dir][0], r = ends[dir][1];
                sides.push_back({vertex[i][j], other, Segment(cx[p], cy[p], cx[r], cy[r])});
            };
            if (i == 0) {
                side(0, outside);
                side(1, outside);
            } else if (i <= m) {
                side(1, at(i - 1, j));
                if (j > 0) side(0, at(i - 1, j - 1));
            } else {
                side(0, at(i - 1, j));
                side(1, at(i - 1, j + 1));
            }
            if (j > 0) {
                side(5, at(i, j - 1));
            } else {
                side(5, outside);
                if (i <= m) side(0, outside);
                if (i >= m) side(4, outside);
            }
            if (i == n - 1) {
                side(3, outside);
                side(4, outside);
            }
            if (j == length(i) - 1) {
                side(2, outside);
                if (i <= m) side(1, outside);
                if (i >= m) side(3, outside);
            }
        }
    }
    return sides;
}

// --- The cases. ---

std::vector<Draw> Then(std::initializer_list<std::vector<Draw>> parts) {
    std::vector<Draw> all;
    for (const std::vector<Draw>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Level 8.0: three rings of six sectors, cleaned. Cells 1-6 on the inner ring (sector 0 straight up,
// clockwise), 7-12 and 13-18 further out, the outside 19. Fourteen vertices are asked for, the centre
// at least 11 from the exit. The corridor kept leaves the centre through cell 1 and winds out
// through 14; cells 6, 12, 13 and 18 are off it.
TEST(MazeCommandsTest, PolarSubLevel) {
    const Draw start = {7, 20, 7};  // the start candidate, unused without a dead end
    const std::vector<Draw> roundTheMiddleRing = {
        {0, 1, 0},  // centre: {1}
        {0, 3, 2},  // 1: {2, 6, 7} -> 7
        {0, 3, 0},  // 7: {8, 12, 13} -> 8
        {0, 3, 1},  // 8: {2, 9, 14} -> 9
        {0, 3, 1},  // 9: {3, 10, 15} -> 10
        {0, 3, 1},  // 10: {4, 11, 16} -> 11
        {0, 3, 1},  // 11: {5, 12, 17} -> 12
        {0, 2, 1},  // 12: {6, 18} -> 18
        {0, 3, 1},  // 18: {13, 17, out} -> 17
        {0, 2, 0},  // 17: {16, out} -> 16
        {0, 2, 0},  // 16: {15, out} -> 15
    };
    const std::vector<Draw> script = Then({
        {{0, 2, 0}},  // clean
        // Round the inner ring and out through 17: the centre only 10 from the exit, tried again.
        {start,
         {0, 1, 0},   // centre: {1}
         {0, 3, 0},   // 1: {2, 6, 7} -> 2
         {0, 2, 0},   // 2: {3, 8} -> 3
         {0, 2, 0},   // 3: {4, 9} -> 4
         {0, 2, 0},   // 4: {5, 10} -> 5
         {0, 2, 0},   // 5: {6, 11} -> 6
         {0, 1, 0},   // 6: {12}
         {0, 3, 1},   // 12: {7, 11, 18} -> 11
         {0, 2, 1},   // 11: {10, 17} -> 17
         {0, 3, 2}},  // 17: {16, 18, out} -> out
        // Round the middle ring and out through 15: far enough, but 13 vertices: ask one fewer.
        {start},
        roundTheMiddleRing,
        {{0, 2, 1}},  // 15: {14, out} -> out
        {start,
         {0, 1, 0},   // centre: {1}
         {0, 3, 2},   // 1: {2, 6, 7} -> 7
         {0, 3, 0},   // 7: {8, 12, 13} -> 8
         {0, 3, 0},   // 8: {2, 9, 14} -> 2
         {0, 1, 0},   // 2: {3}
         {0, 2, 1},   // 3: {4, 9} -> 9
         {0, 2, 0},   // 9: {10, 15} -> 10
         {0, 3, 0},   // 10: {4, 11, 16} -> 4
         {0, 1, 0},   // 4: {5}
         {0, 2, 1},   // 5: {6, 11} -> 11
         {0, 2, 1},   // 11: {12, 17} -> 17
         {0, 3, 0},   // 17: {16, 18, out} -> 16
         {0, 2, 0},   // 16: {15, out} -> 15
         {0, 2, 0},   // 15: {14, out} -> 14
         {0, 2, 1}},  // 14: {13, out} -> out
    });
    const Generated g = Generate(8, 0, script);
    EXPECT_EQ(g.ranges, RangesOf(script));
    EXPECT_EQ(g.layout.search.path,
              (std::vector<int>{19, 14, 15, 16, 17, 11, 5, 4, 10, 9, 3, 2, 8, 7, 1, 0}));
    EXPECT_EQ(g.layout.search.required, 13);
    EXPECT_EQ(
        Text(g.layout),
        // The centre circle where no corridor leaves it, then the rim where none comes out.
        "A5 30-90\nA5 90-150\nA5 150-210\nA5 210-270\nA5 270-330\n"
        "A17 330-30\nA17 90-150\nA17 150-210\nA17 210-270\nA17 270-330\n"
        // Inner ring: radials after 1, 3, 5 and 6; no arc over 6, which is off the path as 12 is.
        "R5-9 @30\nR5-9 @150\nR5-9 @270\nR5-9 @330\n"
        // Middle ring: the pocket of 12 and 18 stays open outward.
        "A13 330-30\nA13 30-90\nR9-13 @90\nA13 90-150\nA13 150-210\nR9-13 @210\nR9-13 @270\nR9-13 @330\n"
        // Outer ring: between 13 and 14 and between 17 and 18; 18 and 13 meet unwalled.
        "R13-17 @30\nR13-17 @270\n");
    // Sixty-degree arcs are six chords, the one across 0 two arcs of five; radials one piece each.
    EXPECT_EQ(g.layout.pieces.size(), 5u * 6 + (10 + 4 * 6) + (10 + 3 * 6) + 10);
    for (const WallPiece& piece : g.layout.pieces) EXPECT_FLOAT_EQ(piece.depth, 0.8f);

    // On level 9.0, the same grid, a first corridor of exactly the fourteen vertices asked is kept.
    const std::vector<Draw> exact =
        Then({{{0, 2, 0}, start}, roundTheMiddleRing, {{0, 2, 0}, {0, 2, 1}}});  // 15 -> 14 -> out
    const Generated nine = Generate(9, 0, exact);
    EXPECT_EQ(nine.ranges, RangesOf(exact));
    EXPECT_EQ(nine.layout.search.path, (std::vector<int>{19, 14, 15, 16, 17, 18, 12, 11, 10, 9, 8, 7, 1, 0}));
    EXPECT_EQ(nine.layout.search.required, 14);
}

struct GridCase {
    const char* name;
    int level;
    std::vector<Draw> script;
    std::vector<int> path;  // outside first
    bool clean;
    std::vector<Side> sides;
    float extraLength;  // added to every segment's piece
};

// Square 11.0 uncleaned, with a dead end; the centre must stand 20 or more from the exit. The
// corridor kept runs from (6, 0) up the left column and along row 2 into the centre, out through
// (2, 5), round the top right, down the right side and out at the bottom of (8, 7). Cells: row 0 is
// 1-9, row 2 19-27, row 3 28-30 and 31-33, ..., row 8 64-72; the corners are barred.
GridCase SquareCase() {
    const Draw start = {37, 74, 46};  // (6, 0)
    const std::vector<Draw> upTheLeft = {
        {0, 4, 0},  // 46: {40, 47, 55, out}
        {0, 3, 0},  // 40: {34, 41, out}
        {0, 3, 0},  // 34: {28, 35, out}
        {0, 3, 0},  // 28: {19, 29, out}
    };
    const std::vector<Draw> toTheRightSide = {
        {0, 3, 1},  // 19: {10, 20, out} -> 20
        {0, 3, 1},  // 20: {11, 21, 29} -> 21
        {0, 3, 1},  // 21: {12, 22, 30} -> 22
        {0, 3, 0},  // 22: {0, 13, 23} -> centre
        {0, 1, 0},  // centre: {24}
        {0, 3, 0},  // 24: {15, 23, 25} -> 15
        {0, 3, 0},  // 15: {6, 14, 16} -> 6
        {0, 3, 1},  // 6: {5, 7, out} -> 7
        {0, 3, 0},  // 7: {8, 16, out} -> 8
        {0, 2, 0},  // 8: {17, out} (9 is a corner)
        {0, 3, 0},  // 17: {16, 18, 26} -> 16
        {0, 1, 0},  // 16: {25}
        {0, 2, 0},  // 25: {26, 31}
        {0, 2, 0},  // 26: {27, 32}
        {0, 3, 1},  // 27: {18, 33, out} -> 33
        {0, 3, 0},  // 33: {32, 39, out}
        {0, 2, 0},  // 32: {31, 38}
        {0, 1, 0},  // 31: {37}
        {0, 2, 0},  // 37: {38, 43}
        {0, 2, 0},  // 38: {39, 44}
        {0, 2, 0},  // 39: {45, out}
    };
    return {"square 11.0",
            11,
            Then({
                {{0, 2, 1}, {0, 2, 0}},  // clean: no; dead end: yes
                // Up to (1, 0) and out beside the barred corner: the centre is not on the path.
                {start},
                upTheLeft,
                {{0, 3, 0}, {0, 2, 1}},  // 19 -> 10; 10: {11, out} -> out
                // Out at (6, 8): the centre 19 from the exit, tried again.
                {start},
                upTheLeft,
                toTheRightSide,
                {{0, 3, 1}, {0, 3, 2}},  // 45 -> 54 -> out
                {start},
                upTheLeft,
                toTheRightSide,
                {
                    {0, 3, 0},  // 45: {44, 54, out}
                    {0, 2, 0},  // 44: {43, 53}
                    {0, 1, 0},  // 43: {52}
                    {0, 3, 1},  // 52: {51, 53, 61} -> 53
                    {0, 2, 1},  // 53: {54, 62} -> 62
                    {0, 3, 2},  // 62: {61, 63, 71} -> 71
                    {0, 2, 1},  // 71: {70, out} -> out
                },
            }),
            {73, 71, 62, 53, 52, 43, 44, 45, 39, 38, 37, 31, 32, 33, 27, 26, 25,
             16, 17, 8,  7,  6,  15, 24, 0,  22, 21, 20, 19, 28, 34, 40, 46},
            false,
            SquareSides(),
            0.4f};
}

// Triangle 12.0 cleaned, never a dead end; more than 30 vertices are asked for. The corridor kept
// leaves the centre through (4, 5), runs left along row 3, up to row 2 and across it, down the right
// side to the bottom row and out under (8, 4). Cells: row 0 is 1, row 1 2-4, ..., row 4 17-20 and
// 21-24, row 5 25-28 and 29-32, row 6 33-36 and 37-40, row 7 41-55, row 8 56-72.
GridCase TriangleCase() {
    const Draw start = {37, 74, 40};  // unused
    const std::vector<Draw> toTheBottomRow = {
        {0, 2, 1},  // centre: {20, 21} -> 21
        {0, 2, 0},  // 21: {14, 22} -> 14
        {0, 2, 0},  // 14: {13, 15} -> 13
        {0, 2, 1},  // 13: {7, 12} -> 12
        {0, 2, 0},  // 12: {11, 20} -> 11
        {0, 2, 0},  // 11: {5, 10} -> 5
        {0, 2, 0},  // 5: {6, out} -> 6
        {0, 2, 1},  // 6: {2, 7} -> 7
        {0, 1, 0},  // 7: {8}
        {0, 2, 1},  // 8: {4, 9} -> 9
        {0, 2, 0},  // 9: {15, out} -> 15
        {0, 1, 0},  // 15: {16}
        {0, 2, 0},  // 16: {23, out} -> 23
        {0, 2, 0},  // 23: {22, 24} -> 22
        {0, 1, 0},  // 22: {29}
        {0, 1, 0},  // 29: {30}
        {0, 2, 0},  // 30: {31, 37} -> 31
        {0, 2, 1},  // 31: {24, 32} -> 32
        {0, 2, 0},  // 32: {39, out} -> 39
        {0, 2, 0},  // 39: {38, 40} -> 38
        {0, 2, 1},  // 38: {37, 52} -> 52
        {0, 2, 0},  // 52: {51, 53} -> 51
        {0, 2, 1},  // 51: {50, 67} -> 67
        {0, 2, 0},  // 67: {66, 68} -> 66
        {0, 2, 0},  // 66: {65, out} -> 65
        {0, 2, 1},  // 65: {49, 64} -> 64
        {0, 2, 0},  // 64: {63, out} -> 63
        {0, 2, 1},  // 63: {47, 62} -> 62
    };
    return {"triangle 12.0",
            12,
            Then({
                {{0, 2, 1}, {0, 2, 0}},  // clean coin, unused; o: clean
                // Out under (8, 6): thirty vertices, tried again.
                {start},
                toTheBottomRow,
                {{0, 2, 1}},  // 62: {61, out} -> out
                {start},
                toTheBottomRow,
                {
                    {0, 2, 0},  // 62: {61, out} -> 61
                    {0, 2, 1},  // 61: {45, 60} -> 60
                    {0, 2, 1},  // 60: {59, out} -> out
                },
            }),
            {73, 60, 61, 62, 63, 64, 65, 66, 67, 51, 52, 38, 39, 32, 31, 30,
             29, 22, 23, 16, 15, 9,  8,  7,  6,  5,  11, 12, 13, 14, 21, 0},
            true,
            TriangleSides(),
            0.4f};
}

// Hex 25.0 uncleaned, always with a dead end; more than 20 vertices are asked for, the centre at
// least 12 from the exit. The corridor kept runs from (1, 0) down to row 2 and along it into the
// centre, out below through (6, 4), right and down to the bottom row, along it to the left and up the
// left side to leave beside (5, 0). Cells: row 0 is 1-5, row 1 6-11, row 2 12-18, row 3 19-21 and
// 22-24, row 4 25-27 and 28-30, row 5 31-33 and 34-36, row 6 37-43, row 7 44-49, row 8 50-54.
GridCase HexCase() {
    const std::vector<Draw> roundTheBottom = {
        {0, 1, 0},  // centre: {41}
        {0, 5, 2},  // 41: {34, 40, 42, 47, 48} -> 42
        {0, 5, 2},  // 42: {34, 35, 43, 48, 49} -> 43
        {0, 4, 2},  // 43: {35, 36, 49, out} -> 49
        {0, 3, 1},  // 49: {48, 54, out} -> 54
        {0, 3, 1},  // 54: {48, 53, out} -> 53
        {0, 4, 2},  // 53: {47, 48, 52, out} -> 52
        {0, 4, 2},  // 52: {46, 47, 51, out} -> 51
        {0, 4, 2},  // 51: {45, 46, 50, out} -> 50
        {0, 3, 0},  // 50: {44, 45, out} -> 44
    };
    return {"hex 25.0",
            25,
            Then({
                {{0, 2, 1}, {0, 2, 1}},  // dead-end coin, unused; clean: no
                // From (0, 0) straight out: the centre is not on the path.
                {{1, 55, 1}, {0, 4, 3}},  // 1: {2, 6, 7, out} -> out
                // Along the top row from (0, 0), back along row 1 into the centre and out beside
                // (7, 0): the centre only 11 from the exit, tried again.
                {{1, 55, 1},
                 {0, 4, 0},
                 {0, 4, 0},
                 {0, 4, 0},
                 {0, 4, 0},   // 1, 2, 3, 4: on along the row
                 {0, 3, 1},   // 5: {10, 11, out} -> 11
                 {0, 4, 2},   // 11: {10, 17, 18, out} -> 18
                 {0, 4, 0},   // 18: {17, 23, 24, out} -> 17
                 {0, 4, 0},   // 17: {10, 16, 22, 23} -> 10
                 {0, 2, 0},   // 10: {9, 16} -> 9
                 {0, 3, 2},   // 9: {8, 15, 16} -> 16
                 {0, 3, 0}},  // 16: {0, 15, 22} -> centre
                roundTheBottom,
                {{0, 4, 3}},  // 44: {37, 38, 45, out} -> out
                {{1, 55, 6},  // start (1, 0)
                 {0, 5, 3},   // 6: {1, 7, 12, 13, out} -> 13
                 {0, 5, 2},   // 13: {7, 12, 14, 20, 21} -> 14
                 {0, 4, 2},   // 14: {7, 8, 15, 21} -> 15
                 {0, 3, 2},   // 15: {8, 9, 16} -> 16
                 {0, 5, 0}},  // 16: {0, 9, 10, 17, 22} -> centre
                roundTheBottom,
                {
                    {0, 4, 2},  // 44: {37, 38, 45, out} -> 45
                    {0, 3, 0},  // 45: {38, 39, 46} -> 38
                    {0, 4, 2},  // 38: {32, 33, 37, 39} -> 37
                    {0, 3, 0},  // 37: {31, 32, out} -> 31
                    {0, 4, 3},  // 31: {25, 26, 32, out} -> out
                },
            }),
            {55, 31, 37, 38, 45, 44, 50, 51, 52, 53, 54, 49, 43, 42, 41, 0, 16, 15, 14, 13, 6},
            false,
            HexSides(),
            0.1f};
}

TEST(MazeCommandsTest, GridSubLevels) {
    for (const GridCase& c : {SquareCase(), TriangleCase(), HexCase()}) {
        SCOPED_TRACE(c.name);
        const Generated g = Generate(c.level, 0, c.script);
        EXPECT_EQ(g.ranges, RangesOf(c.script));
        EXPECT_EQ(g.layout.search.path, c.path);
        EXPECT_EQ(Text(g.layout), Walls(c.sides, c.path, c.clean));
        // One piece per segment, centred on it, as long as it plus the extra length.
        ASSERT_EQ(g.layout.pieces.size(), g.layout.commands.size());
        for (size_t k = 0; k < g.layout.pieces.size(); ++k) {
            const BuildCommand& segment = g.layout.commands[k];
            const WallPiece& piece = g.layout.pieces[k];
            EXPECT_NEAR(piece.length, glm::distance(segment.point1, segment.point2) + c.extraLength, 1e-4f);
            EXPECT_NEAR(glm::distance(piece.position, (segment.point1 + segment.point2) / 2.0f), 0, 1e-4f);
            EXPECT_FLOAT_EQ(piece.depth, 0.4f);
        }
    }
}

}  // namespace
}  // namespace twistpath
