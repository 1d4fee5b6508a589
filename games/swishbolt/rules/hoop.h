#pragma once
// One basket: a body on a hinge with a rim collider, a panel, the tagged colliders the ball tests, a
// cloth net that swings when the ball passes, and effects for a swish and for a ball on fire. Between
// uses it waits, inactive, in a pool.
//
// Shapes carry no colour of their own here: a renderer's colour is its look. So where a hoop's sprites
// are "made white" (back to normal) they take back the colour they were built with, in normalColors.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/swishbolt/scene/color_parameters.h"

namespace engine {
class Body2D;
class Cloth;
class ClothSphereCollider;
class Collider2D;
class HingeJoint2D;
class Material;
class MeshRenderer;
class Object;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace swishbolt {

class Sparks;

class Hoop : public engine::Component {
public:
    static constexpr const char* kEnterTag = "HoopEnter";
    static constexpr const char* kZoneTag = "HoopZone";
    static constexpr const char* kPanelTag = "HoopPanel";
    static constexpr const char* kRimTag = "HoopRim";
    static constexpr engine::Color kPanelSideColor{0.75f, 0.75f, 0.75f, 1};

    struct EditorReferences {
        engine::Ref<engine::SpriteRenderer> hoopBackRenderer;
        engine::Ref<engine::SpriteRenderer> hoopFrontRenderer;
        engine::Ref<engine::SpriteRenderer> supportRenderer;
        engine::Ref<engine::Object> panelSide;
        engine::Ref<engine::Object> panelUp;
        engine::Ref<engine::Cloth> hoopNet;  // may be absent
        engine::Ref<engine::Object> hoop;
        std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
        std::vector<engine::Color> normalColors;  // one per sprite renderer
        std::shared_ptr<engine::Material> normalMaterial;
        std::shared_ptr<engine::Material> burnMaterial;
        engine::Ref<engine::MeshRenderer> netRenderer;  // may be absent
        engine::Ref<Sparks> burnParticles;
        engine::Ref<Sparks> swishParticles;
        engine::Ref<engine::Object> waveContainer;
        engine::Ref<engine::SpriteRenderer> waveSprite;
        engine::Ref<engine::Object> hoopBorderCollider;
        engine::Ref<engine::HingeJoint2D> hoopJoint;
        engine::Ref<engine::Body2D> hoopRigid2d;
    };
    EditorReferences references;

    bool IsHoopActive() const { return isHoopActive_; }
    void SetIsHoopActive(bool active) { isHoopActive_ = active; }
    const std::optional<ColorParameters>& CurrentParameters() const { return currentParameters_; }
    const std::vector<engine::Ref<engine::Collider2D>>& Colliders() const { return colliders_; }

    void ResetHoop();
    void SetHoopCollider(engine::ClothSphereCollider* sphereCollider);
    void RemoveHoopCollider();
    void DisableBorderCollider();
    void DisableJointPhysics();
    void EnableColliders(bool state);
    void Burn();
    void StopBurn();
    void SoftBurn();
    void Swish();
    void SetColor(const ColorParameters& parameters);
    void SetPanelSize(float minSize, float maxSize);
    void DisableSkinnedMeshRenderer();

    void OnCreate() override;
    void OnStart() override;

private:
    void Tint(const engine::Color& color, bool normal);

    std::optional<ColorParameters> currentParameters_;
    std::vector<engine::Ref<engine::Collider2D>> colliders_;
    bool isHoopActive_ = false;
};

}  // namespace swishbolt
