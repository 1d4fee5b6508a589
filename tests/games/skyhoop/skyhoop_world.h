#pragma once
// A clean headless world for the game's tests: silent log, in-memory store, a phone-sized screen,
// the game's static state emptied, and an empty scene to create objects in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/runtime/runtime.h"

namespace skyhoop::test {

class SkyhoopWorld : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    SkyhoopWorld();
    ~SkyhoopWorld() override;

    void Step(int frames = 1) { rt_.RunFrames(frames, kDt); }
    void RunSeconds(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f)); }
    engine::Object* Make(const std::string& name) { return engine::Object::Create(name); }

    engine::LogCapture capture_;
    engine::Runtime rt_;
};

// Lines in the order they happened.
using Journal = std::vector<std::string>;

}  // namespace skyhoop::test
