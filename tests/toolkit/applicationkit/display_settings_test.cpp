/*
 * Runs the display components on a stepped runtime and checks what they leave behind in the
 * screen, the materials and the sprite renderers. Some components act once when their object
 * becomes active, so their fields are set while it is still inactive; others act during a frame,
 * so a test sets the fields and then steps. The quality flag, the screen and the sorting layers
 * are process-wide state, which the shared fixture puts back after a test. The depth tests also
 * ask the sorting component directly, without a frame in between.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "support/core_fixture.h"
#include "toolkit/applicationkit/destroy_on_low_end.h"
#include "toolkit/applicationkit/quality.h"
#include "toolkit/applicationkit/render_queue_override.h"
#include "toolkit/applicationkit/renderer_sorting_layer.h"
#include "toolkit/applicationkit/set_application_target_framerate.h"
#include "toolkit/applicationkit/set_screen_resolution.h"
#include "toolkit/applicationkit/sprite_depth_sorting.h"
#include "toolkit/timekit/pause_clock.h"

namespace ApplicationKit {
namespace {

// Undoes the process-wide settings in its destructor, which runs before the base fixture's.
// Without it a low-end flag, a scaled screen or an added layer would leak into the next test in
// the same process. A new test that changes another global must reset it here too.
class DisplaySettingsTest : public engine::test::CoreTest {
protected:
    ~DisplaySettingsTest() override {
        Quality::SetLowEnd(false);
        engine::Screen::Reset();
        engine::SortingLayers::Reset();
    }
};

// Covers both sides of the quality flag. On high end the low-end rate of 30 is ignored and the
// target stays 60.
TEST_F(DisplaySettingsTest, LowEndDevicesLoseCostlyObjectsAndGetTheirOwnFrameRate) {
    auto* rate = engine::Object::Create("Rate");
    rate->AddComponent<SetApplicationTargetFramerate>()->lowEndTargetFramerate = 30;
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);

    Quality::SetLowEnd(true);
    engine::Object* low = engine::Object::Create("LowRate");
    // The rate is applied on activation, so the object stays inactive until its field holds 30; on
    // an active object the component would act before the assignment.
    low->SetActive(false);
    low->AddComponent<SetApplicationTargetFramerate>()->lowEndTargetFramerate = 30;
    low->SetActive(true);
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 30);

    engine::Object::Create("Glow")->AddComponent<DestroyOnLowEnd>();
    // Glow was created on low end and Halo on high end. The flag is already high again when the
    // frame runs, so Glow's removal shows that the choice is made at creation and not during the
    // step.
    Quality::SetHighEnd(true);
    engine::Object::Create("Halo")->AddComponent<DestroyOnLowEnd>();
    rt_.Step(0.02f);
    EXPECT_EQ(engine::FindObject("Glow"), nullptr);
    EXPECT_NE(engine::FindObject("Halo"), nullptr);
}

// The height comes down from 1920 to 1440, a factor of 0.75, and the width follows: 1080 * 0.75 =
// 810. A second scaler must not apply the factor again, which would give 1080; it is turned away
// as a duplicate singleton with a warning.
TEST_F(DisplaySettingsTest, TheResolutionScalesDownOnceAndSaysByHowMuch) {
    engine::Screen::SetWindowSize(1080, 1920);
    auto* scaler = engine::Object::Create("Resolution")->AddComponent<SetScreenResolution>();
    EXPECT_EQ(engine::Screen::Width(), 810);
    EXPECT_EQ(engine::Screen::Height(), 1440);
    EXPECT_FLOAT_EQ(scaler->EffectiveScreenScaleDown(), 0.75f);
    EXPECT_EQ(SetScreenResolution::Instance(), scaler);
    EXPECT_EQ(scaler->Percent(), 0.75f);

    engine::Object::Create("Again")->AddComponent<SetScreenResolution>();
    EXPECT_EQ(engine::Screen::Height(), 1440) << "a second one changes nothing";
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "A singleton can only be instantiated once!"));
}

// The override writes the queue again on each frame, so the 2000 set from outside lasts only until
// the next step.
TEST_F(DisplaySettingsTest, RenderQueuesAreKeptEveryFrame) {
    engine::Object* o = engine::Object::Create("Sprite");
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    auto shared = engine::Material::Create("Sprite");
    renderer->SetSharedMaterial(shared);
    auto* keep = o->AddComponent<RenderQueueOverride>();
    keep->renderQueue = 3100;
    rt_.Step(0.02f);
    EXPECT_EQ(shared->GetRenderQueue(), 3100);
    shared->SetRenderQueue(2000);
    rt_.Step(0.02f);
    EXPECT_EQ(shared->GetRenderQueue(), 3100);

    // From here the override works on the renderer's own material. The shared one keeps the 3100
    // from before, so other renderers using it would not be affected.
    keep->useSharedMaterial = false;
    keep->renderQueue = 3200;
    rt_.Step(0.02f);
    EXPECT_EQ(renderer->GetMaterial()->GetRenderQueue(), 3200);
    EXPECT_EQ(shared->GetRenderQueue(), 3100) << "the renderer's own copy changes, not the shared one";

    auto other = engine::Material::Create("Unlit");
    auto* byMaterial = engine::Object::Create("Keeper")->AddComponent<RenderQueueOverride_Material>();
    byMaterial->material = other;
    rt_.Step(0.02f);
    // This variant needs no renderer, just a material. The queue field was not set, so 3000 is its
    // default.
    EXPECT_EQ(other->GetRenderQueue(), 3000);
}

// The layer and order are copied to the renderer on activation, and the copy is skipped while the
// pause clock is paused.
TEST_F(DisplaySettingsTest, ASortingLayerIsSetAtCreationUnlessTheGameIsPaused) {
    engine::SortingLayers::Add("Front");
    // Builds the object inactive so that the layer name and order are in place before activation
    // triggers the copy.
    auto make = [](const char* name) {
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        o->AddComponent<engine::SpriteRenderer>();
        auto* layer = o->AddComponent<RendererSortingLayer>();
        layer->sortingLayerName = "Front";
        layer->orderInLayer = 7;
        o->SetActive(true);
        return o->GetComponent<engine::SpriteRenderer>();
    };
    engine::SpriteRenderer* running = make("Running");
    EXPECT_EQ(running->SortingLayerName(), "Front");
    EXPECT_EQ(running->SortingOrder(), 7);
    EXPECT_NE(TimeKit::PauseClock::Instance(), nullptr) << "reading the pause built the clock";

    TimeKit::PauseClock::Pause("menu", true, false);
    // Skipped because of the pause, so the renderer keeps its defaults, layer Default and order 0.
    engine::SpriteRenderer* paused = make("Paused");
    EXPECT_EQ(paused->SortingLayerName(), "Default");
    EXPECT_EQ(paused->SortingOrder(), 0);
    // Releases the pause under the same key that took it, so the last object below is created
    // unpaused.
    TimeKit::PauseClock::Pause("menu", false, false);

    // No expectation follows: the check is that a missing renderer does not bring the test down.
    engine::Object::Create("NoRenderer")->AddComponent<RendererSortingLayer>();
}

// One row of the depth table: the sprite's world z, the offset added after rounding, and the
// sorting order expected.
struct DepthCase {
    const char* name;
    float z;
    int offset;
    int order;
};

class SpriteDepthTest : public DisplaySettingsTest, public ::testing::WithParamInterface<DepthCase> {};

// The order is -z * 100, rounded, plus the offset. Halves go to the even neighbour: z -0.125 gives
// 12.5 and so 12, z -0.135 gives 13.5 and so 14. With offset 3 the first becomes 12 + 3 = 15, so
// rounding comes before the offset. Positive z lies behind and gives a negative order, 2 becoming
// -200.
TEST_P(SpriteDepthTest, NearerSpritesDrawOnTopAndHalvesRoundToEven) {
    const DepthCase& c = GetParam();
    engine::Object* o = engine::Object::Create("Sprite");
    o->transform().SetPosition({0, 0, c.z});
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    o->AddComponent<SpriteDepthSorting>()->sortingDepthOffset = c.offset;
    rt_.Step(0.02f);
    EXPECT_EQ(renderer->SortingOrder(), c.order);
}

INSTANTIATE_TEST_SUITE_P(Depths, SpriteDepthTest,
                         ::testing::Values(DepthCase{"HalfDown", -0.125f, 0, 12}, DepthCase{"HalfUp", -0.135f, 0, 14},
                                           DepthCase{"WithOffset", -0.125f, 3, 15}, DepthCase{"Behind", 2, 0, -200},
                                           DepthCase{"NegativeHalf", 0.125f, 0, -12}, DepthCase{"Zero", 0, 0, 0}),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return std::string(info.param.name); });

// The sorted parent is found through Middle, which has no sorting component. The child's order is
// the parent's 100, plus 50 for its local z of -0.5, plus its offset of 1.
TEST_F(DisplaySettingsTest, ChildrenSortAgainstTheirSortedParent) {
    engine::Object* parent = engine::Object::Create("Parent");
    parent->transform().SetPosition({0, 0, -1});
    parent->AddComponent<SpriteDepthSorting>();
    engine::Object* middle = engine::Object::Create("Middle", parent);  // no sorting of its own
    engine::Object* child = engine::Object::Create("Child", middle);
    child->transform().SetLocalPosition({0, 0, -0.5f});
    auto* renderer = child->AddComponent<engine::SpriteRenderer>();
    auto* sorting = child->AddComponent<SpriteDepthSorting>();
    sorting->sortingDepthOffset = 1;
    EXPECT_EQ(sorting->Parent(), parent->GetComponent<SpriteDepthSorting>());
    rt_.Step(0.02f);
    EXPECT_EQ(renderer->SortingOrder(), 100 + 50 + 1);

    // Without the local z the child takes the parent's depth and its own offset: 100 + 1.
    sorting->useLocalZPosition = false;
    EXPECT_EQ(sorting->SortingDepth(), 101);

    child->transform().SetParent(nullptr);
    // The parent link is cached, so the component has to be told after the transform moves. Its
    // world z is still -1.5, which gives 150 + 1.
    sorting->NotifyUpdateParent();
    EXPECT_EQ(sorting->Parent(), nullptr);
    EXPECT_EQ(sorting->SortingDepth(), 151) << "on its own: its world depth";
}

// ForceSetParent sets the link without regard to the transforms, so it can build a loop that the
// walk up the parents must survive. The depth is asked twice to show that the result stays the
// same and that the error is not logged again.
TEST_F(DisplaySettingsTest, AForcedLoopOfParentsIsCutAndReportedOnce) {
    auto* a = engine::Object::Create("A")->AddComponent<SpriteDepthSorting>();
    auto* b = engine::Object::Create("B")->AddComponent<SpriteDepthSorting>();
    a->transform().SetPosition({0, 0, -1});
    b->transform().SetPosition({0, 0, -2});
    a->ForceSetParent(b);
    b->ForceSetParent(a);
    // B, whose link back to A is cut, sorts by its world depth; A adds its own.
    EXPECT_EQ(a->SortingDepth(), 200 + 100);
    EXPECT_EQ(a->SortingDepth(), 200 + 100);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace ApplicationKit
