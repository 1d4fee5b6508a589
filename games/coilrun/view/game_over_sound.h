#pragma once
// Scene wiring: the board's first single effect plays when a play ends.

#include "engine/core/component.h"

namespace coilrun {

class GameOverSound : public engine::Component {
public:
    static constexpr int kSound = 0;  // in the board's single effects

    void OnCreate() override;
    void OnDestroy() override;

private:
    int token_ = 0;
};

}  // namespace coilrun
