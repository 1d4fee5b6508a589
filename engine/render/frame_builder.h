#pragma once
// Turns what renderers and Draw2D submitted into sorted passes and batched vertices, on the CPU.
// The GL backend uploads the result; the benchmark times it alone.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/draw2d.h"
#include "engine/render/rect.h"
#include "engine/render/render_list.h"
#include "engine/render/sprite_vertex.h"

namespace engine {

class Camera;

// A run of triangles drawn with one state: the shape shader, a material, a texture, a mask mode.
struct SpriteBatch {
    const Material* material = nullptr;
    const MaterialProperties* overrides = nullptr;
    const Texture* texture = nullptr;
    MaskInteraction mask = MaskInteraction::None;
    bool writesMask = false;
    float maskCutoff = 0;
    std::optional<engine::Rect> clip;  // overlay: pixels
    std::uint32_t firstIndex = 0, indexCount = 0;

    bool SameState(const SpriteBatch& o) const {
        return material == o.material && overrides == o.overrides && texture == o.texture && mask == o.mask &&
               writesMask == o.writesMask && maskCutoff == o.maskCutoff && clip == o.clip;
    }
};

class SpriteGeometry {
public:
    std::vector<SpriteVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<SpriteBatch> batches;

    void Clear();
    // Continues the last batch when the state matches, else starts one. Returns its index.
    std::uint32_t Use(const SpriteBatch& state);
    // The next Use starts a new batch whatever its state.
    void Seal() { sealed_ = true; }
    // Appends a quad (corners in order around it) to the current batch.
    void Quad(const SpriteVertex (&corners)[4]);
    // Appends vertices and triangles (indices relative to the first vertex given).
    void Triangles(const SpriteVertex* v, std::size_t vertexCount, const std::uint32_t* idx,
                   std::size_t indexCount);

private:
    bool sealed_ = false;
};

// One camera's frame: opaque meshes front-loaded, then masks and the sorted transparent steps.
struct CameraFrame {
    struct Step {
        bool mesh = false;
        std::uint32_t index = 0;  // into transparentMeshes or geometry.batches
    };
    std::vector<const MeshDraw*> opaque;
    std::vector<const MeshDraw*> transparentMeshes;
    std::vector<Step> steps;  // mask batches first, then back to front
    SpriteGeometry geometry;
    bool hasMasks = false;

    void Clear();
};

class FrameBuilder {
public:
    // World units covered by one render pixel at this view depth, for the antialiasing margin.
    static float WorldPerPixel(const Camera& camera, float depth);

    static void BuildCamera(const Camera& camera, const RenderList& list, CameraFrame& out);
    // Draw2D commands in drawing order, in pixels.
    static void BuildOverlay(const std::vector<const Draw2DCommand*>& commands, SpriteGeometry& out);

    // Exposed for tests: one sprite's vertices into a geometry.
    static void AppendSprite(const SpriteDraw& d, const ViewInfo& view, float worldPerPixel,
                             SpriteGeometry& out);
    static void AppendQuad2D(const QuadCommand& q, SpriteGeometry& out);
    static void AppendText2D(const TextCommand& t, SpriteGeometry& out);
};

}  // namespace engine
