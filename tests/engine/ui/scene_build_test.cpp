#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

class SceneBuildTest : public UiTest {
protected:
    ~SceneBuildTest() override { SceneList::Clear(); }
};

// Widgets built in a scene get their hooks only after the whole scene is constructed; the button
// is added before the image it tints.
TEST_F(SceneBuildTest, AWidgetTreeBuiltInASceneWorksFromTheFirstFrame) {
    Screen::SetWindowSize(1080, 1920);
    int clicks = 0;
    SceneList::Add("UiBuild", [&clicks] {
        Object* root = Object::Create("Canvas");
        root->AddComponent<Canvas>();
        auto* scaler = root->AddComponent<CanvasScaler>();
        scaler->SetScaleMode(ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({540, 960});
        Object* play = Object::Create("Play", root);
        RectTransform* rt = play->AddComponent<RectTransform>();
        rt->SetSizeDelta({200, 80});
        rt->SetAnchoredPosition({0, -100});
        play->AddComponent<Button>()->Clicked().AddListener([&clicks] { ++clicks; });
        play->AddComponent<Image>();
        Object* label = Object::Create("Label", play);
        label->AddComponent<RectTransform>()->Stretch();
        label->AddComponent<Text>()->SetText("Play");
    });
    ASSERT_TRUE(rt_.Start("UiBuild"));
    Button* play = FindObject("Play")->GetComponent<Button>();
    EXPECT_EQ(play->TargetGraphic(), FindObject("Play")->GetComponent<Image>());
    Tap({540, 960 - 200});  // 100 units below the centre at scale 2
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FindObject("Label")->GetComponent<Text>()->DisplayText(), "Play");
    EXPECT_EQ(RequireRect(*FindObject("Play")).ScreenRect(), engine::Rect(340, 680, 400, 160));
}

}  // namespace
}  // namespace engine::ui
