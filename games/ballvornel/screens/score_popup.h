#pragma once
// The "+N" that rises 20 pixels over a world point and fades out in 1.5 s.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace ballvornel {

class GetScoreTextAnimation : public engine::Component {
public:
    static constexpr float DURATION = 1.5f;
    static constexpr float SPEED = 20;

    void PlayAnimation(glm::vec3 world, int score);
    float Elapsed() const { return elapsed_; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void Place(float rise);

    float elapsed_ = DURATION;
    glm::vec3 position_{0};
    engine::Ref<engine::ui::RectTransform> rect_;
    engine::Ref<engine::ui::Text> text_;
};

}  // namespace ballvornel
