#pragma once
// Text in the world: glyph quads in the object's xy plane, facing -z like a sprite.
//
// Size: an em of the font is CharacterSize() × FontSize() / 10 world units high, so the defaults
// (font size 10, character size 1) make a one-unit em.

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text.h"
#include "engine/render/text_anchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    std::string DisplayText() const override { return text_; }
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    float CharacterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { characterSize_ = s; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    TextAnchor Anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a) { anchor_ = a; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // Local-space box of the laid-out text.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const override;
    void Submit(RenderList& list) const override;
    std::string DefaultShader() const override { return "Text"; }

private:
    // Glyphs are rasterised at this size and scaled, so world text stays sharp up close.
    static constexpr int kRasterSize = 64;
    std::shared_ptr<Font> RasterFont() const;
    float Scale() const;  // world units per raster pixel

    std::string text_;
    std::string fontName_ = "DejaVuSans";
    int fontSize_ = 10;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    TextAlignment alignment_ = TextAlignment::Center;
    Color color_ = Color::White();
};

}  // namespace engine
