#pragma once
// Base of the 2D colliders. A collider joins the nearest body on its object or an ancestor; without
// one it is static. Its tag and layer are its object's. The transform's scale applies, mirroring
// included; a shape scaled below Box2D's smallest size is left out until it grows again.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics2d/physics_material2d.h"
#include "engine/physics2d/transform_sync2d.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body2D;
class FixtureSink2D;
class Physics2DWorld;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    // In the object's local space, before its scale.
    const glm::vec2& Offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);
    const PhysicsMaterial2D& Material() const { return material_; }
    void SetMaterial(const PhysicsMaterial2D& material);
    // Used when the body's mass comes from its colliders.
    float Density() const { return density_; }
    void SetDensity(float density);

    Body2D* AttachedBody() const { return body_; }
    // Takes part in contacts and queries now. False inside the exit callbacks a removal raises.
    bool IsInWorld() const;
    // Whether the world point lies in this collider's shapes, trigger or not, as the world stands now
    // (transform writes since the last step included). False while it is out of the world.
    bool OverlapPoint(const glm::vec2& point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Adds the shapes, with the collider's local space mapped into the body's by frame.
    virtual void BuildShapes(const Affine2D& frame, FixtureSink2D& sink) const = 0;
    // Derived classes call this after a geometry change; the body and the other colliders stay.
    void ShapeChanged();
    // Logs a refused value, naming the collider.
    void Refuse(const char* what) const;
    // Local points, offset and mapped by frame, less those the scale brings too close to the one before.
    std::vector<glm::vec2> PlacedPoints(const std::vector<glm::vec2>& points, const Affine2D& frame) const;

private:
    friend class Physics2DWorld;
    friend class Body2D;
    friend class ContactTracker2D;

    void Reconcile();
    void Enter();
    void Leave();
    // Moves the fixtures onto another body (null: a static body of its own).
    void Reattach(Body2D* body);
    void BuildFixtures();
    void AddShapes();
    void ClearShapes();
    void DestroyFixtures();
    // The body the fixtures lived on is gone; forget them.
    void DropFixtures();
    void SyncFromTransform();
    // Rebuilds when the frame relative to the body changed.
    void RefreshFrame();
    void RefreshLayer();
    b2Body* Host() const;
    Affine2D CurrentFrame() const;
    void ForgetWorld();

    Physics2DWorld* world_ = nullptr;
    size_t registryIndex_ = 0;
    std::uint32_t serial_;
    bool wanted_ = false;
    bool inWorld_ = false;
    bool pendingReconcile_ = false;

    bool trigger_ = false;
    glm::vec2 offset_{0.0f};
    PhysicsMaterial2D material_;
    float density_ = 1;

    Body2D* body_ = nullptr;
    b2Body* staticBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    bool onBodyObject_ = false;
    ChainStamp stamp_;
    Affine2D frame_;
    Rigid2D staticPose_;
    int layer_ = 0;
    bool warnedLayer_ = false;
};

}  // namespace engine
