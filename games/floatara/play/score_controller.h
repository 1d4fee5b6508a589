#pragma once
// The score is time survived: 0.75 points per second of game time while a play runs. A continued
// play keeps it; a new play starts it again, with the section count and the used sections.
// The display belongs to each load of the scene; only the static score carries over.

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace floatara {

class ScoreController : public engine::SingleInstance<ScoreController> {
public:
    static inline float score = 0;

    engine::Ref<engine::Object> scoreObject;  // children "Score", "Line", "Distance"
    engine::Ref<engine::Object> levelObject;  // children "LVL", "Line", "Level"
    engine::Ref<engine::ui::Text> levelText;
    float speed = 0.75f;

    bool Running() const { return running_; }

    void enableScore();
    void startScore();
    void stopScore();

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::ui::Text> scoreText_;
    bool running_ = false;
};

}  // namespace floatara
