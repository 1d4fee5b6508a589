/*
 * Builds sprites through factory functions that replace or clamp bad input, so callers get a
 * sprite and not null. Each shape fills in the size and the fields it needs; the rest keep their
 * defaults. Polygons and texture regions also set a pivot, which LocalBounds turns into a box
 * placed around the local origin.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/polygon_triangulation.h"

namespace engine {
namespace {

float PositiveOr1(float v, const char* what) {
    // NaN fails this test too and becomes 1.
    if (v > 0) return v;
    Log::Warning(std::string("Sprite ") + what + " " + std::to_string(v) + " is not positive; using 1");
    return 1.0f;
}

glm::vec2 PositiveOr1(glm::vec2 v, const char* what) {
    return {PositiveOr1(v.x, what), PositiveOr1(v.y, what)};
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Circle(float diameter) {
    auto s = std::make_shared<Sprite>(SpriteShape::Circle);
    float d = PositiveOr1(diameter, "diameter");
    s->size_ = {d, d};
    return s;
}

std::shared_ptr<Sprite> Sprite::Ring(float diameter, float thickness) {
    auto s = std::make_shared<Sprite>(SpriteShape::Ring);
    float d = PositiveOr1(diameter, "diameter");
    s->size_ = {d, d};
    // Half the diameter is the widest band, where the hole closes: diameter 2 limits the thickness
    // to 1.
    s->thickness_ = std::clamp(thickness, 0.0f, d * 0.5f);
    return s;
}

std::shared_ptr<Sprite> Sprite::RoundedRect(glm::vec2 size, float radius) {
    auto s = std::make_shared<Sprite>(SpriteShape::RoundedRect);
    s->size_ = PositiveOr1(size, "size");
    // Limited to half the shorter side of the corrected size: a 4x2 rectangle with radius 3 gets
    // 1.
    s->radius_ = std::clamp(radius, 0.0f, std::min(s->size_.x, s->size_.y) * 0.5f);
    return s;
}

std::shared_ptr<Sprite> Sprite::Rect(glm::vec2 size) {
    auto s = std::make_shared<Sprite>(SpriteShape::Rect);
    s->size_ = PositiveOr1(size, "size");
    return s;
}

std::shared_ptr<Sprite> Sprite::Triangle(glm::vec2 size) {
    auto s = std::make_shared<Sprite>(SpriteShape::Triangle);
    s->size_ = PositiveOr1(size, "size");
    return s;
}

std::shared_ptr<Sprite> Sprite::Polygon(std::vector<glm::vec2> points) {
    if (points.size() < 3) {
        Log::Warning("Sprite polygon with " + std::to_string(points.size()) +
                     " points; using a unit rectangle");
        return Rect({1, 1});
    }
    auto s = std::make_shared<Sprite>(SpriteShape::Polygon);
    glm::vec2 lo = points[0], hi = points[0];
    for (glm::vec2 p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The floor keeps the pivot division below from dividing by zero when all points share an x or
    // y.
    s->size_ = glm::max(hi - lo, glm::vec2(1e-4f));
    // The points stay where they are: the pivot is where the local origin falls in the box.
    s->pivot_ = -lo / s->size_;
    // Runs before the points are moved into the sprite; the indices refer to their order, so
    // points_ must keep it.
    s->triangles_ = TriangulatePolygon(points);
    if (s->triangles_.empty()) Log::Warning("Sprite polygon is not simple; it draws nothing");
    s->points_ = std::move(points);
    return s;
}

std::shared_ptr<Sprite> Sprite::Gradient(glm::vec2 size, Color top, Color bottom) {
    auto s = std::make_shared<Sprite>(SpriteShape::Gradient);
    s->size_ = PositiveOr1(size, "size");
    s->top_ = top;
    s->bottom_ = bottom;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("Sprite from no texture; using a unit rectangle");
        return Rect({1, 1});
    }
    // Spelled engine::Rect because inside Sprite the plain name Rect is the factory function.
    engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return FromTexture(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, engine::Rect pixelRect,
                                            glm::vec2 pivot, float pixelsPerUnit) {
    if (!texture) {
        Log::Warning("Sprite from no texture; using a unit rectangle");
        return Rect({1, 1});
    }
    auto s = std::make_shared<Sprite>(SpriteShape::Texture);
    engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    // On a 256x256 texture, a region from (200, 0) sized 100x50 is cut to 56x50, which at 100
    // pixels per unit gives a size of 0.56x0.5. The pivot is a fraction of this cut region.
    engine::Rect r = pixelRect.Intersect(whole);
    if (r.width <= 0 || r.height <= 0) {
        Log::Warning("Sprite region lies outside its texture '" + texture->Name() +
                     "'; using the whole texture");
        r = whole;
    }
    s->pixelsPerUnit_ = PositiveOr1(pixelsPerUnit, "pixels per unit");
    s->textureRect_ = r;
    s->size_ = r.Size() / s->pixelsPerUnit_;
    s->pivot_ = pivot;
    // Read before the move below empties texture.
    s->name_ = texture->Name();
    s->texture_ = std::move(texture);
    return s;
}

// Polygon points (-1, 0), (3, 0), (1, 2) give size 4x2 and pivot (0.25, 0), so the box starts at
// (-1, 0), where the points lie.
engine::Rect Sprite::LocalBounds() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

}  // namespace engine
