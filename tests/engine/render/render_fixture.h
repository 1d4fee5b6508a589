#pragma once
// A runtime on the null backend with the process-wide render state reset around each test.

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/draw2d.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/runtime/runtime.h"

namespace engine::test {

class RenderTest : public ::testing::Test {
protected:
    RenderTest() {
        Screen::Reset();
        SortingLayers::Reset();
        RenderSettings::Reset();
        Draw2D::Clear();
    }
    ~RenderTest() override {
        Screen::Reset();
        SortingLayers::Reset();
        RenderSettings::Reset();
    }

    Runtime rt;
};

}  // namespace engine::test
