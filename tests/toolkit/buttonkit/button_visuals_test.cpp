/*
 * Attaches visual components to buttons and checks what the renderers show as the buttons are
 * pressed, released, disabled and enabled again. The helper builds button and look on an inactive
 * object and activates it once both are wired, so the look starts from complete settings. Tests
 * add the renderer afterwards and step one frame, in which the look finds it. From then on most
 * changes are expected inside the press or release call itself; only a look with a down delay
 * needs further frames.
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "toolkit/buttonkit/visuals/button_renderer_color.h"
#include "toolkit/buttonkit/visuals/button_renderer_material.h"
#include "toolkit/buttonkit/visuals/button_renderer_object_activation.h"
#include "toolkit/buttonkit/visuals/button_renderer_template.h"
#include "toolkit/buttonkit/visuals/button_renderer_texture.h"
#include "touch_fixture.h"

namespace ButtonKit {
namespace {

using engine::Color;

// Counts the looks it is asked to show.
class CountingRenderer : public ButtonRenderer {
public:
    // Public so that a test can set them back to zero and count from a chosen point.
    int ups = 0, downs = 0;

protected:
    void SetUp() override { ++ups; }
    void SetDown() override { ++downs; }
};

class ButtonVisualsTest : public test::TouchTest {
protected:
    // A button with a look of type T on the same object, wired as a scene wires them.
    template <class T>
    T* MakeLook(const char* name = "Key", float downDelay = 0) {
        engine::Object* o = engine::Object::Create(name);
        // While the object is inactive, adding the components does not enable them, so the look
        // first runs with its button and delay already set.
        o->SetActive(false);
        button_ = o->AddComponent<Button>();
        auto* look = o->AddComponent<T>();
        look->button = button_;
        look->downDelay = downDelay;
        o->SetActive(true);
        return look;
    }
    // The button of the latest MakeLook call only. Tests that make several looks go through each
    // look's own button field.
    Button* button_ = nullptr;
};

TEST_F(ButtonVisualsTest, ADownDelayKeepsAShortTapFromShowingTheDownLook) {
    auto* look = MakeLook<ButtonRenderer_SpriteColor>("Key", 0.2f);
    auto* sprite = look->object().AddComponent<engine::SpriteRenderer>();
    const Color up(0, 0, 1);
    look->colorUp = up;
    look->colorDown = Color(1, 0, 0);
    // The renderer was added after the look was activated, so a frame has to pass before the look
    // finds it and colours it.
    Step();
    EXPECT_EQ(look->spriteRenderer.get(), sprite) << "its own sprite renderer, found before the first frame";
    EXPECT_EQ(sprite->GetColor(), up) << "and shown the current look";

    button_->Press();
    Step(6);  // 0.09 s
    EXPECT_TRUE(look->waitForDown);
    EXPECT_EQ(sprite->GetColor(), up);
    button_->Release();
    // 20 frames are 0.31 s, well past the delay, so a down look still pending after the release
    // would show here.
    Step(20);
    EXPECT_EQ(sprite->GetColor(), up) << "the tap never showed the down look";

    button_->Press();
    // The delay of 0.2 s is 12.8 frames: after 12 the up colour must still show, and from the 13th
    // on the down colour may.
    Step(12);  // 0.1875 s
    EXPECT_EQ(sprite->GetColor(), up);
    Step(2);  // 0.21875 s
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0));
    button_->Release();
    // Checked without a frame in between, because the delay holds back only the down look and the
    // up look returns at once.
    EXPECT_EQ(sprite->GetColor(), up);

    // Enabled on a button already down, the look still waits out the delay.
    look->SetEnabled(false);
    button_->Press();
    look->SetEnabled(true);
    EXPECT_EQ(sprite->GetColor(), up);
    // 13 frames are 0.203 s, the first whole number of frames past the delay, counted from the
    // moment the look was enabled.
    Step(13);
    EXPECT_EQ(sprite->GetColor(), Color(1, 0, 0));
}

TEST_F(ButtonVisualsTest, ALookEnabledOnAPressedButtonShowsItDownAndReactsOncePerChange) {
    auto* look = MakeLook<CountingRenderer>();
    EXPECT_EQ(look->ups, 1) << "enabled on a button that is up";
    look->SetEnabled(false);
    button_->Press();
    EXPECT_EQ(look->downs, 0) << "a disabled look does not follow";
    look->SetEnabled(true);
    EXPECT_EQ(look->downs, 1) << "the current state at once";
    look->SetEnabled(false);
    look->SetEnabled(true);
    // Enabling again and running the creation hook again could each subscribe to the button a
    // second time. The counts of exactly one below would then be two.
    look->AfterRuntimeCreation();  // as a renderer made at run time would, once more
    // Clears what the enabling above has counted, so that only the next release and press are
    // measured.
    look->downs = look->ups = 0;
    button_->Release();
    button_->Press();
    EXPECT_EQ(look->ups, 1);
    EXPECT_EQ(look->downs, 1);

    // The button is still pressed here, so without the check for a disabled button, enabling the
    // look would call SetDown again and make the count 2.
    button_->SetEnabled(false);
    look->SetEnabled(false);
    look->SetEnabled(true);
    EXPECT_EQ(look->downs, 1) << "a disabled button leaves the look as it is";
}

TEST_F(ButtonVisualsTest, ColourLooksCanKeepTheirTargetsAlpha) {
    auto* sprite = MakeLook<ButtonRenderer_SpriteColor>();
    auto* spriteRenderer = sprite->object().AddComponent<engine::SpriteRenderer>();
    auto* text = MakeLook<ButtonRenderer_TextColor>("Text");
    auto* textMesh = text->object().AddComponent<engine::TextMesh>();
    auto* material = MakeLook<ButtonRenderer_MaterialColor>("Lit");
    // A sprite renderer will do as the target, since this look colours the renderer's material and
    // not the sprite.
    auto* meshRenderer = material->object().AddComponent<engine::SpriteRenderer>();
    // Lets the three looks find their targets, which were added after activation.
    Step();
    spriteRenderer->SetColor(Color(1, 1, 1, 0.5f));
    textMesh->SetColor(Color(1, 1, 1, 0.5f));
    meshRenderer->GetMaterial()->SetColor(Color(1, 1, 1, 0.5f));
    for (ButtonRenderer* look : std::initializer_list<ButtonRenderer*>{sprite, text, material}) {
        look->button->Press();
    }
    // The look writes its whole colour, so the 0.5 set above is replaced by the alpha of the down
    // colour.
    EXPECT_EQ(spriteRenderer->GetColor(), Color::Black()) << "alpha controlled";
    sprite->dontControlAlpha = text->dontControlAlpha = material->dontControlAlpha = true;
    // Only the sprite gets its half alpha back. The text and the material keep the 1 that the
    // first press wrote, which is why the results below differ.
    spriteRenderer->SetColor(Color(1, 1, 1, 0.5f));
    for (ButtonRenderer* look : std::initializer_list<ButtonRenderer*>{sprite, text, material}) {
        // The buttons are still down from the first loop, and pressing a pressed button changes
        // nothing, so each is released first. Both colour changes must leave the alpha alone.
        look->button->Release();
        look->button->Press();
    }
    EXPECT_EQ(spriteRenderer->GetColor(), Color(0, 0, 0, 0.5f));
    EXPECT_EQ(textMesh->GetColor(), Color(0, 0, 0, 1)) << "the first press set its alpha to 1";
    EXPECT_EQ(meshRenderer->GetMaterial()->GetColor(), Color(0, 0, 0, 1));
}

TEST_F(ButtonVisualsTest, PictureMaterialAndObjectLooks) {
    auto* picture = MakeLook<ButtonRenderer_SpriteTexture>();
    auto* sprite = picture->object().AddComponent<engine::SpriteRenderer>();
    picture->spriteUp = engine::Sprite::Circle();
    picture->spriteDown = engine::Sprite::Rect();
    auto* texture = MakeLook<ButtonRenderer_Texture>("Textured");
    auto* textured = texture->object().AddComponent<engine::SpriteRenderer>();
    texture->spriteDown = engine::Texture::FromPixels({255, 0, 0, 255}, 1, 1);
    auto* material = MakeLook<ButtonRenderer_Material>("Material");
    // This renderer is assigned by hand, while the picture and texture looks above have to find
    // theirs on their own object.
    material->buttonRenderer = material->object().AddComponent<engine::SpriteRenderer>();
    material->up = engine::Material::Create("Sprite", "up");
    material->down = engine::Material::Create("Sprite", "down");
    auto* objects = MakeLook<ButtonRenderer_ObjectActivation>("Objects");
    engine::Object* onUp = engine::Object::Create("OnUp");
    engine::Object* onDown = engine::Object::Create("OnDown");
    // The null stands for an empty slot in the list: it has to be passed over on press and on
    // release without stopping the rest.
    objects->activateOnUp = {onUp, nullptr};
    objects->activateOnDown = {onDown};
    Step();
    for (ButtonRenderer* look : std::initializer_list<ButtonRenderer*>{picture, texture, material, objects})
        look->button->Press();
    EXPECT_EQ(sprite->GetSprite(), picture->spriteDown);
    EXPECT_EQ(textured->GetMaterial()->GetTexture("_MainTex"), texture->spriteDown);
    EXPECT_EQ(material->buttonRenderer->SharedMaterial(), material->down);
    EXPECT_FALSE(onUp->ActiveSelf());
    EXPECT_TRUE(onDown->ActiveSelf());
    for (ButtonRenderer* look : std::initializer_list<ButtonRenderer*>{picture, texture, material, objects})
        look->button->Release();
    EXPECT_EQ(sprite->GetSprite(), picture->spriteUp);
    EXPECT_EQ(material->buttonRenderer->SharedMaterial(), material->up);
    EXPECT_TRUE(onUp->ActiveSelf());
    EXPECT_FALSE(onDown->ActiveSelf());
    // Nothing is checked here but that a press runs through.
    MakeLook<ButtonRenderer_Template>("Template")->button->Press();
    // A colour look with nothing to colour, on its object or set, does nothing.
    MakeLook<ButtonRenderer_SpriteColor>("Bare")->button->Press();
    Step();
}

}  // namespace
}  // namespace ButtonKit
