#pragma once
// What renderers hand over for one camera: sprites, mesh parts and ready-made world geometry.
//
// Pointers in the list are borrowed from the renderers and live until the frame is drawn.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"

namespace engine {

class Sprite;
class Mesh;
class Material;
class MaterialProperties;
class Texture;

// The camera a list is built for, so renderers can face it (billboards, lines, trails).
struct ViewInfo {
    glm::vec3 position{0.0f};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 up{0, 1, 0};
    glm::vec3 right{1, 0, 0};
    bool orthographic = false;
};

// Where a draw sorts among the 2D ones: sorting layer rank, order in layer, then distance.
struct SortPlace {
    int layerRank = 0;
    int order = 0;
};

// How a sprite meets sprite masks: masks mark an area that others are drawn inside or outside of.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    glm::mat4 world{1.0f};
    Color color = Color::White();
    bool flipX = false, flipY = false;
    glm::vec2 size{0.0f};     // drawn size in local units; zero: the sprite's own
    bool tiled = false;       // textures repeat over size instead of stretching
    bool billboard = false;   // turned to face the camera about its position
    bool writesMask = false;  // a sprite mask: marks its shape, draws nothing; alpha is the cutoff
    MaskInteraction mask = MaskInteraction::None;
    SortPlace sort;
    const Material* material = nullptr;  // none: the default sprite material
    const MaterialProperties* overrides = nullptr;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    int subMesh = 0;
    glm::mat4 world{1.0f};
    const Material* material = nullptr;  // none: the default lit material
    const MaterialProperties* overrides = nullptr;
    bool receiveShadows = true;
    bool castShadows = true;
    SortPlace sort;
};

struct WorldVertex {
    glm::vec3 position{0.0f};
    glm::vec2 uv{0.0f};
    Color color = Color::White();
};

// Triangles already in world space (lines, trails, 3D text, particles).
struct GeometryDraw {
    std::uint32_t firstVertex = 0, vertexCount = 0;  // into RenderList::vertices
    std::uint32_t firstIndex = 0, indexCount = 0;    // into RenderList::indices, relative to firstVertex
    const Material* material = nullptr;              // none: vertex colour, transparent
    const MaterialProperties* overrides = nullptr;
    const Texture* texture = nullptr;  // e.g. a glyph atlas
    bool text = false;                 // texture is glyph coverage, not colour
    SortPlace sort;
    glm::vec3 pivot{0.0f};  // for back-to-front sorting
};

class RenderList {
public:
    ViewInfo view;
    std::vector<SpriteDraw> sprites;
    std::vector<MeshDraw> meshes;
    std::vector<GeometryDraw> geometry;
    std::vector<WorldVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const SpriteDraw& d) { sprites.push_back(d); }
    void Add(const MeshDraw& d) { meshes.push_back(d); }
    // Starts a geometry draw; append to vertices and indices, then call EndGeometry.
    GeometryDraw& BeginGeometry();
    void EndGeometry();
    void Clear();
};

}  // namespace engine
