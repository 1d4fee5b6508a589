#pragma once
// What a sprite renderer or a UI image shows: a procedural shape or a region of a texture.
//
// Shapes are drawn as signed-distance quads, crisp at any size. A sprite has a size in world units
// (textures: pixels / pixelsPerUnit) and a pivot in fractions of that size, centre by default.
// Shape parameters (corner radius, ring thickness, softness) are in the same units as the size.
// When a sprite is drawn into a rectangle of another size (UI, sliced mode), those parameters scale
// with the smaller of the two axis factors, so stretched shapes keep round corners.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/rect.h"
#include "engine/render/texture.h"

namespace engine {

enum class SpriteShape { Circle, Ring, RoundedRect, Rect, Triangle, Polygon, Gradient, Texture };

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Shapes. Sizes that are not positive are logged and replaced by 1.
    static std::shared_ptr<Sprite> Circle(float diameter = 1.0f);
    // thickness: width of the band, from the outer edge inwards.
    static std::shared_ptr<Sprite> Ring(float diameter = 1.0f, float thickness = 0.1f);
    static std::shared_ptr<Sprite> RoundedRect(glm::vec2 size = {1, 1}, float radius = 0.1f);
    static std::shared_ptr<Sprite> Rect(glm::vec2 size = {1, 1});
    // Isosceles, apex up, filling its box.
    static std::shared_ptr<Sprite> Triangle(glm::vec2 size = {1, 1});
    // A simple polygon (either winding) around the pivot; fewer than three points are logged and
    // give a unit rectangle. Drawn as triangles.
    static std::shared_ptr<Sprite> Polygon(std::vector<glm::vec2> points);
    // A rectangle shading from top to bottom; the renderer's colour tints both ends.
    static std::shared_ptr<Sprite> Gradient(glm::vec2 size, Color top, Color bottom);
    // The whole texture, pivot centre, 100 px per unit unless given.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A region of a texture in pixels (origin bottom-left); clamped to the texture.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, engine::Rect pixelRect,
                                               glm::vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = kDefaultPixelsPerUnit);

    SpriteShape Shape() const { return shape_; }
    glm::vec2 Size() const { return size_; }
    // Fractions of the size; (0.5, 0.5) is the centre.
    glm::vec2 Pivot() const { return pivot_; }
    void SetPivot(glm::vec2 pivot) { pivot_ = pivot; }
    // Local-space box of the sprite at scale 1 (pivot at the origin).
    engine::Rect LocalBounds() const;

    float Radius() const { return radius_; }        // rounded rectangle corners
    float Thickness() const { return thickness_; }  // ring band
    // Extra feathering of the edge beyond the antialiasing pixel (glows, soft shadows). Default 0.
    float Softness() const { return softness_; }
    void SetSoftness(float softness) { softness_ = softness < 0 ? 0 : softness; }
    const std::vector<glm::vec2>& Points() const { return points_; }
    // Polygon triangles as index triples into Points().
    const std::vector<std::uint16_t>& Triangles() const { return triangles_; }
    Color GradientTop() const { return top_; }
    Color GradientBottom() const { return bottom_; }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    engine::Rect TextureRect() const { return textureRect_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    explicit Sprite(SpriteShape shape) : shape_(shape) {}

private:
    SpriteShape shape_;
    glm::vec2 size_{1.0f};
    glm::vec2 pivot_{0.5f};
    float radius_ = 0;
    float thickness_ = 0;
    float softness_ = 0;
    std::vector<glm::vec2> points_;
    std::vector<std::uint16_t> triangles_;
    Color top_ = Color::White(), bottom_ = Color::White();
    std::shared_ptr<Texture> texture_;
    engine::Rect textureRect_;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    std::string name_;
};

}  // namespace engine
