/*
 * Draws the launcher's icons from simple sprites instead of image files. The glyph functions start
 * with a square node from Square; Star paints that node directly, while the others add children
 * placed from its centre in fractions of the side, so an icon scales with its box. Stroke and Dot
 * are the shared building pieces. The painted parts are not raycast targets, so taps reach what
 * lies behind the icon.
 */
#include "launcher/services/views/glyphs.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

namespace launcher::glyphs {
namespace {

constexpr float kStroke = 0.13f;  // of the glyph's side

// Uses the shorter side for both dimensions, so a box of 120 x 80 gives an undistorted glyph of 80
// x 80.
glm::vec2 Side(const kit::Box& box) {
    return glm::vec2(std::min(box.size.x, box.size.y));
}

engine::Object* Square(const std::string& name, engine::Object* parent, const kit::Box& box) {
    kit::Box square = box;
    square.size = Side(box);
    return kit::Node(name, parent, square);
}

void Dot(engine::Object* parent, glm::vec2 centre, float diameter, engine::Color color) {
    engine::Object* dot = kit::Node("Dot", parent, kit::Box::At({0.5f, 0.5f}, centre, glm::vec2(diameter)));
    kit::Paint(dot, kit::Disc(), color)->SetRaycastTarget(false);
}

}  // namespace

std::shared_ptr<const engine::Sprite> StarShape() {
    std::vector<glm::vec2> points;
    // Ten corners in steps of 36 degrees, starting straight up, alternate between the outer radius
    // 0.5 and the inner 0.2. Without the shift of 0.03 the star would reach 0.5 up but only about
    // 0.40 down; with it the reach is 0.47 and 0.43, which looks centred.
    for (int i = 0; i < 10; ++i) {
        float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? 0.5f : 0.2f;
        points.push_back({r * std::cos(angle), r * std::sin(angle) - 0.03f});
    }
    return engine::Sprite::Polygon(points);
}

// Draws a line as a rounded bar, made longer by one width so that the centres of its round ends
// fall on `from` and `to`; strokes that share a point then join smoothly. From (0, 0) to (30, 40)
// with width 10, the bar is 60 x 10, centred on (15, 20) and turned by about 53 degrees. Equal
// points give a round dot.
engine::Object* Stroke(engine::Object* parent, glm::vec2 from, glm::vec2 to, float width,
                       engine::Color color) {
    glm::vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    engine::Object* bar =
        kit::Node("Stroke", parent, kit::Box::At({0.5f, 0.5f}, (from + to) * 0.5f, {length + width, width}));
    bar->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
    kit::Paint(bar, kit::Rounded({length + width, width}, width * 0.5f), color)->SetRaycastTarget(false);
    return bar;
}

engine::Object* Star(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* star = Square("Star", parent, box);
    kit::Paint(star, StarShape(), color)->SetRaycastTarget(false);
    return star;
}

engine::Object* Share(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* glyph = Square("Share", parent, box);
    float s = Side(box).x, w = s * kStroke * 0.8f;
    glm::vec2 a{-0.26f * s, 0}, b{0.24f * s, 0.26f * s}, c{0.24f * s, -0.26f * s};
    Stroke(glyph, a, b, w, color);
    Stroke(glyph, a, c, w, color);
    for (glm::vec2 p : {a, b, c}) Dot(glyph, p, s * 0.3f, color);
    return glyph;
}

engine::Object* Back(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* glyph = Square("Back", parent, box);
    float s = Side(box).x, w = s * kStroke;
    // Both strokes start at this point, which forms the corner of an arrowhead pointing left.
    glm::vec2 tip{-0.2f * s, 0};
    Stroke(glyph, tip, {0.12f * s, 0.3f * s}, w, color);
    Stroke(glyph, tip, {0.12f * s, -0.3f * s}, w, color);
    return glyph;
}

engine::Object* Play(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* glyph = Square("Play", parent, box);
    float s = Side(box).x;
    // The tip reaches 0.38 to the right and the flat edge 0.28 to the left, which offsets the
    // greater weight of the triangle's wide side.
    auto shape = engine::Sprite::Polygon({{-0.28f, -0.34f}, {0.38f, 0.0f}, {-0.28f, 0.34f}});
    engine::Object* tri = kit::Node("Triangle", glyph, kit::Box::At({0.5f, 0.5f}, {0, 0}, glm::vec2(s)));
    kit::Paint(tri, shape, color)->SetRaycastTarget(false);
    return glyph;
}

engine::Object* Lock(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* glyph = Square("Lock", parent, box);
    float s = Side(box).x, w = s * kStroke;
    engine::Object* shackle =
        kit::Node("Shackle", glyph, kit::Box::At({0.5f, 0.5f}, {0, 0.12f * s}, glm::vec2(0.5f * s)));
    // The ring's thickness is relative to its own node, half the glyph's side, so dividing by that
    // size gives a line of width w: 0.13 / 0.5 = 0.26.
    kit::Paint(shackle, engine::Sprite::Ring(1.0f, w / (0.5f * s)), color)->SetRaycastTarget(false);
    // The shackle is a full ring, and the body is added after it to hide the lower part. The
    // body's top edge lies at 0.10 of the side, while the ring spans from -0.13 to 0.37.
    engine::Object* body =
        kit::Node("Body", glyph, kit::Box::At({0.5f, 0.5f}, {0, -0.14f * s}, {0.66f * s, 0.48f * s}));
    kit::Paint(body, kit::Rounded({0.66f * s, 0.48f * s}, 0.08f * s), color)->SetRaycastTarget(false);
    return glyph;
}

engine::Object* Cross(engine::Object* parent, const kit::Box& box, engine::Color color) {
    engine::Object* glyph = Square("Cross", parent, box);
    float s = Side(box).x, w = s * kStroke, r = 0.25f * s;
    Stroke(glyph, {-r, -r}, {r, r}, w, color);
    Stroke(glyph, {-r, r}, {r, -r}, w, color);
    return glyph;
}

}  // namespace launcher::glyphs
