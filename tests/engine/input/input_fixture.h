#pragma once
// Input is process-wide: each test starts from an empty state with the default settings.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Restore(); }
    void TearDown() override { Restore(); }

    static void Restore() {
        Input::Reset();
        Input::SetMultiTouchEnabled(true);
        Input::SetScreenSize(450, 800);
    }

    // Finger id and phase of every reported touch, in list order.
    static std::vector<std::pair<int, TouchPhase>> Phases() {
        std::vector<std::pair<int, TouchPhase>> phases;
        for (const Touch& t : Input::Touches()) phases.emplace_back(t.fingerId, t.phase);
        return phases;
    }

    LogCapture log_;
};

using PhaseList = std::vector<std::pair<int, TouchPhase>>;

}  // namespace engine
