/*
 * Builds each icon as a small tree of pictures under a square node. An icon function takes the
 * side s of that square and gives its pieces as fractions of s around the centre, x to the right
 * and y up, so the icon scales with its box. The pieces are bars from Stroke, discs from Dot,
 * polygons from Solid, or pictures made directly with the widget kit.
 */
#include "engine/ui/icons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_marks.h"

namespace engine::ui::icons {
namespace {

using kit::Box;

constexpr float kStroke = 0.13f;  // of the icon's side

float Side(const Box& box) {
    return std::min(box.size.x, box.size.y);
}

// Only the size of the box is replaced, so a box of 200 by 80 gives an icon of 80 by 80.
Object* Square(const std::string& name, Object* parent, const Box& box) {
    Box square = box;
    square.size = glm::vec2(Side(box));
    Object* icon = kit::Node(name, parent, square);
    icon->AddComponent<Figure>();
    return icon;
}

void Dot(Object* parent, glm::vec2 centre, float diameter, Color color) {
    kit::Picture("Dot", parent, Box::Centred(centre, glm::vec2(diameter)), kit::Disc(), color);
}

// A polygon given in the icon's units around its centre, drawn where its points say.
void Solid(Object* icon, const std::string& name, std::vector<glm::vec2> points, Color color) {
    // The first point seeds the bounds, so the list must not be empty.
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The sprite is stretched over its box, so the box has to match the points' bounds in both
    // size and centre. The speaker's points span -0.42s to 0.02s across and 0.32s up and down,
    // which gives a box of 0.44s by 0.64s centred at -0.2s.
    kit::Picture(name, icon, Box::Centred((lo + hi) * 0.5f, hi - lo), Sprite::Polygon(std::move(points)),
                 color);
}

// The speaker both sound icons share: a box and its cone, on the left of the icon.
void Speaker(Object* icon, float s, Color color) {
    Solid(icon, "Speaker",
          {{-0.42f * s, 0.12f * s},
           {-0.2f * s, 0.12f * s},
           {0.02f * s, 0.32f * s},
           {0.02f * s, -0.32f * s},
           {-0.2f * s, -0.12f * s},
           {-0.42f * s, -0.12f * s}},
          color);
}

}  // namespace

// Ten points, 36 degrees apart from straight up, alternate between the tips at radius 0.5 and the
// notches at 0.2.
std::shared_ptr<const Sprite> StarShape() {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        float angle = std::numbers::pi_v<float> / 2 + i * std::numbers::pi_v<float> / 5;
        float r = i % 2 == 0 ? 0.5f : 0.2f;
        // The top tip reaches 0.5 up but the lower ones only about 0.405 down, so lowering the
        // star by 0.03 evens it out around zero.
        points.push_back({r * std::cos(angle), r * std::sin(angle) - 0.03f});
    }
    return Sprite::Polygon(points);
}

// Lays a flat rounded bar at the midpoint, then turns it to the direction of the line. One width
// is added to the length, half at each end, so the round ends are centred on `from` and `to`, and
// strokes that share a point join cleanly. From (0, 0) to (30, 40) at width 10 the bar is 60 by
// 10, turned by about 53 degrees. When both points are equal, a disc remains.
Object* Stroke(Object* parent, glm::vec2 from, glm::vec2 to, float width, Color color) {
    glm::vec2 d = to - from;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    glm::vec2 size{length + width, width};
    Image* bar = kit::Picture("Stroke", parent, Box::Centred((from + to) * 0.5f, size),
                              kit::Rounded(size, width * 0.5f), color);
    bar->transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>});
    return &bar->object();
}

Object* Star(Object* parent, const Box& box, Color color) {
    Object* star = Square("Star", parent, box);
    kit::Paint(star, StarShape(), color);
    return star;
}

Object* Share(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Share", parent, box);
    // Bars of about 0.1 of the side end well inside the discs of 0.3 placed on the same points.
    float s = Side(box), w = s * kStroke * 0.8f;
    glm::vec2 a{-0.26f * s, 0}, b{0.24f * s, 0.26f * s}, c{0.24f * s, -0.26f * s};
    Stroke(icon, a, b, w, color);
    Stroke(icon, a, c, w, color);
    for (glm::vec2 p : {a, b, c}) Dot(icon, p, s * 0.3f, color);
    return icon;
}

Object* Back(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Back", parent, box);
    float s = Side(box), w = s * kStroke;
    // Both bars start here, so their round ends overlap into the point of a chevron facing left.
    glm::vec2 tip{-0.2f * s, 0};
    Stroke(icon, tip, {0.12f * s, 0.3f * s}, w, color);
    Stroke(icon, tip, {0.12f * s, -0.3f * s}, w, color);
    return icon;
}

Object* Play(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Play", parent, box);
    float s = Side(box);
    // These points are in shares of the side, not multiplied by s as in Solid's callers; the
    // picture's box supplies the scale.
    auto shape = Sprite::Polygon({{-0.28f, -0.34f}, {0.38f, 0.0f}, {-0.28f, 0.34f}});
    kit::Picture("Triangle", icon, Box::Centred({0, 0}, glm::vec2(s)), std::move(shape), color);
    return icon;
}

Object* Lock(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Lock", parent, box);
    float s = Side(box), w = s * kStroke;
    // The ring is made at unit size and shown at 0.5s, so the stroke width is divided by that:
    // 0.13 / 0.5 = 0.26.
    kit::Picture("Shackle", icon, Box::Centred({0, 0.12f * s}, glm::vec2(0.5f * s)),
                 Sprite::Ring(1.0f, w / (0.5f * s)), color);
    // The body spans -0.38s to 0.1s in height and the ring -0.13s to 0.37s, so the wider body
    // overlaps the ring's lower part and only the upper arc stands out.
    glm::vec2 body{0.66f * s, 0.48f * s};
    kit::Picture("Body", icon, Box::Centred({0, -0.14f * s}, body), kit::Rounded(body, 0.08f * s), color);
    return icon;
}

Object* Close(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Close", parent, box);
    float s = Side(box), w = s * kStroke, r = 0.25f * s;
    Stroke(icon, {-r, -r}, {r, r}, w, color);
    Stroke(icon, {-r, r}, {r, -r}, w, color);
    return icon;
}

Object* Pause(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Pause", parent, box);
    float s = Side(box), w = s * kStroke, x = 0.14f * s, y = 0.25f * s;
    Stroke(icon, {-x, -y}, {-x, y}, w, color);
    Stroke(icon, {x, -y}, {x, y}, w, color);
    return icon;
}

Object* Retry(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Retry", parent, box);
    float s = Side(box), w = s * kStroke, r = 0.27f * s;
    // Three quarters and more of a circle, open at the top right, drawn as short strokes whose round
    // ends join into one smooth arc; the arrow head closes it clockwise.
    constexpr float kFrom = 70, kTo = 370;
    // Each piece spans (370 - 70) / 10 = 30 degrees. The arc ends at 370, the same direction as 10
    // degrees, which leaves the gap between 10 and 70.
    constexpr int kPieces = 10;
    auto at = [r](float degrees) {
        float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return glm::vec2(r * std::cos(a), r * std::sin(a));
    };
    for (int i = 0; i < kPieces; ++i)
        Stroke(icon, at(kFrom + (kTo - kFrom) * i / kPieces), at(kFrom + (kTo - kFrom) * (i + 1) / kPieces),
               w, color);
    // The head points along the arc, clockwise, from where it opens.
    float a = kFrom * std::numbers::pi_v<float> / 180.0f;
    // Two unit vectors at the arc's start: `along` is the clockwise tangent, pointing right and
    // slightly down into the gap, and `across` points outwards from the centre.
    glm::vec2 along{std::sin(a), -std::cos(a)}, across{std::cos(a), std::sin(a)};
    // Set back a little so that the head overlaps the end of the first stroke.
    glm::vec2 base = at(kFrom) - along * (0.02f * s);
    Solid(icon, "Head", {base + across * (0.16f * s), base + along * (0.2f * s), base - across * (0.16f * s)},
          color);
    return icon;
}

Object* SoundOn(Object* parent, const Box& box, Color color) {
    Object* icon = Square("SoundOn", parent, box);
    float s = Side(box), w = s * kStroke;
    Speaker(icon, s, color);
    // With their round ends, the two waves stand 0.31s and 0.53s high.
    Stroke(icon, {0.16f * s, -0.09f * s}, {0.16f * s, 0.09f * s}, w, color);
    Stroke(icon, {0.36f * s, -0.2f * s}, {0.36f * s, 0.2f * s}, w, color);
    return icon;
}

Object* SoundOff(Object* parent, const Box& box, Color color) {
    Object* icon = Square("SoundOff", parent, box);
    float s = Side(box), w = s * kStroke, r = 0.13f * s;
    Speaker(icon, s, color);
    // Centred here, the cross reaches from about 0.075s to 0.465s with its round ends: clear of
    // the speaker, which stops at 0.02s, and inside the square.
    glm::vec2 c{0.27f * s, 0};
    Stroke(icon, c + glm::vec2(-r, -r), c + glm::vec2(r, r), w, color);
    Stroke(icon, c + glm::vec2(-r, r), c + glm::vec2(r, -r), w, color);
    return icon;
}

Object* Music(Object* parent, const Box& box, Color color) {
    Object* icon = Square("Music", parent, box);
    float s = Side(box), w = s * kStroke;
    kit::Picture("Head", icon, Box::Centred({-0.12f * s, -0.24f * s}, glm::vec2(0.34f * s)), kit::Disc(),
                 color);
    // The stem starts level with the centre of the head and close to its right edge, so its lower
    // end merges into the disc; the flag then starts from the stem's top.
    Stroke(icon, {0.02f * s, -0.24f * s}, {0.02f * s, 0.36f * s}, w, color);
    Stroke(icon, {0.02f * s, 0.36f * s}, {0.26f * s, 0.16f * s}, w, color);
    return icon;
}

}  // namespace engine::ui::icons
