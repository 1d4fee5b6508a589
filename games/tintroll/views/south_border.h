#pragma once
// The grid's south border takes the level's shared block material once the materials are made, so
// it dims with the block tiles at a themed win.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

namespace tintroll {

class SouthBorder : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> renderers;

    void Init();
    void OnStart() override;
};

}  // namespace tintroll
