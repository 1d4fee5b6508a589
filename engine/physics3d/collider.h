#pragma once
// Base of the 3D colliders: a shape on an object. A collider joins the nearest body on its object or an
// ancestor; without one it is static. Triggers report overlaps and push nothing.

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/physics3d/physics_material.h"
#include "engine/physics3d/proxy_info.h"

class btCollisionShape;
class btRigidBody;

namespace engine {

class Body;
class Physics3DWorld;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    const PhysicsMaterial& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial& material) { material_ = material; }
    // Offset of the shape in the object's local space; it scales with the object.
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // The body this collider is part of; null while static or out of the world.
    Body* AttachedBody() const { return body_; }
    // Enabled on an active object and simulated. False inside an exit raised because this collider left.
    bool IsInWorld() const { return placement_ != Placement::Out; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at a world scale that is signed and never zero on any axis. `concaveAllowed` is false
    // for a collider of a dynamic body, which Bullet only simulates with convex shapes.
    virtual std::unique_ptr<btCollisionShape> BuildShape(const glm::vec3& scale,
                                                         bool concaveAllowed) const = 0;
    // Radius of a sphere that fits inside the shape, used for continuous collision.
    virtual float InnerRadius(const glm::vec3& scale) const = 0;
    // Subclasses call this after a size change; the body and its other colliders are kept.
    void ShapeChanged();

private:
    friend class Physics3DWorld;
    friend class Body;
    enum class Placement { Out, Alone, Child };

    bool trigger_ = false;
    PhysicsMaterial material_;
    glm::vec3 center_{0};

    // World bookkeeping, owned by Physics3DWorld.
    Placement placement_ = Placement::Out;
    Body* body_ = nullptr;
    std::uint32_t id_ = 0;  // the world's id for contact pairs, fresh each time the collider enters
    std::unique_ptr<btCollisionShape> shape_;
    glm::vec3 shapeScale_{1};
    bool shapeConcave_ = false;
    std::unique_ptr<btRigidBody> alone_;  // the collision object of a collider that stands alone
    ProxyInfo aloneInfo_;
    int listIndex_ = -1;           // in the world's list of lone colliders, or in the body's compound
    glm::vec3 syncedPosition_{0};  // alone: shape pose last given to Bullet; child: pose in the body
    glm::quat syncedRotation_{1, 0, 0, 0};
    bool jumpNext_ = false;
    bool queryMoved_ = false;  // alone: moved to its transform for a query since the last step
};

}  // namespace engine
