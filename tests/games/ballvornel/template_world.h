#pragma once
// An empty scene on a headless runtime with the game's templates registered: enough to instantiate
// shapes and look at them without the game's scene.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/resources/templates.h"
#include "engine/runtime/runtime.h"
#include "games/ballvornel/ballvornel.h"

namespace ballvornel::test {

class TemplateWorldTest : public testing::Test {
protected:
    TemplateWorldTest() {
        engine::Log::SetEnabled(false);
        engine::SceneList::Clear();
        engine::Templates::Clear();
        engine::SceneList::Add("Empty", [] {});
        RegisterTemplates();
        rt_.Start("Empty");
    }

    engine::LogCapture log_;
    engine::Runtime rt_;
};

}  // namespace ballvornel::test
