/*
 * Turns a facing axis into constant unit vectors, either the facing direction alone or a full
 * frame of width, height and facing for the mesh builders.
 */
#include "toolkit/mesh/mesh_creation_utility.h"

namespace mz {
namespace {

constexpr glm::vec3 kUp{0, 1, 0}, kDown{0, -1, 0}, kForward{0, 0, 1}, kBack{0, 0, -1}, kRight{1, 0, 0},
    kLeft{-1, 0, 0};

}  // namespace

glm::vec3 mzMeshCreationUtility::GetMeshCreationAxisVector(EMeshCreationAxis axis) {
    switch (axis) {
        case EMeshCreationAxis::Down: return kDown;
        case EMeshCreationAxis::Forward: return kForward;
        case EMeshCreationAxis::Back: return kBack;
        case EMeshCreationAxis::Right: return kRight;
        case EMeshCreationAxis::Left: return kLeft;
        case EMeshCreationAxis::Up:
        default: return kUp;
    }
}

std::array<glm::vec3, 3> mzMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis axis) {
    // In every row cross(X, Y) equals -N, for example right x up = (0, 0, 1) for Back. Builders
    // list their corners relying on this, so swapping or negating one vector would turn their
    // triangles to face the other way.
    switch (axis) {
        case EMeshCreationAxis::Down: return {kLeft, kForward, kDown};
        case EMeshCreationAxis::Forward: return {kLeft, kUp, kForward};
        case EMeshCreationAxis::Back: return {kRight, kUp, kBack};
        case EMeshCreationAxis::Right: return {kForward, kUp, kRight};
        case EMeshCreationAxis::Left: return {kBack, kUp, kLeft};
        case EMeshCreationAxis::Up:
        default: return {kRight, kForward, kUp};
    }
}

}  // namespace mz
