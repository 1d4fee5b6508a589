#pragma once
// The level's labels, set once as the level starts: UCurrentLevel reads "Level N"; UScore shows
// this level's number and the next one's either side of the progress bar.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace tintroll {

class WorldManager;

class UCurrentLevel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> scoreText;

    void DisplayScore();
    void OnStart() override { DisplayScore(); }
};

class UScore : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelCurrent;
    engine::Ref<engine::ui::Text> levelNext;

    void DisplayScore() {}
    void OnStart() override;
};

}  // namespace tintroll
