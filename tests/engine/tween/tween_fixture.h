#pragma once
// Every test starts and ends with no tween alive, so the process-wide list cannot leak between tests.

#include <gtest/gtest.h>

#include "engine/core/ref.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenTest : public testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    static void Clear() {
        Tweens::KillAll();
        Tweens::Tick(0, 0);  // drops the killed ones
    }
    // Ticks with the same scaled and unscaled step; steps are powers of two so sums stay exact.
    static void Step(float deltaTime, int times = 1) {
        for (int i = 0; i < times; ++i) Tweens::Tick(deltaTime, deltaTime);
    }
};

// Something a tween can be linked to and outlive.
class Owner : public Trackable {};

}  // namespace engine
