#pragma once
// The number of balls, shown at the head while the snake has any.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"

namespace coilrun {

class BallSnake;

class BallSnake_BallCounter : public engine::Component {
public:
    engine::Ref<BallSnake> ballSnake;
    engine::Ref<engine::TextMesh> valueTextComponent;
    bool place = true;  // follow the head

    void OnLateUpdate() override;

private:
    int shown_ = -1;
};

}  // namespace coilrun
