#pragma once
// The screen of play until the full level screens come: the level number at the top, the way back
// to the launcher, and at a win, after a short pause to see the whole maze painted, a panel whose
// NEXT button loads the next level.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace tintroll {

class PlayHud : public engine::Component {
public:
    static constexpr float kVictoryDelay = 0.6f;

    struct Wiring {
        engine::ui::Text* level = nullptr;
        engine::Object* victory = nullptr;
        engine::ui::Text* victoryTitle = nullptr;
    };
    void Wire(const Wiring& wiring);

    void OnStart() override;
    // NEXT.
    void Next();

private:
    engine::Ref<engine::ui::Text> level_;
    engine::Ref<engine::Object> victory_;
    engine::Ref<engine::ui::Text> victoryTitle_;
};

}  // namespace tintroll
