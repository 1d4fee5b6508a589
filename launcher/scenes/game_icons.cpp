/*
 * Builds an icon out of child nodes painted with flat sprites. GameIcon makes a square node,
 * derives a dark ink from the game's colour and hands both to the painter chosen by index. The
 * painters give positions and sizes as shares of the icon's side, with y pointing up; Poly, Disc,
 * Ring and Bar all end in Shape, which multiplies the shares by the side. Shapes are added back to
 * front, so the order of calls decides what covers what.
 */
#include "launcher/scenes/game_icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "launcher/services/main_all.h"
#include "launcher/services/views/palette.h"

namespace launcher {

namespace kit = engine::ui::kit;

namespace {

using engine::Color;
constexpr Color kWhite = engine::Color::White();

// One shape of an icon, placed in units of the icon's side around its centre.
engine::Object* Shape(engine::Object* icon, float side, std::shared_ptr<const engine::Sprite> sprite,
                      glm::vec2 centre, glm::vec2 size, Color color, float degrees = 0) {
    engine::Object* o = kit::Node("Shape", icon, kit::Box::At({0.5f, 0.5f}, centre * side, size * side));
    if (degrees != 0) o->transform().SetLocalEulerAngles({0, 0, degrees});
    kit::Paint(o, std::move(sprite), color);
    return o;
}

// A polygon given in units of the side around the icon's centre, drawn where its points say.
engine::Object* Poly(engine::Object* icon, float side, std::vector<glm::vec2> points, Color color) {
    // The box of the points gives the node its centre and size, so there must be at least one
    // point. For (0, -0.36), (0.45, -0.1), (0, 0.16), (-0.45, -0.1) the centre is (0, -0.1) and
    // the size 0.9 by 0.52.
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Shape(icon, side, engine::Sprite::Polygon(std::move(points)), (lo + hi) * 0.5f, hi - lo, color);
}

engine::Object* Disc(engine::Object* icon, float side, glm::vec2 centre, float diameter, Color color) {
    return Shape(icon, side, kit::Disc(), centre, glm::vec2(diameter), color);
}

engine::Object* Ring(engine::Object* icon, float side, glm::vec2 centre, float diameter, float band,
                     Color color) {
    // The band comes in as a share of the icon's side and is passed on as a share of the diameter:
    // 0.11 / 0.62 is about 0.18.
    return Shape(icon, side, engine::Sprite::Ring(1.0f, band / diameter), centre, glm::vec2(diameter), color);
}

engine::Object* Bar(engine::Object* icon, float side, glm::vec2 centre, glm::vec2 size, Color color,
                    float degrees = 0) {
    // A radius of half the shorter side turns the ends into half circles.
    return Shape(icon, side, kit::Rounded(size, std::min(size.x, size.y) * 0.5f), centre, size, color,
                 degrees);
}

void Skyhoop(engine::Object* icon, float s, Color deep) {
    Ring(icon, s, {0.18f, 0.02f}, 0.62f, 0.11f, kWhite);
    // A trail that grows towards the ball: centres at x -0.44, -0.35, -0.26 with diameters 0.05,
    // 0.07, 0.09.
    for (int i = 0; i < 3; ++i)
        Disc(icon, s, {-0.44f + i * 0.09f, -0.1f + i * 0.03f}, 0.05f + i * 0.02f, kWhite.WithAlpha(0.5f));
    Disc(icon, s, {-0.08f, 0.0f}, 0.28f, deep);
    Disc(icon, s, {-0.04f, 0.05f}, 0.08f, kWhite.WithAlpha(0.6f));
    // Two wings lifting from the ball's back.
    Bar(icon, s, {-0.2f, 0.13f}, {0.24f, 0.09f}, kWhite, 40);
    Bar(icon, s, {-0.25f, 0.06f}, {0.2f, 0.08f}, kWhite.WithAlpha(0.85f), 20);
}

void Swishbolt(engine::Object* icon, float s, Color deep) {
    Shape(icon, s, kit::Rounded({0.72f, 0.5f}, 0.06f), {0, 0.2f}, {0.72f, 0.5f}, kWhite);
    Shape(icon, s, kit::Rounded({0.3f, 0.22f}, 0.02f), {0, 0.16f}, {0.3f, 0.22f}, deep.WithAlpha(0.35f));
    Bar(icon, s, {0, -0.06f}, {0.44f, 0.06f}, deep);
    // Four strands at x -0.15, -0.05, 0.05 and 0.15; the left pair leans one way and the right
    // pair the other.
    for (int i = 0; i < 4; ++i)
        Bar(icon, s, {-0.15f + i * 0.1f, -0.18f}, {0.035f, 0.22f}, kWhite.WithAlpha(0.85f),
            i < 2 ? -12.0f : 12.0f);
    Disc(icon, s, {0.2f, -0.3f}, 0.3f, palette::Darker(deep, 0.85f));
    Bar(icon, s, {0.2f, -0.3f}, {0.3f, 0.03f}, kWhite.WithAlpha(0.5f), 60);
}

void Twistpath(engine::Object* icon, float s, Color deep) {
    // The outer radii 0.45, 0.31 and 0.17 with these bands leave a gap of 0.04 between
    // neighbouring rings, so a wider band would close it.
    Ring(icon, s, {0, 0}, 0.9f, 0.1f, kWhite);
    Ring(icon, s, {0, 0}, 0.62f, 0.1f, kWhite.WithAlpha(0.85f));
    Ring(icon, s, {0, 0}, 0.34f, 0.09f, kWhite.WithAlpha(0.7f));
    // This patch reaches from 0.34 to 0.48 above the centre and so covers the outer ring's whole
    // band, 0.35 to 0.45. The next one does the same to the middle ring on the right.
    Shape(icon, s, kit::Rounded({0.16f, 0.14f}, 0.02f), {0.0f, 0.41f}, {0.16f, 0.14f}, palette::kGame[2]);
    Shape(icon, s, kit::Rounded({0.14f, 0.16f}, 0.02f), {0.28f, -0.05f}, {0.14f, 0.14f}, palette::kGame[2]);
    Disc(icon, s, {0.0f, 0.02f}, 0.13f, deep);
}

void BallVornel(engine::Object* icon, float s, Color deep) {
    Poly(icon, s, {{0, -0.36f}, {0.45f, -0.1f}, {0, 0.16f}, {-0.45f, -0.1f}}, kWhite);
    // The two side faces repeat the lower edges of the top face 0.1 further down, which gives the
    // slab its thickness; their different shades keep them apart.
    Poly(icon, s, {{-0.45f, -0.1f}, {0, -0.36f}, {0, -0.46f}, {-0.45f, -0.2f}},
         palette::Lighter(deep, 0.45f));
    Poly(icon, s, {{0, -0.36f}, {0.45f, -0.1f}, {0.45f, -0.2f}, {0, -0.46f}}, palette::Lighter(deep, 0.2f));
    Shape(icon, s, kit::Disc(), {0.17f, -0.12f}, {0.16f, 0.09f}, deep.WithAlpha(0.6f));
    Disc(icon, s, {-0.12f, 0.0f}, 0.24f, deep);
    Disc(icon, s, {-0.16f, 0.04f}, 0.07f, kWhite.WithAlpha(0.6f));
}

void Floatara(engine::Object* icon, float s, Color deep) {
    for (int i = 0; i < 5; ++i) {
        // Five angles from 36 to 144 degrees in steps of 27, an arch that is symmetric about the
        // top.
        float a = std::numbers::pi_v<float> * (0.2f + 0.15f * i);
        glm::vec2 at{0.38f * std::cos(a), 0.02f + 0.38f * std::sin(a)};
        // Adding 90 degrees lays the bar along the arch instead of pointing it at the centre; the
        // middle one, at 90, becomes 180 and lies flat.
        Bar(icon, s, at, {0.16f, 0.07f}, kWhite, a * 180.0f / std::numbers::pi_v<float> + 90.0f);
    }
    Shape(icon, s, kit::Disc(), {0, -0.02f}, {0.4f, 0.46f}, deep);
    Disc(icon, s, {-0.07f, 0.07f}, 0.1f, kWhite.WithAlpha(0.55f));
    // The knot's tip touches the body's lower edge: -0.02 - 0.46 / 2 = -0.25.
    Poly(icon, s, {{0, -0.25f}, {0.04f, -0.31f}, {-0.04f, -0.31f}}, deep);
    Bar(icon, s, {0.02f, -0.4f}, {0.02f, 0.16f}, kWhite.WithAlpha(0.85f), 8);
}

void Tintroll(engine::Object* icon, float s, Color deep) {
    // A painted corridor through a 4 x 4 grid, the ball at its end.
    const bool painted[4][4] = {{1, 1, 1, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {0, 1, 0, 0}};
    float cell = 0.2f, gap = 0.035f;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Centres the grid on the icon, with row 0 at the top: cells are 0.235 apart, so the
            // outer centres lie at 0.3525 either way.
            glm::vec2 at{(col - 1.5f) * (cell + gap), (1.5f - row) * (cell + gap)};
            Color c = painted[row][col] ? kWhite : palette::Darker(palette::kGame[5], 0.8f);
            Shape(icon, s, kit::Rounded({cell, cell}, 0.04f), at, {cell, cell}, c);
        }
    // Column 1 of row 3, the last painted cell; it has to move if the corridor in the table
    // changes.
    Disc(icon, s, {-0.5f * (cell + gap), -1.5f * (cell + gap)}, 0.16f, deep);
}

void Coilrun(engine::Object* icon, float s, Color deep) {
    engine::Object* block =
        Shape(icon, s, kit::Rounded({0.42f, 0.32f}, 0.07f), {0.2f, 0.3f}, {0.42f, 0.32f}, kWhite);
    // The font size follows the icon and is cut to a whole number: a side of 180 gives 43.
    kit::Label(kit::Fill("Digit", block), "5", static_cast<int>(0.24f * s), deep);
    const glm::vec2 body[] = {
        {-0.02f, -0.02f}, {-0.16f, -0.14f}, {-0.1f, -0.3f}, {0.06f, -0.38f}, {0.22f, -0.42f}};
    // Runs from tail to head so that the head ends up on top; diameters grow from 0.14 to 0.22 on
    // the way.
    for (int i = 4; i >= 0; --i)
        Disc(icon, s, body[i], 0.22f - i * 0.02f, i == 0 ? deep : palette::Darker(deep, 0.85f));
    Disc(icon, s, {0.02f, 0.02f}, 0.07f, kWhite.WithAlpha(0.7f));
}

}  // namespace

engine::Object* GameIcon(int index, engine::Object* parent, const kit::Box& box) {
    kit::Box square = box;
    // The shorter side wins, so the icon fits a box that is not square: 300 by 180 gives 180. The
    // rest of the box is kept, and with it the placement.
    float side = std::min(box.size.x, box.size.y);
    square.size = glm::vec2(side);
    engine::Object* icon = kit::Node("Icon", parent, square);
    // The range test comes before the palette lookup, so an unknown index never reads outside the
    // table and still gets a valid colour.
    Color deep = index >= 0 && index < MainAll::kGameCount ? palette::Darker(palette::kGame[index], 0.55f)
                                                           : palette::kCard;
    switch (index) {
        case MainAll::kPlaySkyhoop:
            Skyhoop(icon, side, deep);
            break;
        case MainAll::kPlaySwishbolt:
            Swishbolt(icon, side, deep);
            break;
        case MainAll::kPlayTwistpath:
            Twistpath(icon, side, deep);
            break;
        case MainAll::kPlayBallVornel:
            BallVornel(icon, side, deep);
            break;
        case MainAll::kPlayFloatara:
            Floatara(icon, side, deep);
            break;
        case MainAll::kPlayTintrollBall:
            Tintroll(icon, side, deep);
            break;
        case MainAll::kPlaySnake:
            Coilrun(icon, side, deep);
            break;
        default:
            Disc(icon, side, {0, 0}, 0.8f, kWhite);
            break;
    }
    return icon;
}

}  // namespace launcher
