#pragma once
// Procedural mesh data: vertex channels, sub-meshes with their topology, skinning and blend shapes.
//
// Channels other than positions are optional: empty, or one entry per vertex (a channel of another
// length is ignored when drawing, with a warning once). Writes bump Version(), so the GL backend
// re-uploads into the buffers it already has when the data did not grow.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.h"
#include "engine/render/bounds.h"

namespace engine {

enum class MeshTopology { Triangles, Lines, LineStrip, Points };

struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};
    float weight[4] = {0, 0, 0, 0};
};

struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaVertices;  // one per vertex
    std::vector<glm::vec3> deltaNormals;   // empty or one per vertex
};

class Mesh {
public:
    Mesh();
    // A copy is a mesh of its own (backends cache by Serial()); assigning keeps the target's serial
    // and marks it changed, so a mesh refilled every frame keeps its buffers.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh() = default;

    std::string name;

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<glm::vec3> v);
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    void SetNormals(std::vector<glm::vec3> n);
    const std::vector<glm::vec4>& Tangents() const { return tangents_; }
    void SetTangents(std::vector<glm::vec4> t);
    const std::vector<Color>& Colors() const { return colors_; }
    void SetColors(std::vector<Color> c);
    const std::vector<glm::vec2>& Uv() const { return uv_; }
    void SetUv(std::vector<glm::vec2> uv);
    const std::vector<glm::vec2>& Uv2() const { return uv2_; }
    void SetUv2(std::vector<glm::vec2> uv);

    // Sub-meshes: index lists with a topology each. SetIndices on a sub-mesh past the end adds
    // sub-meshes up to it. Indices outside the vertex range are logged and the sub-mesh is skipped
    // when drawn.
    int SubMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    void SetSubMeshCount(int count);
    void SetTriangles(std::vector<std::uint32_t> indices, int subMesh = 0) {
        SetIndices(std::move(indices), MeshTopology::Triangles, subMesh);
    }
    void SetIndices(std::vector<std::uint32_t> indices, MeshTopology topology, int subMesh = 0);
    // An index out of range reads an empty list.
    const std::vector<std::uint32_t>& Indices(int subMesh = 0) const;
    MeshTopology Topology(int subMesh = 0) const;
    // Every sub-mesh's triangles, in order.
    std::vector<std::uint32_t> Triangles() const;

    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> w);
    const std::vector<glm::mat4>& BindPoses() const { return bindPoses_; }
    void SetBindPoses(std::vector<glm::mat4> poses);

    int BlendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    void AddBlendShape(BlendShape shape);
    const BlendShape* GetBlendShape(int index) const;
    // -1 when unknown.
    int BlendShapeIndex(const std::string& name) const;

    // Area-weighted smooth normals; faces of zero area add nothing, and a vertex left without any
    // normal gets (0, 0, -1) (towards a default camera), so the result is always finite.
    void RecalculateNormals();
    // From positions and UVs; without UVs the tangents are any unit vector perpendicular to the normal.
    void RecalculateTangents();
    void RecalculateBounds();
    const Bounds& GetBounds() const { return bounds_; }
    void SetBounds(const Bounds& b) { bounds_ = b; }

    // Drops all data but keeps capacity, so a mesh rebuilt every frame allocates nothing.
    void Clear();
    // Ready-made shapes, centred on the origin.
    static Mesh Cube(float size = 1.0f);
    static Mesh Quad(float size = 1.0f);  // in the xy plane, facing -z
    static Mesh Sphere(float diameter = 1.0f, int segments = 16);
    static Mesh Cylinder(float diameter = 1.0f, float height = 1.0f, int segments = 16);

    unsigned long long Version() const { return version_; }
    // Process-unique per mesh object.
    unsigned long long Serial() const { return serial_; }

private:
    void CopyData(const Mesh& other);

    struct SubMesh {
        std::vector<std::uint32_t> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<Color> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<glm::vec2> uv2_;
    std::vector<SubMesh> subMeshes_{1};
    std::vector<BoneWeight> boneWeights_;
    std::vector<glm::mat4> bindPoses_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
    unsigned long long version_ = 0;
    unsigned long long serial_;
};

}  // namespace engine
