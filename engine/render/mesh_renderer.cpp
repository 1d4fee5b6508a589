/*
 * Turns meshes into draw entries, one per non-empty sub-mesh, and gives their world bounds. Both
 * Submit methods end in SubmitMesh: the plain renderer passes its filter's mesh as it is, while
 * the skinned one first bakes a deformed mesh when it has bones or a non-zero weight. Baking runs
 * on the CPU, blend shapes first and then bones.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {

// Copies the shared mesh once, so edits through the result don't reach its other holders.
// SetSharedMesh clears the flag, and the next call copies again.
std::shared_ptr<Mesh> MeshFilter::GetMesh() {
    if (!ownCopy_) {
        mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
        ownCopy_ = true;
    }
    return mesh_;
}

namespace {

// Entries take plain pointers without ownership, so mesh, material and overrides must outlive the
// use of the list.
void SubmitMesh(const Renderer& r, const Mesh* mesh, const glm::mat4& world,
                const std::vector<std::shared_ptr<Material>>& materials, const MaterialProperties* overrides,
                RenderList& list) {
    if (!mesh || mesh->Vertices().empty()) return;
    for (int i = 0; i < mesh->SubMeshCount(); ++i) {
        if (mesh->Indices(i).empty()) continue;
        MeshDraw d;
        d.mesh = mesh;
        d.subMesh = i;
        d.world = world;
        // With two materials, sub-mesh 2 takes slot min(2, 1) = 1. The check comes first because
        // size() - 1 would wrap round on an empty list.
        if (!materials.empty()) d.material = materials[std::min<size_t>(i, materials.size() - 1)].get();
        d.overrides = overrides;
        d.receiveShadows = r.ReceiveShadows();
        d.castShadows = r.CastShadows();
        d.sort = r.Place();
        list.Add(d);
    }
}

}  // namespace

Bounds MeshRenderer::WorldBounds() const {
    auto* filter = object().GetComponent<MeshFilter>();
    glm::mat4 world = transform().LocalToWorldMatrix();
    if (!filter || !filter->SharedMesh()) return {glm::vec3(world[3]), glm::vec3(0.0f)};
    return filter->SharedMesh()->GetBounds().Transformed(world);
}

void MeshRenderer::Submit(RenderList& list) const {
    auto* filter = object().GetComponent<MeshFilter>();
    if (!filter) return;
    SubmitMesh(*this, filter->SharedMesh().get(), transform().LocalToWorldMatrix(), SharedMaterials(),
               OverridesOrNull(), list);
}

void SkinnedMeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    // Every weight restarts at 0, even when the same mesh is set again.
    weights_.assign(mesh_ ? static_cast<size_t>(mesh_->BlendShapeCount()) : 0, 0.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(weights_.size())) {
        Log::Warning("Blend shape " + std::to_string(index) + " does not exist on " + object().Name());
        return 0;
    }
    return weights_[index];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(weights_.size())) {
        Log::Warning("Blend shape " + std::to_string(index) + " does not exist on " + object().Name());
        return;
    }
    weights_[index] = weight;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!mesh_) {
        out.Clear();
        return;
    }
    std::vector<glm::vec3> v = mesh_->Vertices();
    std::vector<glm::vec3> n = mesh_->Normals();
    // Shapes add up, a weight of 50 adding half of each delta. Shapes added to the mesh after
    // SetSharedMesh have no weight entry, hence the second bound.
    for (int s = 0; s < mesh_->BlendShapeCount() && s < static_cast<int>(weights_.size()); ++s) {
        float w = weights_[s] / 100.0f;
        if (w == 0) continue;
        const BlendShape* shape = mesh_->GetBlendShape(s);
        for (size_t i = 0; i < v.size(); ++i) v[i] += shape->deltaVertices[i] * w;
        if (shape->deltaNormals.size() == n.size())
            for (size_t i = 0; i < n.size(); ++i) n[i] += shape->deltaNormals[i] * w;
    }
    const auto& poses = mesh_->BindPoses();
    const auto& boneWeights = mesh_->BoneWeights();
    if (!bones_.empty() && bones_.size() == poses.size() && boneWeights.size() == v.size()) {
        // Bones move vertices in world space; the result goes back into this renderer's space.
        glm::mat4 toLocal = transform().WorldToLocalMatrix();
        // A bind pose takes a vertex from mesh space into its bone's space, so it is applied
        // first, at the right of the product. A bone that no longer exists keeps the identity.
        std::vector<glm::mat4> skin(bones_.size(), glm::mat4(1.0f));
        for (size_t b = 0; b < bones_.size(); ++b)
            if (Object* bone = bones_[b].get())
                skin[b] = toLocal * bone->transform().LocalToWorldMatrix() * poses[b];
        for (size_t i = 0; i < v.size(); ++i) {
            glm::mat4 m(0.0f);
            float total = 0;
            for (int k = 0; k < 4; ++k) {
                int bi = boneWeights[i].boneIndex[k];
                float w = boneWeights[i].weight[k];
                if (w <= 0 || bi < 0 || bi >= static_cast<int>(skin.size())) continue;
                m += skin[bi] * w;
                total += w;
            }
            // Without a usable weight the vertex stays where the blend shapes put it. Otherwise
            // dividing makes up for weights that don't sum to 1: 0.5 and 0.25 count as 2/3 and
            // 1/3.
            if (total <= 0) continue;
            m /= total;
            v[i] = glm::vec3(m * glm::vec4(v[i], 1.0f));
            if (i < n.size()) n[i] = glm::normalize(glm::mat3(m) * n[i]);
        }
    }
    // The full copy brings sub-meshes, UVs and the rest, so it must come before the deformed
    // channels replace its own.
    out = *mesh_;
    out.SetVertices(std::move(v));
    if (!n.empty()) out.SetNormals(std::move(n));
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    glm::mat4 world = transform().LocalToWorldMatrix();
    if (!mesh_) return {glm::vec3(world[3]), glm::vec3(0.0f)};
    return mesh_->GetBounds().Transformed(world);
}

void SkinnedMeshRenderer::Submit(RenderList& list) const {
    if (!mesh_) return;
    bool deformed =
        !bones_.empty() || std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0; });
    const Mesh* drawn = mesh_.get();
    if (deformed) {
        // Baked into a member, not a local, because the list still points to it after this
        // returns.
        BakeMesh(baked_);
        drawn = &baked_;
    }
    SubmitMesh(*this, drawn, transform().LocalToWorldMatrix(), SharedMaterials(), OverridesOrNull(), list);
}

}  // namespace engine
