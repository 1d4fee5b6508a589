#pragma once
// An obstacle's start velocity and spin, and the one-way changes of gravity, velocity and mass as
// it falls past set world heights. A contact drops its gravity scale to 0.2 unless it is locked.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Body2D;
}

namespace floatara {

class StartValues : public engine::Component {
public:
    static constexpr float kVelocityScale = 1.5f;
    static constexpr float kContactGravity = 0.2f;

    glm::vec3 velocity{0.0f};
    glm::vec2 additionalVelocity{0.0f};
    float angularVelocity = 0;
    float additionalAngular = 0;
    float gravityScale = 0;
    float gravityHeight = 0;
    float velocityHeight = 0;
    float mass = 1;
    float massHeight = 0;  // 0: the mass never changes
    bool locked = false;

    bool gravChanged() const { return gravChange_; }
    bool velChanged() const { return velChange_; }

    // The spawner names every obstacle after its section.
    void setName(const std::string& name);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    float grav_ = 0;
    engine::Ref<engine::Body2D> rigidbody_;
    bool gravChange_ = false;
    bool velChange_ = false;
};

}  // namespace floatara
