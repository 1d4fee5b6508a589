/*
 * Copies a mesh attribute by attribute; the form that returns a mesh runs the other one on a new
 * mesh, so a null source gives an empty mesh and not a null pointer.
 */
#include "toolkit/mesh/mesh_copy_utility.h"

namespace mz {

std::shared_ptr<engine::Mesh> mzMeshCopyUtility::CopyMesh(const engine::Mesh* mesh) {
    auto copy = std::make_shared<engine::Mesh>();
    CopyMesh(mesh, *copy);
    return copy;
}

void mzMeshCopyUtility::CopyMesh(const engine::Mesh* from, engine::Mesh& to) {
    to.Clear();
    if (!from || from == &to) return;
    to.SetVertices(from->Vertices());
    to.SetUv(from->Uv());
    to.SetUv2(from->Uv2());
    to.SetColors(from->Colors());
    to.SetTangents(from->Tangents());
    to.SetNormals(from->Normals());
    to.SetBoneWeights(from->BoneWeights());
    to.SetBindPoses(from->BindPoses());
    to.SetBounds(from->GetBounds());
    to.name = from->name;
    to.SetSubMeshCount(from->SubMeshCount());
    // The sub-mesh count is set before this loop, and indices and topology go over together under
    // the same i.
    for (int i = 0; i < from->SubMeshCount(); ++i) to.SetIndices(from->Indices(i), from->Topology(i), i);
    to.RecalculateBounds();
}

}  // namespace mz
