/*
 * Holds mesh data as parallel per-vertex arrays plus index lists per sub-mesh, derives normals,
 * tangents and bounds from them, and builds a few basic shapes. A serial number identifies the
 * mesh object and a version number its state, so writes raise the version while copies and moves
 * leave the serial alone. Positions come first when filling a mesh: blend shapes are checked
 * against them, and the recalculations size their results by them. Triangles wind clockwise seen
 * from the front, which the normals and the shape builders both rely on.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {
// Atomic, so meshes constructed on different threads still get distinct serials.
std::atomic<unsigned long long> nextSerial{1};
}

Mesh::Mesh() : serial_(nextSerial++) {}

// The copy is a separate object and takes a new serial; only the data comes from the other mesh.
Mesh::Mesh(const Mesh& other) : serial_(nextSerial++) {
    CopyData(other);
}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this != &other) CopyData(other);
    return *this;
}

// The members start at their defaults and the move assignment does the rest. The source keeps its
// own serial.
Mesh::Mesh(Mesh&& other) noexcept : serial_(nextSerial++) {
    *this = std::move(other);
}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this == &other) return *this;
    // One above both versions, so the number never goes back for somebody watching this mesh:
    // versions 3 and 7 give 8.
    unsigned long long keep = std::max(version_, other.version_) + 1;
    name = std::move(other.name);
    vertices_ = std::move(other.vertices_);
    normals_ = std::move(other.normals_);
    tangents_ = std::move(other.tangents_);
    colors_ = std::move(other.colors_);
    uv_ = std::move(other.uv_);
    uv2_ = std::move(other.uv2_);
    subMeshes_ = std::move(other.subMeshes_);
    boneWeights_ = std::move(other.boneWeights_);
    bindPoses_ = std::move(other.bindPoses_);
    blendShapes_ = std::move(other.blendShapes_);
    bounds_ = other.bounds_;
    version_ = keep;
    // A mesh keeps at least one sub-mesh, and the move has taken the source's list, so it gets a
    // fresh one.
    other.subMeshes_.assign(1, SubMesh{});
    // The source lost its data, which is a change to it as well.
    ++other.version_;
    return *this;
}

void Mesh::CopyData(const Mesh& other) {
    // Element-wise assignment reuses this mesh's capacity.
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    colors_ = other.colors_;
    uv_ = other.uv_;
    uv2_ = other.uv2_;
    subMeshes_ = other.subMeshes_;
    boneWeights_ = other.boneWeights_;
    bindPoses_ = other.bindPoses_;
    blendShapes_ = other.blendShapes_;
    bounds_ = other.bounds_;
    // The same rule as in the move assignment: the version ends above both.
    version_ = std::max(version_, other.version_) + 1;
}

// Other per-vertex arrays are left as they are, so a new vertex count means setting those again
// too. Bounds depend on positions alone, which is why no other setter refreshes them.
void Mesh::SetVertices(std::vector<glm::vec3> v) {
    vertices_ = std::move(v);
    ++version_;
    RecalculateBounds();
}
void Mesh::SetNormals(std::vector<glm::vec3> n) {
    normals_ = std::move(n);
    ++version_;
}
void Mesh::SetTangents(std::vector<glm::vec4> t) {
    tangents_ = std::move(t);
    ++version_;
}
void Mesh::SetColors(std::vector<Color> c) {
    colors_ = std::move(c);
    ++version_;
}
void Mesh::SetUv(std::vector<glm::vec2> uv) {
    uv_ = std::move(uv);
    ++version_;
}
void Mesh::SetUv2(std::vector<glm::vec2> uv) {
    uv2_ = std::move(uv);
    ++version_;
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    ++version_;
}
void Mesh::SetBindPoses(std::vector<glm::mat4> poses) {
    bindPoses_ = std::move(poses);
    ++version_;
}

// Shrinking drops the last sub-meshes with their indices; growing adds default ones.
void Mesh::SetSubMeshCount(int count) {
    if (count < 1) count = 1;
    subMeshes_.resize(static_cast<size_t>(count));
    ++version_;
}

void Mesh::SetIndices(std::vector<std::uint32_t> indices, MeshTopology topology, int subMesh) {
    if (subMesh < 0) {
        Log::Warning("Mesh '" + name + "': sub-mesh " + std::to_string(subMesh) + " does not exist");
        return;
    }
    // A gap is filled with default sub-meshes: setting sub-mesh 3 on a mesh that has one also
    // creates 1 and 2. Index values are not compared with the vertex count here; the
    // recalculations skip triangles that point outside.
    if (subMesh >= SubMeshCount()) subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
    subMeshes_[subMesh].indices = std::move(indices);
    subMeshes_[subMesh].topology = topology;
    ++version_;
}

const std::vector<std::uint32_t>& Mesh::Indices(int subMesh) const {
    // A static empty list gives the returned reference something to refer to for a bad index.
    static const std::vector<std::uint32_t> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes_[subMesh].indices : none;
}

MeshTopology Mesh::Topology(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() ? subMeshes_[subMesh].topology : MeshTopology::Triangles;
}

// Joins the triangle lists in sub-mesh order into a new vector; sub-meshes of other topologies are
// left out.
std::vector<std::uint32_t> Mesh::Triangles() const {
    std::vector<std::uint32_t> out;
    for (const SubMesh& s : subMeshes_)
        if (s.topology == MeshTopology::Triangles) out.insert(out.end(), s.indices.begin(), s.indices.end());
    return out;
}

void Mesh::AddBlendShape(BlendShape shape) {
    // The comparison uses the vertices present now, so they must be set before their shapes are
    // added.
    if (shape.deltaVertices.size() != vertices_.size()) {
        Log::Warning("Mesh '" + name + "': blend shape '" + shape.name + "' has " +
                     std::to_string(shape.deltaVertices.size()) + " deltas for " +
                     std::to_string(vertices_.size()) + " vertices; not added");
        return;
    }
    blendShapes_.push_back(std::move(shape));
    ++version_;
}

// The pointer leads into the vector, so adding a shape or clearing the mesh can invalidate it.
const BlendShape* Mesh::GetBlendShape(int index) const {
    return index >= 0 && index < BlendShapeCount() ? &blendShapes_[index] : nullptr;
}

int Mesh::BlendShapeIndex(const std::string& shapeName) const {
    for (int i = 0; i < BlendShapeCount(); ++i)
        if (blendShapes_[i].name == shapeName) return i;
    return -1;
}

// Sums the face normals around each vertex and normalises the sums. The cross product's length is
// twice the triangle's area, so large faces weigh more, and vertices shared between faces come out
// smooth.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    const size_t count = vertices_.size();
    for (const SubMesh& s : subMeshes_) {
        if (s.topology != MeshTopology::Triangles) continue;
        // The bound leaves out an incomplete triple at the end of the list.
        for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
            std::uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            if (a >= count || b >= count || c >= count) continue;
            // Left-handed: clockwise triangles (seen from the front) face the viewer.
            glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // One infinite or NaN face would spoil the sums of its three vertices.
            if (!std::isfinite(face.x) || !std::isfinite(face.y) || !std::isfinite(face.z)) continue;
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    }
    for (glm::vec3& v : n) {
        float len = glm::length(v);
        // Vertices without a usable face, or whose faces cancel out, get -z instead of a division
        // by nearly zero.
        v = len > 1e-20f && std::isfinite(len) ? v / len : glm::vec3(0, 0, -1);
    }
    normals_ = std::move(n);
    ++version_;
}

// Finds the directions in which u and v grow across each triangle, sums them per vertex, then
// makes the tangent perpendicular to the normal. Missing normals are calculated first, since the
// second half reads one per vertex.
void Mesh::RecalculateTangents() {
    const size_t count = vertices_.size();
    if (normals_.size() != count) RecalculateNormals();
    std::vector<glm::vec3> tan(count, glm::vec3(0.0f)), bit(count, glm::vec3(0.0f));
    // Without one UV per vertex the sums stay zero, and the vertices get a fallback tangent with w
    // = 1.
    if (uv_.size() == count) {
        for (const SubMesh& s : subMeshes_) {
            if (s.topology != MeshTopology::Triangles) continue;
            for (size_t i = 0; i + 2 < s.indices.size(); i += 3) {
                std::uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
                if (a >= count || b >= count || c >= count) continue;
                glm::vec3 e1 = vertices_[b] - vertices_[a], e2 = vertices_[c] - vertices_[a];
                glm::vec2 d1 = uv_[b] - uv_[a], d2 = uv_[c] - uv_[a];
                // Twice the signed UV area. For a quad's first triangle, d1 = (0,1) and d2 = (1,1)
                // give -1, and t becomes e2 - e1, the quad's full width along its right side.
                float det = d1.x * d2.y - d2.x * d1.y;
                // Corners whose UVs lie on one line define no direction, and dividing by det would
                // blow up.
                if (std::abs(det) < 1e-20f) continue;
                float r = 1.0f / det;
                glm::vec3 t = (e1 * d2.y - e2 * d1.y) * r, bt = (e2 * d1.x - e1 * d2.x) * r;
                for (std::uint32_t k : {a, b, c}) {
                    tan[k] += t;
                    bit[k] += bt;
                }
            }
        }
    }
    std::vector<glm::vec4> out(count);
    for (size_t i = 0; i < count; ++i) {
        glm::vec3 nrm = normals_[i];
        // Removing the part along the normal leaves the tangent in the surface plane; this assumes
        // a normal of unit length.
        glm::vec3 t = tan[i] - nrm * glm::dot(nrm, tan[i]);
        // Nothing usable is left, so a direction is made up. The 0.9 test avoids crossing the
        // normal with an axis nearly parallel to it.
        if (glm::length(t) < 1e-12f) {
            // Any unit vector perpendicular to the normal.
            t = std::abs(nrm.x) < 0.9f ? glm::cross(nrm, glm::vec3(1, 0, 0))
                                       : glm::cross(nrm, glm::vec3(0, 1, 0));
        }
        float len = glm::length(t);
        t = len > 1e-12f ? t / len : glm::vec3(1, 0, 0);
        // w stores the side of the bitangent, so it can be rebuilt as cross(normal, tangent) * w.
        // For Quad, normal (0,0,-1) and tangent (1,0,0) cross to (0,-1,0), against the growth of
        // v, so w is -1.
        float w = glm::dot(glm::cross(nrm, t), bit[i]) < 0 ? -1.0f : 1.0f;
        out[i] = glm::vec4(t, w);
    }
    tangents_ = std::move(out);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting at a real vertex keeps the origin out of the box when the mesh lies away from it.
    glm::vec3 lo = vertices_[0], hi = vertices_[0];
    for (const glm::vec3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_ = Bounds::MinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    // The first sub-mesh survives the resize below, so its indices must be emptied here; its
    // topology is kept, as is the mesh's name.
    for (SubMesh& s : subMeshes_) s.indices.clear();
    subMeshes_.resize(1);
    boneWeights_.clear();
    bindPoses_.clear();
    blendShapes_.clear();
    bounds_ = {};
    ++version_;
}

namespace {

// Appends a quad with its own four vertices (flat normals).
void AddQuad(std::vector<glm::vec3>& v, std::vector<glm::vec3>& n, std::vector<glm::vec2>& uv,
             std::vector<std::uint32_t>& idx, glm::vec3 c, glm::vec3 right, glm::vec3 up) {
    // Taken before the insertion, so the indices point at this quad's own vertices.
    auto base = static_cast<std::uint32_t>(v.size());
    // up (0,1,0) and right (1,0,0) give (0,0,-1), so the choice of right decides which way the
    // quad faces.
    glm::vec3 normal = glm::normalize(glm::cross(up, right));
    // right and up are half extents. The corners go bottom left, top left, top right, bottom
    // right, and the UVs below follow that order.
    v.insert(v.end(), {c - right - up, c - right + up, c + right + up, c + right - up});
    n.insert(n.end(), 4, normal);
    uv.insert(uv.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    // Clockwise as seen from the side the normal points to.
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

}  // namespace

// Six separate quads make 24 vertices and 36 indices; corners are not shared, so the edges stay
// hard.
Mesh Mesh::Cube(float size) {
    Mesh m;
    m.name = "Cube";
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    float h = size * 0.5f;
    AddQuad(v, n, uv, idx, {0, 0, -h}, {h, 0, 0}, {0, h, 0});   // front (-z)
    // right points to -x here, which turns the normal to +z, away from the centre.
    AddQuad(v, n, uv, idx, {0, 0, h}, {-h, 0, 0}, {0, h, 0});   // back
    AddQuad(v, n, uv, idx, {h, 0, 0}, {0, 0, h}, {0, h, 0});    // right
    AddQuad(v, n, uv, idx, {-h, 0, 0}, {0, 0, -h}, {0, h, 0});  // left
    AddQuad(v, n, uv, idx, {0, h, 0}, {h, 0, 0}, {0, 0, h});    // top
    AddQuad(v, n, uv, idx, {0, -h, 0}, {h, 0, 0}, {0, 0, -h});  // bottom
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUv(std::move(uv));
    m.SetTriangles(std::move(idx));
    return m;
}

// Lies in the xy plane around the origin and faces -z, like the front of Cube.
Mesh Mesh::Quad(float size) {
    Mesh m;
    m.name = "Quad";
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    float h = size * 0.5f;
    AddQuad(v, n, uv, idx, {0, 0, 0}, {h, 0, 0}, {0, h, 0});
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUv(std::move(uv));
    m.SetTriangles(std::move(idx));
    return m;
}

// Builds rows of vertices from the bottom pole to the top and joins neighbouring rows. With 16
// segments there are 8 rings, so 9 rows of 17 vertices, 153 in all.
Mesh Mesh::Sphere(float diameter, int segments) {
    Mesh m;
    m.name = "Sphere";
    segments = std::max(segments, 3);
    int rings = std::max(segments / 2, 2);
    float r = diameter * 0.5f;
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    for (int y = 0; y <= rings; ++y) {
        float phi = 3.14159265f * y / rings;
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam.
        for (int x = 0; x <= segments; ++x) {
            float theta = 6.2831853f * x / segments;
            // phi = 0 gives (0,-1,0), the bottom pole. The direction has unit length and so serves
            // as the normal too.
            glm::vec3 dir(std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta));
            v.push_back(dir * r);
            n.push_back(dir);
            uv.push_back({static_cast<float>(x) / segments, static_cast<float>(y) / rings});
        }
    }
    for (int y = 0; y < rings; ++y)
        for (int x = 0; x < segments; ++x) {
            // b lies directly above a, one row further on: with 16 segments, y = 1 and x = 2 give
            // a = 19 and b = 36.
            std::uint32_t a = y * (segments + 1) + x, b = a + segments + 1;
            idx.insert(idx.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUv(std::move(uv));
    m.SetTriangles(std::move(idx));
    return m;
}

Mesh Mesh::Cylinder(float diameter, float height, int segments) {
    Mesh m;
    m.name = "Cylinder";
    segments = std::max(segments, 3);
    float r = diameter * 0.5f, h = height * 0.5f;
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<std::uint32_t> idx;
    // Each column adds a bottom and then a top vertex, so bottoms have even indices and tops odd
    // ones.
    for (int x = 0; x <= segments; ++x) {
        float theta = 6.2831853f * x / segments;
        glm::vec3 dir(std::cos(theta), 0, std::sin(theta));
        v.push_back(dir * r + glm::vec3(0, -h, 0));
        v.push_back(dir * r + glm::vec3(0, h, 0));
        n.insert(n.end(), 2, dir);
        uv.push_back({static_cast<float>(x) / segments, 0});
        uv.push_back({static_cast<float>(x) / segments, 1});
    }
    for (int x = 0; x < segments; ++x) {
        // For x = 1 the triangles are 2, 3, 5 and 2, 5, 4.
        std::uint32_t a = 2 * x;
        idx.insert(idx.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
    // The caps need their own rim vertices because their normals point along y, not outwards.
    for (int cap = 0; cap < 2; ++cap) {
        float y = cap ? h : -h;
        glm::vec3 normal(0, cap ? 1.0f : -1.0f, 0);
        // The rim follows directly after the centre, so rim vertex x has index centre + 1 + x.
        auto centre = static_cast<std::uint32_t>(v.size());
        v.push_back({0, y, 0});
        n.push_back(normal);
        uv.push_back({0.5f, 0.5f});
        for (int x = 0; x <= segments; ++x) {
            float theta = 6.2831853f * x / segments;
            v.push_back({std::cos(theta) * r, y, std::sin(theta) * r});
            n.push_back(normal);
            uv.push_back({0.5f + std::cos(theta) * 0.5f, 0.5f + std::sin(theta) * 0.5f});
        }
        for (int x = 0; x < segments; ++x) {
            std::uint32_t a = centre + 1 + x;
            // Seen from outside, the two caps run round in opposite directions, so the top swaps
            // its rim vertices to stay clockwise.
            if (cap)
                idx.insert(idx.end(), {centre, a + 1, a});
            else
                idx.insert(idx.end(), {centre, a, a + 1});
        }
    }
    m.SetVertices(std::move(v));
    m.SetNormals(std::move(n));
    m.SetUv(std::move(uv));
    m.SetTriangles(std::move(idx));
    return m;
}

}  // namespace engine
