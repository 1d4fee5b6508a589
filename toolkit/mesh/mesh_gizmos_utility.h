#pragma once
// Editor drawing of a mesh's normals: a line from each vertex along its normal, in the mesh's own
// space, in the given colour (the drawing colour is put back afterwards).

#include "engine/core/color.h"
#include "engine/render/mesh.h"

namespace mz {

class mzMeshGizmosUtility {
public:
    // Nothing for a missing mesh; vertices without a normal draw nothing.
    static void DrawNormalsGizmos(const engine::Mesh* mesh, engine::Color color, float size);
};

}  // namespace mz
