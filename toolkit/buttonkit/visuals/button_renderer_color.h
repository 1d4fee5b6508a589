#pragma once
// Button looks as two colours (white up, black down) of a material, a sprite or a 3D text. With
// dontControlAlpha the target keeps its own alpha (a fade running on it goes on) and only red,
// green and blue change. An empty target is taken from the renderer's own object before the first
// frame (a sprite renderer; a 3D text for the text variant).

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "toolkit/buttonkit/visuals/button_renderer.h"

namespace ButtonKit {

class ButtonRenderer_ColorBase : public ButtonRenderer {
public:
    engine::Color colorUp = engine::Color::White();
    engine::Color colorDown = engine::Color::Black();
    bool dontControlAlpha = false;

    void SetUp() override { Paint(colorUp); }
    void SetDown() override { Paint(colorDown); }

protected:
    // Nothing while there is no target.
    virtual bool HasTarget() const = 0;
    virtual engine::Color TargetColor() const = 0;
    virtual void SetTargetColor(engine::Color color) = 0;

private:
    void Paint(engine::Color color);
};

// The colour of the renderer's own material.
class ButtonRenderer_MaterialColor : public ButtonRenderer_ColorBase {
public:
    engine::Ref<engine::Renderer> spriteRenderer;
    void OnStart() override { TakeOwnIfEmpty<engine::SpriteRenderer>(spriteRenderer); }

protected:
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    engine::Color TargetColor() const override;
    void SetTargetColor(engine::Color color) override;
};

class ButtonRenderer_SpriteColor : public ButtonRenderer_ColorBase {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    void OnStart() override { TakeOwnIfEmpty<engine::SpriteRenderer>(spriteRenderer); }

protected:
    bool HasTarget() const override { return static_cast<bool>(spriteRenderer); }
    engine::Color TargetColor() const override { return spriteRenderer->GetColor(); }
    void SetTargetColor(engine::Color color) override { spriteRenderer->SetColor(color); }
};

class ButtonRenderer_TextColor : public ButtonRenderer_ColorBase {
public:
    engine::Ref<engine::TextMesh> text3D;
    void OnStart() override { TakeOwnIfEmpty<engine::TextMesh>(text3D); }

protected:
    bool HasTarget() const override { return static_cast<bool>(text3D); }
    engine::Color TargetColor() const override { return text3D->GetColor(); }
    void SetTargetColor(engine::Color color) override { text3D->SetColor(color); }
};

}  // namespace ButtonKit
