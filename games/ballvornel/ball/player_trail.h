#pragma once
// The ball's trail: it rides just under the ball and shortens its time as the ball speeds up, so the
// trail stays about five units long.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Body;
class Object;
class TrailRenderer;
}  // namespace engine

namespace ballvornel {

class PlayerTrail : public engine::Component {
public:
    glm::vec3 m_Offset{0, -0.35f, 0};

    void Setup(engine::Object* ball);
    void OnUpdate() override;

private:
    engine::Ref<engine::Object> player_;
    engine::Ref<engine::Body> playerBody_;
    engine::Ref<engine::TrailRenderer> trail_;
};

}  // namespace ballvornel
