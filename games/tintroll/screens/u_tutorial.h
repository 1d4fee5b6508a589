#pragma once
// The first level's hint: shown on the tutorial level only, hidden by the first swipe that starts
// a slide.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "helper_library/input/e_direction.h"

namespace tintroll {

class Tile;

class UTutorial : public engine::Component {
public:
    engine::Ref<engine::Object> tutorialRoot;

    void Hide();
    void OnMovementStarted(Tile*, Tile*, helper::EDirection) { Hide(); }
    void OnStart() override;
};

}  // namespace tintroll
