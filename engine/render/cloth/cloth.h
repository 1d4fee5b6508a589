#pragma once
// A hanging net of verlet points: a grid whose top row is pinned to the object's transform, pulled by
// gravity, held together by links of fixed rest length and pushed out of the sphere colliders in its
// list. Each frame it writes its links as thin quads into the mesh of a MeshFilter on its object, so
// a MeshRenderer beside it draws the net with whatever material it is given.
//
// The rest shape is a trapezoid in the object's local xy plane hanging below the origin: the top row
// is TopWidth() wide at y 0, the bottom row BottomWidth() wide at y -Height(). Points live in world
// space, so moving the object swings the free rows behind the pinned one. Switching the component off
// and on restarts it from the rest shape; settings changed while it runs apply at the next restart.

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class ClothSphereCollider;
class Mesh;

// One sphere (second empty), or a capsule between two spheres.
struct ClothSphereColliderPair {
    Ref<ClothSphereCollider> first;
    Ref<ClothSphereCollider> second;
};

class Cloth : public Component {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;
    static constexpr int kMaxStepsPerFrame = 4;

    struct Shape {
        int columns = 7;  // points per row, at least 2
        int rows = 5;     // rows of points, the pinned one included, at least 2
        float topWidth = 1.5f;
        float bottomWidth = 0.9f;
        float height = 1.1f;
        float linkWidth = 0.05f;  // of the drawn quads
    };

    const Shape& GetShape() const { return shape_; }
    // Out-of-range values are logged and clamped.
    void SetShape(const Shape& shape);

    // World units per second squared.
    const glm::vec3& Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity) { gravity_ = gravity; }
    // Share of the velocity lost per step, 0..1.
    float Damping() const { return damping_; }
    void SetDamping(float damping);
    // Gap kept between a point and a collider's surface.
    // Share of the way back to the rest shape taken each step, 0..1: what keeps a net from sagging.
    float ShapeStiffness() const { return shapeStiffness_; }
    void SetShapeStiffness(float stiffness);
    float CollisionMargin() const { return margin_; }
    void SetCollisionMargin(float margin) { margin_ = margin < 0 ? 0 : margin; }

    const std::vector<ClothSphereColliderPair>& SphereColliders() const { return colliders_; }
    void SetSphereColliders(std::vector<ClothSphereColliderPair> colliders) {
        colliders_ = std::move(colliders);
    }

    // The next step moves every point with the transform, so a jump of the object does not whip the net.
    void ClearTransformMotion() { clearMotion_ = true; }

    // World positions, row by row from the pinned row; empty before the first enable.
    const std::vector<glm::vec3>& Points() const { return points_; }
    std::size_t PointIndex(int row, int column) const {
        return static_cast<std::size_t>(row) * shape_.columns + column;
    }
    // The rest position of a point in the object's local space.
    glm::vec3 RestPoint(int row, int column) const;
    // Pairs of point indices held at fixed length; the drawn ones come first.
    const std::vector<std::pair<std::size_t, std::size_t>>& Links() const { return links_; }
    std::size_t DrawnLinkCount() const { return drawnLinks_; }

    // Advances the simulation by exactly this much time, in steps of kStepSeconds at most.
    void Simulate(float seconds);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Restart();
    void BuildLinks();
    void Step(float dt);
    void FollowTransform();
    void SolveLinks();
    void PushOutOfColliders();
    void WriteMesh();

    Shape shape_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    float damping_ = 0.06f;
    float shapeStiffness_ = 0.1f;
    float margin_ = 0.02f;
    std::vector<ClothSphereColliderPair> colliders_;
    bool clearMotion_ = false;

    std::vector<glm::vec3> points_;
    std::vector<glm::vec3> previous_;
    std::vector<std::pair<std::size_t, std::size_t>> links_;
    std::vector<float> restLengths_;
    std::size_t drawnLinks_ = 0;
    glm::mat4 lastMatrix_{1.0f};
    float accumulator_ = 0;
};

}  // namespace engine
