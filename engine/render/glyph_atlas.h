#pragma once
// Rasterised glyphs of one font and size packed into a texture (white, coverage in alpha).
//
// Glyphs are added on first use; the texture grows (doubling its height) up to kMaxHeight, after
// which new glyphs are logged once and draw as nothing. Without the real font, glyphs are drawn as
// hollow boxes so text stays visible.

#include <memory>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

class Font;

struct Glyph {
    // Atlas pixels (origin bottom-left). They stay valid when the atlas grows, so draws built
    // earlier in a frame survive a later growth; shaders divide by the texture size.
    glm::vec2 atlasMin{0.0f}, atlasMax{0.0f};
    glm::vec2 offset{0.0f};  // lower-left corner relative to the pen on the baseline, pixels
    glm::vec2 size{0.0f};    // pixels; zero for blanks
    float advance = 0;
};

class GlyphAtlas {
public:
    static constexpr int kWidth = 1024;
    static constexpr int kMaxHeight = 4096;

    explicit GlyphAtlas(const Font& font);

    const Glyph& Get(char32_t codePoint);
    // The same texture object for the atlas's whole life; growth replaces its pixels.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    int GlyphCount() const { return static_cast<int>(glyphs_.size()); }

private:
    bool Place(int w, int h, int& x, int& y);
    void Grow();
    Glyph Rasterise(char32_t codePoint);
    void Blit(const std::uint8_t* alpha, int w, int h, int pitch, int x, int y);

    const Font& font_;
    std::shared_ptr<Texture> texture_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    int height_ = 256;
    int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
    bool fullLogged_ = false;
};

}  // namespace engine
