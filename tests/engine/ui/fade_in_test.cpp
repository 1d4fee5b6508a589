// A screen that fades in: over a quarter second of real time, eased out, each time it shows.

#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/fade_in.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class FadeInTest : public UiTest {
protected:
    FadeInTest() {
        screen = &Of(MakeCanvas());
        screen->AddComponent<FadeIn>();
        group = screen->GetComponent<CanvasGroup>();
    }
    // kDt is 1/64 s, so 16 frames make the whole fade.
    static int Frames(float seconds) { return static_cast<int>(seconds / kDt + 0.5f); }

    Object* screen;
    CanvasGroup* group;
};

TEST_F(FadeInTest, ItEasesInOverAQuarterSecondOfRealTime) {
    ASSERT_NE(group, nullptr) << "the fade brings its canvas group";
    // Paused games fade their screens in all the same.
    Time::SetTimeScale(0);
    struct Case {
        float at;
        float alpha;
    };
    const Case cases[] = {{FadeIn::kSeconds / 4, 1 - 0.75f * 0.75f},
                          {FadeIn::kSeconds / 2, 0.75f},
                          {FadeIn::kSeconds, 1},
                          {FadeIn::kSeconds * 2, 1}};
    int done = 0;
    for (const Case& c : cases) {
        Step(Frames(c.at) - done);
        done = Frames(c.at);
        EXPECT_NEAR(group->Alpha(), c.alpha, 1e-4f) << "at " << c.at << " s";
    }
}

TEST_F(FadeInTest, ShowingItAgainFadesAgain) {
    Step(Frames(FadeIn::kSeconds));
    ASSERT_FLOAT_EQ(group->Alpha(), 1);
    screen->SetActive(false);
    Step();
    screen->SetActive(true);
    Step(Frames(FadeIn::kSeconds / 2));
    EXPECT_NEAR(group->Alpha(), 0.75f, 1e-4f);
}

}  // namespace
}  // namespace engine::ui
