/*
 * Turns a camera's collected draws, or the overlay's sorted commands, into vertices, indices and
 * state batches in CPU memory. BuildCamera splits meshes into opaque and transparent, writes mask
 * sprites first, then walks one sorted list of blended sprites, geometry and meshes and records it
 * as steps; BuildOverlay appends quads and text in the order given. Both go through
 * SpriteGeometry, where Use has to choose a batch before Quad or Triangles can add to it. Apart
 * from polygons and ready-made geometry, a shape is a single quad whose kind and measurements
 * travel in the vertex fields shape and extra.
 */
#include "engine/render/frame_builder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

// ---- geometry ----

void SpriteGeometry::Clear() {
    // clear() keeps the vectors' capacity, so a geometry refilled each frame soon stops
    // allocating.
    vertices.clear();
    indices.clear();
    batches.clear();
    sealed_ = false;
}

// Compares with the last batch only: joining an earlier one would move the new triangles ahead of
// whatever was drawn in between. The returned index stays valid until batches are cleared or
// erased.
std::uint32_t SpriteGeometry::Use(const SpriteBatch& state) {
    if (!sealed_ && !batches.empty() && batches.back().SameState(state))
        return static_cast<std::uint32_t>(batches.size() - 1);
    sealed_ = false;
    // The caller's index fields are overwritten, so a new batch starts empty at the current end of
    // the index list. Each batch is therefore one unbroken range of indices.
    SpriteBatch b = state;
    b.firstIndex = static_cast<std::uint32_t>(indices.size());
    b.indexCount = 0;
    batches.push_back(b);
    return static_cast<std::uint32_t>(batches.size() - 1);
}

// Needs an earlier Use since the last Clear, because it extends batches.back(), which must exist.
void SpriteGeometry::Quad(const SpriteVertex (&c)[4]) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    for (const SpriteVertex& v : c) vertices.push_back(v);
    // Two triangles share the diagonal from corner 0 to corner 2. With 8 vertices already stored,
    // the indices become 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    batches.back().indexCount += 6;
}

// Has the same need for an earlier Use as Quad. The input arrays are copied, so callers may reuse
// their scratch buffers straight away.
void SpriteGeometry::Triangles(const SpriteVertex* v, std::size_t vertexCount, const std::uint32_t* idx,
                               std::size_t indexCount) {
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), v, v + vertexCount);
    // Incoming indices count from the first vertex of this call: with 4 vertices already stored,
    // index 2 becomes 6.
    for (std::size_t i = 0; i < indexCount; ++i) indices.push_back(base + idx[i]);
    batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
}

// The mesh lists hold pointers into the RenderList given to BuildCamera, so the frame may be used
// only while that list is unchanged.
void CameraFrame::Clear() {
    opaque.clear();
    transparentMeshes.clear();
    steps.clear();
    geometry.Clear();
    hasMasks = false;
}

namespace {

// What the shape fields of a vertex need to know about a sprite, already scaled to the units of
// the box being drawn.
struct ShapeSetup {
    ShapeKind kind = ShapeKind::Rect;
    float param = 0;     // corner radius or ring band, in the units of the box
    float softness = 0;  // same units
};

// No sprite gives a hard-edged plain rectangle. paramScale converts the sprite's own lengths to
// box units: 1 for world sprites, the pixel scale for overlay quads.
ShapeSetup Setup(const Sprite* s, float paramScale) {
    ShapeSetup out;
    if (!s) return out;
    switch (s->Shape()) {
        case SpriteShape::Circle:
            out.kind = ShapeKind::Ellipse;
            break;
        case SpriteShape::Ring:
            out.kind = ShapeKind::Ring;
            out.param = s->Thickness() * paramScale;
            break;
        case SpriteShape::RoundedRect:
            out.kind = ShapeKind::RoundedRect;
            out.param = s->Radius() * paramScale;
            break;
        case SpriteShape::Triangle:
            out.kind = ShapeKind::Triangle;
            break;
        case SpriteShape::Texture:
            out.kind = ShapeKind::Texture;
            break;
        case SpriteShape::Polygon:
            out.kind = ShapeKind::Solid;
            break;
        // A gradient is drawn as an ordinary rectangle; its two colours are put into the vertices
        // by EmitShapeQuad.
        case SpriteShape::Rect:
        case SpriteShape::Gradient:
            out.kind = ShapeKind::Rect;
            break;
    }
    out.softness = s->Softness() * paramScale;
    return out;
}

// Where a quad of a shape goes: the shape's box, the part of it to draw, and how box
// coordinates become positions.
struct QuadPlacement {
    // Box coordinates are measured from the pivot for world sprites and from the rect's lower-left
    // corner for overlay quads.
    glm::vec2 boxMin, boxSize;
    engine::Rect visible;  // within the box; fills cut it
    float margin = 0;      // added outside the box edges for the antialiasing fringe
    // x is replaced by the softness in EmitShapeQuad; y, z and w carry a radial fill's amount,
    // start angle and direction. The default amount of 2 lies outside the 0..1 that a radial fill
    // is clamped to.
    glm::vec4 extra{0.0f, 2.0f, 0.0f, 1.0f};
    glm::vec2 uvScale{1.0f};  // tiled textures
};

// Local and texture coordinates are measured against the full box even when only part of it is
// visible, so a fill cuts a shape instead of squeezing it. toPosition alone knows about flips,
// rotation and world transforms.
template <class ToPosition>
void EmitShapeQuad(SpriteGeometry& g, const Sprite* s, const ShapeSetup& shape, const QuadPlacement& q,
                   Color tint, ToPosition toPosition) {
    const glm::vec2 half = q.boxSize * 0.5f;
    const glm::vec2 centre = q.boxMin + half;
    float x0 = q.visible.XMin(), y0 = q.visible.YMin(), x1 = q.visible.XMax(), y1 = q.visible.YMax();
    // The tolerance grows with the box, so rounding in XMax or YMax does not make a border edge
    // look like a cut one.
    const float eps = 1e-6f * std::max(q.boxSize.x, q.boxSize.y);
    // Textures get no fringe: widening the quad would push the texture coordinates past the
    // sprite's own rectangle in the texture.
    float m = shape.kind == ShapeKind::Texture ? 0.0f : q.margin;
    // Only edges lying on the box border move outwards; an edge cut by a fill stays exact. A box
    // from 0 to 100 filled to 40 with margin 1.5 runs from -1.5 to 40.
    if (x0 <= q.boxMin.x + eps) x0 -= m;
    if (y0 <= q.boxMin.y + eps) y0 -= m;
    if (x1 >= q.boxMin.x + q.boxSize.x - eps) x1 += m;
    if (y1 >= q.boxMin.y + q.boxSize.y - eps) y1 += m;

    Color top = tint, bottom = tint;
    if (s && s->Shape() == SpriteShape::Gradient) {
        top = s->GradientTop() * tint;
        bottom = s->GradientBottom() * tint;
    }
    glm::vec2 uvMin(0.0f), uvSize(1.0f);
    if (s && s->Shape() == SpriteShape::Texture && s->GetTexture()) {
        const Texture& t = *s->GetTexture();
        engine::Rect r = s->TextureRect();
        // Converts the sprite's rectangle from texture pixels to 0..1: an x of 32 in a texture 128
        // wide becomes 0.25.
        uvMin = {r.x / t.Width(), r.y / t.Height()};
        uvSize = {r.width / t.Width(), r.height / t.Height()};
    }
    // Half sizes are sent rather than full ones, matching local coordinates, which are offsets
    // from the centre.
    const glm::vec4 shapeData(static_cast<float>(shape.kind), half.x, half.y, shape.param);
    glm::vec4 extra = q.extra;
    extra.x = shape.softness;
    // What a corner takes from its x and from its y, worked out once per edge.
    struct Edge {
        float local, uv;
        std::uint8_t rgba[4];  // along y only
    };
    auto alongX = [&](float x) {
        // f is the fraction across the box, slightly below 0 or above 1 where the margin was
        // added. With uvScale.x at 3, the right border lands three texture widths from the left
        // one.
        float f = (x - q.boxMin.x) / q.boxSize.x;
        return Edge{x - centre.x, uvMin.x + f * uvSize.x * q.uvScale.x, {}};
    };
    auto alongY = [&](float y) {
        float f = (y - q.boxMin.y) / q.boxSize.y;
        Edge e{y - centre.y, uvMin.y + f * uvSize.y * q.uvScale.y, {}};
        // The clamp keeps the fringe at the end colours instead of running past them. Mixing at
        // the edge's own fraction also gives a cut gradient the right colour at the cut.
        PackColor(Color::LerpUnclamped(bottom, top, std::clamp(f, 0.0f, 1.0f)), e.rgba);
        return e;
    };
    const Edge left = alongX(x0), right = alongX(x1), low = alongY(y0), high = alongY(y1);
    // Each vertex is made whole at once: default ones filled in afterwards cost a clear each.
    auto vertex = [&](float x, const Edge& ex, float y, const Edge& ey) {
        return SpriteVertex{toPosition(glm::vec2(x, y)),
                            {ex.local, ey.local},
                            {ex.uv, ey.uv},
                            {ey.rgba[0], ey.rgba[1], ey.rgba[2], ey.rgba[3]},
                            shapeData,
                            extra};
    };
    // Corners go lower-left, upper-left, upper-right, lower-right, so that the shared diagonal in
    // Quad splits the box properly.
    g.Quad({vertex(x0, left, y0, low), vertex(x0, left, y1, high), vertex(x1, right, y1, high),
            vertex(x1, right, y0, low)});
}

// Emits the sprite's own triangulation with one flat colour and no fringe. A sprite without
// triangles adds nothing, though the caller's Use may already have opened a batch.
template <class ToPosition>
void EmitPolygon(SpriteGeometry& g, const Sprite& s, glm::vec2 scale, Color tint, ToPosition toPosition) {
    const auto& pts = s.Points();
    const auto& tris = s.Triangles();
    if (tris.empty()) return;
    thread_local std::vector<SpriteVertex> verts;
    thread_local std::vector<std::uint32_t> idx;
    verts.resize(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) {
        SpriteVertex& v = verts[i];
        // Entries are reused between calls, so they are reset first; otherwise fields not assigned
        // here would keep values from an earlier polygon.
        v = SpriteVertex{};
        v.position = toPosition(pts[i] * scale);
        PackColor(tint, v.color);
        v.shape = glm::vec4(static_cast<float>(ShapeKind::Solid), 0, 0, 0);
        v.extra = glm::vec4(0, 2, 0, 1);
    }
    idx.assign(tris.begin(), tris.end());
    g.Triangles(verts.data(), verts.size(), idx.data(), idx.size());
}

// Sort keys that order as their values do: a signed int ascending, a depth descending (-0 and 0 as one).
std::uint64_t SignedKey(int value) {
    // Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7fffffff, 0
    // becomes 0x80000000 and 1 becomes 0x80000001. The 64-bit result lets callers shift it by 32.
    return static_cast<std::uint32_t>(value) ^ 0x80000000u;
}
std::uint32_t FarToNearKey(float depth) {
    // Adding positive zero turns -0 into +0, which would otherwise have different bits and so a
    // different key.
    std::uint32_t bits = std::bit_cast<std::uint32_t>(depth + 0.0f);
    // Positive floats already order by their bits and only need to move above the negatives;
    // negative ones grow in bits as they fall in value, so they are inverted.
    std::uint32_t nearToFar = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    // The last inversion puts far first: depth 2 gives 0x3fffffff and depth 1 gives 0x407fffff, so
    // 2 sorts ahead.
    return ~nearToFar;
}

// Keeps the position and the lengths of the first two axes but takes the directions from the
// camera. Lengths are never negative, so a mirroring scale in the world matrix is not carried
// over; flips are applied separately in AppendSprite.
glm::mat4 BillboardMatrix(const glm::mat4& world, const ViewInfo& view) {
    glm::vec3 sx(glm::length(glm::vec3(world[0]))), sy(glm::length(glm::vec3(world[1])));
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(view.right * sx.x, 0);
    m[1] = glm::vec4(view.up * sy.x, 0);
    m[2] = glm::vec4(view.forward, 0);
    m[3] = world[3];
    return m;
}

}  // namespace

// ---- world sprites ----

void FrameBuilder::AppendSprite(const SpriteDraw& d, const ViewInfo& view, float worldPerPixel,
                                SpriteGeometry& out) {
    if (!d.sprite) return;
    const Sprite& s = *d.sprite;
    SpriteBatch state;
    state.material = d.material;
    state.overrides = d.overrides;
    // Shapes without a texture leave this null, so different untextured sprites can share a batch.
    // The pointer is borrowed: the texture has to outlive the geometry.
    state.texture = s.Shape() == SpriteShape::Texture ? s.GetTexture().get() : nullptr;
    state.mask = d.mask;
    state.writesMask = d.writesMask;
    // Masks with different alpha need different cutoffs and so split batches; other sprites use 0,
    // so that their alpha does not.
    state.maskCutoff = d.writesMask ? d.color.a : 0.0f;
    out.Use(state);

    const glm::vec2 native = s.Size();
    // One positive component is enough for the explicit size to replace the sprite's native size
    // on both axes.
    const glm::vec2 size = (d.size.x > 0 || d.size.y > 0) ? d.size : native;
    const glm::mat4 m = d.billboard ? BillboardMatrix(d.world, view) : d.world;
    const glm::vec2 flip(d.flipX ? -1.0f : 1.0f, d.flipY ? -1.0f : 1.0f);
    // m * (x, y, 0, 1) in the order glm sums it, with the part that does not depend on the point
    // (z and w) summed once.
    const glm::vec3 column0(m[0]), column1(m[1]), fixedPart(m[2] * 0.0f + m[3] * 1.0f);
    auto toPosition = [&](glm::vec2 p) {
        // Points are relative to the pivot here, so flipping mirrors the sprite about its pivot.
        glm::vec2 f = p * flip;
        return (column0 * f.x + column1 * f.y) + fixedPart;
    };
    // A mask's alpha already went into maskCutoff, so its vertices stay white.
    const Color tint = d.writesMask ? Color::White() : d.color;

    if (s.Shape() == SpriteShape::Polygon) {
        EmitPolygon(out, s, size / native, tint, toPosition);
        return;
    }
    ShapeSetup shape = Setup(&s, 1.0f);
    QuadPlacement q;
    // A pivot of (0.5, 0) with size (2, 4) gives a box from (-1, 0) to (1, 4).
    q.boxMin = -s.Pivot() * size;
    q.boxSize = size;
    q.visible = {q.boxMin.x, q.boxMin.y, size.x, size.y};
    // The margin is 1.5 pixels converted to box units, plus half the softness. Dividing by the
    // smaller axis scale makes it wide enough on both axes: 0.01 world units per pixel at scale
    // 0.5 gives 0.03. The floor of 1e-6 avoids dividing by zero for a flattened sprite.
    float scale = std::min(glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])));
    q.margin = 1.5f * worldPerPixel / std::max(scale, 1e-6f) + shape.softness * 0.5f;
    // The texture repeats once per native size: a width of 6 over a native width of 2 gives three
    // repeats.
    if (d.tiled && shape.kind == ShapeKind::Texture) q.uvScale = size / native;
    EmitShapeQuad(out, &s, shape, q, tint, toPosition);
}

namespace {
// WorldPerPixel with what depends on the camera alone worked out once per frame.
class PixelScale {
public:
    // A height of at least one pixel keeps the divisions in At finite for an empty viewport.
    explicit PixelScale(const Camera& camera)
        : orthographic_(camera.Orthographic()),
          near_(camera.NearClipPlane()),
          pixels_(std::max(camera.PixelRect().height, 1.0f)),
          orthographicSize_(camera.OrthographicSize()),
          tanHalfFov_(std::tan(glm::radians(camera.FieldOfView()) * 0.5f)) {}
    float At(float depth) const {
        // The orthographic size is half the view height, and depth plays no part: size 5 over 1000
        // pixels gives 0.01.
        if (orthographic_) return 2.0f * orthographicSize_ / pixels_;
        // Depths nearer than the near plane, including those behind the camera, count as the near
        // plane. At a 90 degree field of view, depth 10 over 1000 pixels gives 0.02.
        return 2.0f * std::max(depth, near_) * tanHalfFov_ / pixels_;
    }

private:
    bool orthographic_;
    float near_, pixels_, orthographicSize_, tanHalfFov_;
};
}  // namespace

float FrameBuilder::WorldPerPixel(const Camera& camera, float depth) {
    return PixelScale(camera).At(depth);
}

void FrameBuilder::BuildCamera(const Camera& camera, const RenderList& list, CameraFrame& out) {
    out.Clear();
    const ViewInfo& view = list.view;
    const PixelScale pixelScale(camera);
    // Signed distance along the view direction, not distance from the camera point; it is negative
    // behind the camera.
    auto depthOf = [&](glm::vec3 p) { return glm::dot(p - view.position, view.forward); };

    // Opaque meshes: by queue, then material and mesh, so state changes are few.
    for (const MeshDraw& d : list.meshes) {
        // A mesh without a material counts as opaque.
        bool transparent = d.material && d.material->IsTransparent();
        (transparent ? out.transparentMeshes : out.opaque).push_back(&d);
    }
    std::sort(out.opaque.begin(), out.opaque.end(), [](const MeshDraw* a, const MeshDraw* b) {
        // Meshes without a material sort as queue 2000. Comparing pointers only brings equal
        // materials and meshes together; which group comes first can differ between runs.
        int qa = a->material ? a->material->GetRenderQueue() : 2000;
        int qb = b->material ? b->material->GetRenderQueue() : 2000;
        if (qa != qb) return qa < qb;
        if (a->material != b->material) return a->material < b->material;
        return a->mesh < b->mesh;
    });

    // Masks are marked before anything that might be drawn inside them.
    for (const SpriteDraw& d : list.sprites) {
        if (!d.writesMask) continue;
        float depth = depthOf(glm::vec3(d.world[3]));
        AppendSprite(d, view, pixelScale.At(depth), out.geometry);
        out.hasMasks = true;
    }
    // Closes the last mask batch, so the count taken next covers masks alone and nothing later can
    // extend them.
    out.geometry.Seal();
    std::uint32_t maskBatches = static_cast<std::uint32_t>(out.geometry.batches.size());
    for (std::uint32_t i = 0; i < maskBatches; ++i) out.steps.push_back({false, i});

    // Everything blended: sorting layer, order in layer, then far to near, then submission. The
    // order is packed into two keys per draw, so that sorting compares integers.
    struct Item {
        int kind;  // 0 sprite, 1 geometry, 2 mesh
        std::uint32_t index;
        float depth;
    };
    struct Key {
        std::uint64_t place;  // layer, then order in layer
        std::uint64_t rest;   // far to near, then submission
        bool operator<(const Key& o) const { return place != o.place ? place < o.place : rest < o.rest; }
    };
    thread_local std::vector<Item> items;
    thread_local std::vector<Key> keys;
    items.clear();
    keys.clear();
    // items.size() is read before the push, so the low half of rest is both the item's position
    // and its submission order. Layer rank 0 with order -1 packs to 0x800000007fffffff.
    auto add = [&](const SortPlace& sort, float depth, int kind, std::uint32_t index) {
        keys.push_back({SignedKey(sort.layerRank) << 32 | SignedKey(sort.order),
                        static_cast<std::uint64_t>(FarToNearKey(depth)) << 32 | items.size()});
        items.push_back({kind, index, depth});
    };
    for (std::uint32_t i = 0; i < list.sprites.size(); ++i) {
        const SpriteDraw& d = list.sprites[i];
        // Mask writers were already appended above and have no place in the blended order.
        if (!d.writesMask) add(d.sort, depthOf(glm::vec3(d.world[3])), 0, i);
    }
    for (std::uint32_t i = 0; i < list.geometry.size(); ++i)
        add(list.geometry[i].sort, depthOf(list.geometry[i].pivot), 1, i);
    for (std::uint32_t i = 0; i < out.transparentMeshes.size(); ++i) {
        const MeshDraw& d = *out.transparentMeshes[i];
        // A mesh sorts by the centre of its transformed bounds, as its origin may lie far from
        // what is seen.
        add(d.sort, depthOf(d.mesh->GetBounds().Transformed(d.world).center), 2, i);
    }
    // Each key holds a unique position, so the result is fixed even though std::sort is not
    // stable. Full ties keep sprites before geometry and geometry before meshes, the order they
    // were added in.
    std::sort(keys.begin(), keys.end());

    for (const Key& key : keys) {
        const Item& it = items[key.rest & 0xffffffffu];
        if (it.kind == 2) {
            out.steps.push_back({true, it.index});
            out.geometry.Seal();  // what follows the mesh must not join a batch drawn before it
            continue;
        }
        if (it.kind == 0) {
            AppendSprite(list.sprites[it.index], view, pixelScale.At(it.depth), out.geometry);
        } else {
            const GeometryDraw& d = list.geometry[it.index];
            SpriteBatch state;
            state.material = d.material;
            state.overrides = d.overrides;
            state.texture = d.texture;
            out.geometry.Use(state);
            thread_local std::vector<SpriteVertex> verts;
            verts.resize(d.vertexCount);
            const float kind = static_cast<float>(d.text ? ShapeKind::Text : ShapeKind::Solid);
            for (std::uint32_t k = 0; k < d.vertexCount; ++k) {
                // These vertices are already in world space and are copied without a transform.
                // The draw's indices count from its own first vertex, as Triangles expects.
                const WorldVertex& w = list.vertices[d.firstVertex + k];
                SpriteVertex& v = verts[k];
                v.position = w.position;
                v.local = glm::vec2(0.0f);
                v.uv = w.uv;
                PackColor(w.color, v.color);
                v.shape = glm::vec4(kind, 0, 0, 0);
                v.extra = glm::vec4(0, 2, 0, 1);
            }
            out.geometry.Triangles(verts.data(), verts.size(), list.indices.data() + d.firstIndex,
                                   d.indexCount);
        }
        std::uint32_t last = static_cast<std::uint32_t>(out.geometry.batches.size() - 1);
        if (out.steps.empty() || out.steps.back().mesh || out.steps.back().index != last)
            out.steps.push_back({false, last});
    }
}

// ---- overlay ----

void FrameBuilder::AppendQuad2D(const QuadCommand& q, SpriteGeometry& out) {
    if (q.rect.width <= 0 || q.rect.height <= 0) return;
    const Sprite* s = q.sprite.get();
    SpriteBatch state;
    state.material = q.material.get();
    state.texture = s && s->Shape() == SpriteShape::Texture ? s->GetTexture().get() : nullptr;
    // The clip is part of the batch state, so quads with different clips never share a draw call.
    state.clip = q.clip;
    out.Use(state);

    const glm::vec2 size = q.rect.Size();
    const glm::vec2 centre = q.rect.Center();
    const float rad = glm::radians(q.rotation);
    const float cs = std::cos(rad), sn = std::sin(rad);
    // Box coordinates are pixels relative to the rect's lower-left corner, turned about its centre.
    auto toPosition = [&](glm::vec2 p) {
        // Turns the point about the rect's centre: at 90 degrees an offset of (10, 0) becomes (0,
        // 10), which is counter-clockwise with y up.
        glm::vec2 r = p - size * 0.5f;
        return glm::vec3(centre.x + r.x * cs - r.y * sn, centre.y + r.x * sn + r.y * cs, 0.0f);
    };

    // Without a sprite the native size equals the rect, which makes the scale 1.
    const glm::vec2 native = s ? s->Size() : size;
    const glm::vec2 axisScale = size / native;
    if (s && s->Shape() == SpriteShape::Polygon) {
        // Points sit around the pivot; map the sprite's box onto the rect.
        glm::vec2 offset = s->Pivot() * size;
        auto polyPosition = [&](glm::vec2 p) { return toPosition(p + offset); };
        // Polygons return before the fill is read, so fill settings have no effect on them.
        EmitPolygon(out, *s, axisScale, q.color, polyPosition);
        return;
    }
    // The smaller axis scale keeps corners and rings evenly round under a stretch: scales of 100
    // and 50 turn a radius of 0.2 into 10 pixels.
    ShapeSetup shape = Setup(s, std::min(axisScale.x, axisScale.y));
    QuadPlacement p;
    p.boxMin = {0, 0};
    p.boxSize = size;
    p.visible = {0, 0, size.x, size.y};
    p.margin = 1.5f + shape.softness * 0.5f;
    const float amount = std::clamp(q.fill.amount, 0.0f, 1.0f);
    switch (q.fill.method) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            // Only the visible part shrinks while the box keeps its size. A width of 200 at amount
            // 0.25 from the right shows 150 to 200.
            p.visible = q.fill.origin == 1 ? engine::Rect(size.x * (1 - amount), 0, size.x * amount, size.y)
                                           : engine::Rect(0, 0, size.x * amount, size.y);
            break;
        case FillMethod::Vertical:
            p.visible = q.fill.origin == 1 ? engine::Rect(0, size.y * (1 - amount), size.x, size.y * amount)
                                           : engine::Rect(0, 0, size.x, size.y * amount);
            break;
        case FillMethod::Radial360: {
            // Start angles in radians, indexed by origin: bottom, right, top, left. The index is
            // clamped because callers may pass any int.
            static constexpr float kStart[4] = {-1.5707964f, 0.0f, 1.5707964f, 3.1415927f};
            // A radial fill keeps the whole quad and passes the sweep on in the vertices, since a
            // rectangle cannot cut a wedge.
            p.extra.y = amount;
            p.extra.z = kStart[std::clamp(q.fill.origin, 0, 3)];
            p.extra.w = q.fill.clockwise ? -1.0f : 1.0f;
            break;
        }
    }
    if (p.visible.width <= 0 || p.visible.height <= 0 ||
        (q.fill.method == FillMethod::Radial360 && amount <= 0))
        return;
    EmitShapeQuad(out, s, shape, p, q.color, toPosition);
}

// Lays out one line from left to right, one quad per visible glyph, all in one batch because the
// state is set once.
void FrameBuilder::AppendText2D(const TextCommand& t, SpriteGeometry& out) {
    if (!t.font || t.text.empty()) return;
    GlyphAtlas& atlas = t.font->Atlas();
    SpriteBatch state;
    state.texture = atlas.GetTexture().get();
    state.clip = t.clip;
    out.Use(state);
    // Whole pixels keep glyphs sharp: the atlas holds them at exactly this size.
    float pen = std::round(t.baseline.x);
    const float baseline = std::round(t.baseline.y);
    std::uint8_t color[4];
    PackColor(t.color, color);
    const glm::vec4 shape(static_cast<float>(ShapeKind::Text), 0, 0, 0);
    std::size_t i = 0;
    // NextCodePoint has to move i forward, as the loop has no other step.
    while (i < t.text.size()) {
        char32_t cp = NextCodePoint(t.text, i);
        if (cp == '\n') break;
        const Glyph& g = atlas.Get(cp);
        // Glyphs without width add no quad but still move the pen.
        if (g.size.x > 0) {
            float x0 = pen + g.offset.x, y0 = baseline + g.offset.y;
            float x1 = x0 + g.size.x, y1 = y0 + g.size.y;
            SpriteVertex c[4];
            const glm::vec2 pos[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
            // Texture corners are listed in the same order as the positions, lower-left first and
            // clockwise.
            const glm::vec2 uv[4] = {
                g.atlasMin, {g.atlasMin.x, g.atlasMax.y}, g.atlasMax, {g.atlasMax.x, g.atlasMin.y}};
            for (int k = 0; k < 4; ++k) {
                c[k].position = glm::vec3(pos[k], 0.0f);
                c[k].uv = uv[k];
                std::copy(color, color + 4, c[k].color);
                c[k].shape = shape;
                c[k].extra = glm::vec4(0, 2, 0, 1);
            }
            out.Quad(c);
        }
        pen += g.advance;
    }
}

// Expects the commands already in drawing order. Erasing empty batches afterwards is harmless to
// the rest, because each batch stores an absolute position in the index list.
void FrameBuilder::BuildOverlay(const std::vector<const Draw2DCommand*>& commands, SpriteGeometry& out) {
    out.Clear();
    for (const Draw2DCommand* c : commands) {
        if (c->kind == Draw2DCommand::Kind::Quad)
            AppendQuad2D(c->quad, out);
        else
            AppendText2D(c->text, out);
    }
    // Batches left empty by shapes that drew nothing would only cost state changes.
    out.batches.erase(std::remove_if(out.batches.begin(), out.batches.end(),
                                     [](const SpriteBatch& b) { return b.indexCount == 0; }),
                      out.batches.end());
}

}  // namespace engine
