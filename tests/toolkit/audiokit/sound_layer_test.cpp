/*
 * Checks that a sound layer multiplies its volume with those of its parents, and that a loop of
 * parents ends with an error instead of running on.
 */
#include "toolkit/audiokit/sound_layer.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace AudioKit {
namespace {

// 0.5 * 0.8 * 0.5 = 0.2; a layer with no parent and no setting gives 1.
TEST(SoundLayer, ItsVolumeIsTheProductUpTheChain) {
    auto master = std::make_shared<SoundLayer>();
    master->volume = 0.5f;
    auto effects = std::make_shared<SoundLayer>();
    effects->parent = master;
    effects->volume = 0.8f;
    SoundLayer clicks;
    clicks.parent = effects;
    clicks.volume = 0.5f;
    EXPECT_FLOAT_EQ(clicks.Volume(), 0.2f);
    EXPECT_FLOAT_EQ(SoundLayer{}.Volume(), 1.0f);
}

// Starting at a, the walk takes 0.5 and 0.5 and stops on meeting a again: 0.25.
TEST(SoundLayer, AChainThatComesBackCountsEachLayerOnce) {
    engine::LogCapture log;
    auto a = std::make_shared<SoundLayer>();
    auto b = std::make_shared<SoundLayer>();
    a->volume = 0.5f;
    b->volume = 0.5f;
    a->parent = b;
    b->parent = a;
    EXPECT_FLOAT_EQ(a->Volume(), 0.25f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "comes back"));
    b->parent.reset();  // no leak of the loop
}

}  // namespace
}  // namespace AudioKit
