/*
 * Builds tangents in two passes. The first adds each triangle's s and t directions to its three
 * corners, and the second turns each vertex's sums into a unit tangent and a sign. The mesh is
 * changed only by the final SetTangents, so the early returns leave it as it was.
 */
#include "toolkit/mesh/mesh_tangent_utility.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace mz {
namespace {

// The tangent made perpendicular to the normal and unit length; a tangent along the normal (or
// none) gets any unit vector perpendicular to it.
glm::vec3 Orthonormalised(glm::vec3 normal, glm::vec3 tangent) {
    // Subtracts the part along the normal, which must be unit length: normal (0, 0, 1) and tangent
    // (3, 0, 4) leave (3, 0, 0), then (1, 0, 0).
    glm::vec3 t = tangent - normal * glm::dot(normal, tangent);
    float length = glm::length(t);
    if (length > 1e-20f && std::isfinite(length)) return t / length;
    // The x axis serves unless the normal lies close to it, where the projection would leave
    // almost nothing to normalise.
    glm::vec3 other = std::abs(normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(other - normal * glm::dot(normal, other));
}

glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
    float length = glm::length(v);
    return length > 1e-20f && std::isfinite(length) ? v / length : fallback;
}

}  // namespace

void mzMeshTangentUtility::CalculateMeshTangents(engine::Mesh* mesh) {
    if (!mesh) return;
    const std::vector<glm::vec3>& vertices = mesh->Vertices();
    const std::vector<glm::vec2>& uv = mesh->Uv();
    const std::vector<glm::vec3>& normals = mesh->Normals();
    const std::size_t count = vertices.size();
    if (uv.size() < count || normals.size() < count) {
        engine::Log::Warning("mzMeshTangentUtility: mesh \"" + mesh->name + "\" has " + std::to_string(uv.size()) +
                             " texture coordinates and " + std::to_string(normals.size()) + " normals for " +
                             std::to_string(count) + " vertices; its tangents are left as they are");
        return;
    }
    std::vector<glm::vec3> s(count, glm::vec3(0.0f)), t(count, glm::vec3(0.0f));
    const std::vector<std::uint32_t> triangles = mesh->Triangles();
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        std::uint32_t i1 = triangles[i], i2 = triangles[i + 1], i3 = triangles[i + 2];
        // Normals and texture coordinates number at least count here, so this one test covers all
        // three arrays.
        if (i1 >= count || i2 >= count || i3 >= count) continue;
        glm::vec3 e1 = vertices[i2] - vertices[i1], e2 = vertices[i3] - vertices[i1];
        float s1 = uv[i2].x - uv[i1].x, s2 = uv[i3].x - uv[i1].x;
        float t1 = uv[i2].y - uv[i1].y, t2 = uv[i3].y - uv[i1].y;
        float determinant = s1 * t2 - s2 * t1;
        // Zero here makes both directions zero instead of dividing by zero.
        float r = determinant == 0 ? 0 : 1 / determinant;
        // Edges (1, 0, 0) and (0, 1, 0) with texture steps (1, 0) and (0, 1) give determinant 1,
        // sdir (1, 0, 0) and tdir (0, 1, 0).
        glm::vec3 sdir = (t2 * e1 - t1 * e2) * r;
        glm::vec3 tdir = (s1 * e2 - s2 * e1) * r;
        for (std::uint32_t k : {i1, i2, i3}) {
            s[k] += sdir;
            t[k] += tdir;
        }
    }
    std::vector<glm::vec4> tangents(count);
    for (std::size_t a = 0; a < count; ++a) {
        glm::vec3 n = UnitOr(normals[a], glm::vec3(0, 0, -1));
        glm::vec3 tangent = Orthonormalised(n, s[a]);
        // For n (0, 0, 1) and tangent (1, 0, 0) the cross product is (0, 1, 0), so a t sum of (0,
        // -2, 0) gives w = -1; a zero sum gives 1.
        float w = glm::dot(glm::cross(n, tangent), t[a]) < 0 ? -1.0f : 1.0f;
        tangents[a] = glm::vec4(tangent, w);
    }
    mesh->SetTangents(std::move(tangents));
}

}  // namespace mz
