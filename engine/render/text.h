#pragma once
// Fonts by name and pixel size, their metrics, and text measurement.
//
// Names: "DejaVuSans" and "DejaVuSans-Bold" (fonts-dejavu-core). Metrics come from SDL2_ttf when
// the font file is present; otherwise (or for an unknown name, logged once) a fixed-width estimate
// stands in so that layout still works: advance 0.6 em, ascent 0.8 em, descent 0.2 em.
// Glyph atlases are built on first use per font and size and kept (see GlyphAtlas).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/rect.h"

namespace engine {

class GlyphAtlas;
struct FontFile;

class Font {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

    // Cached: the same name and size give the same font. Sizes are clamped to the range above.
    static std::shared_ptr<Font> Get(const std::string& name = "DejaVuSans", int pixelSize = 32);
    // Forgets the cache (tests; the GL backend drops its textures with it).
    static void ClearCache();

    const std::string& Name() const { return name_; }
    int PixelSize() const { return pixelSize_; }
    bool HasRealMetrics() const { return face_ != nullptr; }

    // Pixels; ascent above the baseline, descent below it (positive).
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineHeight() const { return lineHeight_; }
    // Horizontal advance of one code point, kerning not included.
    float Advance(char32_t codePoint) const;
    // Width of one line of UTF-8 text (a '\n' ends the measured line), in pixels. Invalid UTF-8
    // bytes count as U+FFFD.
    float MeasureText(std::string_view utf8) const;
    // Width and height of text that may span several lines.
    glm::vec2 MeasureBlock(std::string_view utf8) const;
    // The pixels the glyphs of one line cover as the renderer draws them, with the pen at the origin
    // on the baseline (y up); empty at the origin when nothing shows.
    engine::Rect InkBounds(std::string_view utf8) const;

    // The glyph atlas of this font (rasterised on demand).
    GlyphAtlas& Atlas() const;
    // The SDL2_ttf font handle, or null with the estimate.
    void* Face() const { return face_; }

    Font(std::string name, int pixelSize);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    std::string name_;
    int pixelSize_;
    void* face_ = nullptr;                  // TTF_Font
    std::shared_ptr<const FontFile> file_;  // what the face reads from
    float ascent_ = 0, descent_ = 0, lineHeight_ = 0;
    mutable std::unique_ptr<GlyphAtlas> atlas_;
};

// Decodes the next code point at text[i] and advances i; bad bytes give U+FFFD and skip one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace engine
