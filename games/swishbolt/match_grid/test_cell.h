#pragma once
// Paints a test grid cell by its value: 0 black, 1 white, 2 red; other values keep the colour.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class SpriteRenderer;
}

namespace swishbolt {

class GridCell;

class TestCell : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer_.get(); }

private:
    void Paint(int value);

    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Ref<GridCell> cell_;
    int listener_ = 0;
};

}  // namespace swishbolt
