#pragma once
// Meshes in the world: a filter holds the mesh, a renderer draws each sub-mesh with its material
// slot (sub-mesh i uses slot i; sub-meshes past the last slot reuse the last one).

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

class Object;

class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = false;
    }
    // This filter's own copy, made on first call (an empty mesh when there was none).
    std::shared_ptr<Mesh> GetMesh();
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        ownCopy_ = true;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownCopy_ = false;
};

class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Lit"; }
};

// A mesh deformed by blend shapes (weights 0..100) and, when bones are set, by bone weights.
class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    // Out-of-range indices are logged; reads give 0.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    // One object per bind pose; skinning applies only when the counts match.
    void SetBones(std::vector<Ref<Object>> bones) { bones_ = std::move(bones); }
    const std::vector<Ref<Object>>& Bones() const { return bones_; }

    // The deformed mesh as drawn now, in the renderer's local space.
    void BakeMesh(Mesh& out) const;

    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Lit"; }

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
    std::vector<Ref<Object>> bones_;
    mutable Mesh baked_;
};

}  // namespace engine
