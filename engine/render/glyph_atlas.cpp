/*
 * Fills a font's glyph texture on demand and remembers where each glyph sits. Get returns the
 * cached entry or runs Rasterise, which makes an alpha bitmap, has Place reserve a spot and has
 * Blit copy it in; Place calls Grow when the texture is too short. Glyphs are packed left to right
 * on shelves stacked upwards, and space is not given back. Atlas coordinates are in texels, so
 * they stay right when the height doubles.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/text.h"

namespace engine {
namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(const Font& font) : font_(font) {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(kWidth) * height_ * 4, 0);
    // Colour is white throughout and coverage lives in alpha alone, which is why Blit writes just
    // the fourth byte of a pixel.
    for (size_t i = 0; i < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    texture_ = std::make_shared<Texture>(std::move(pixels), kWidth, height_,
                                         "Glyphs " + font.Name() + " " + std::to_string(font.PixelSize()));
}

const Glyph& GlyphAtlas::Get(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    // Blank and failed glyphs are stored too, so they are not rasterised again on the next
    // request.
    return glyphs_.emplace(cp, Rasterise(cp)).first->second;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + 2 * kPadding > kWidth) return false;
    // A full shelf is closed and the next one starts above its tallest glyph. Padding separates
    // neighbours: a glyph 10 wide placed at x = 1 puts the next one at 12.
    if (shelfX_ + w + kPadding > kWidth) {
        shelfY_ += shelfH_ + kPadding;
        shelfX_ = kPadding;
        shelfH_ = 0;
    }
    // A loop, since one doubling may not be enough for a tall glyph.
    while (shelfY_ + h + kPadding > height_) {
        if (height_ * 2 > kMaxHeight) return false;
        Grow();
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfH_ = std::max(shelfH_, h);
    return true;
}

void GlyphAtlas::Grow() {
    // Rows run bottom to top, so doubling the height appends rows and keeps every glyph in place.
    height_ *= 2;
    std::vector<std::uint8_t> pixels = texture_->Pixels();
    pixels.resize(static_cast<size_t>(kWidth) * height_ * 4, 0);
    // The old rows fill the first half of the buffer, so only the appended half needs its white
    // colour; its alpha stays 0.
    for (size_t i = pixels.size() / 2; i < pixels.size(); i += 4)
        pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
    texture_->Replace(std::move(pixels), kWidth, height_);
}

void GlyphAtlas::Blit(const std::uint8_t* alpha, int w, int h, int pitch, int x, int y) {
    // alpha rows run top to bottom; the texture's bottom to top.
    std::vector<std::uint8_t>& px = texture_->MutablePixels();
    for (int row = 0; row < h; ++row) {
        // Flips the rows: with h = 3, destination row 0 reads source row 2.
        const std::uint8_t* src = alpha + static_cast<size_t>(h - 1 - row) * pitch;
        std::uint8_t* dst = px.data() + (static_cast<size_t>(y + row) * kWidth + x) * 4;
        for (int col = 0; col < w; ++col) dst[col * 4 + 3] = src[col];
    }
}

Glyph GlyphAtlas::Rasterise(char32_t cp) {
    Glyph g;
    g.advance = font_.Advance(cp);
    std::vector<std::uint8_t> alpha;
    int w = 0, h = 0;
    glm::vec2 offset(0.0f);

    if (auto* f = static_cast<TTF_Font*>(font_.Face())) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
        SDL_Surface* s = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
        if (!s) return g;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (!argb) return g;
        SDL_LockSurface(argb);
        // Crop to the covered pixels.
        int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
        auto at = [&](int x, int y) {
            // The pitch is in bytes and a pixel takes four, hence the division. ARGB8888 keeps
            // alpha in the top eight bits.
            auto* row = static_cast<const Uint32*>(argb->pixels) + static_cast<size_t>(y) * (argb->pitch / 4);
            return static_cast<std::uint8_t>(row[x] >> 24);
        };
        for (int y = 0; y < argb->h; ++y)
            for (int x = 0; x < argb->w; ++x)
                if (at(x, y)) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        // x1 is still -1 when no pixel is covered, as for a space. w then stays 0 and the glyph
        // returns with just its advance.
        if (x1 >= 0) {
            w = x1 - x0 + 1;
            h = y1 - y0 + 1;
            alpha.resize(static_cast<size_t>(w) * h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = at(x0 + x, y0 + y);
            // The rendered glyph starts at the pen (shifted right by a negative left bearing) with
            // its top row at the font's ascent.
            int pen = std::max(0, -minx);
            // The offset leads from the pen on the baseline to the bitmap's lower-left corner.
            // With an ascent of 20, a last covered row of 19 gives y = 0, while 23 gives -4, below
            // the baseline.
            offset = {static_cast<float>(x0 - pen), font_.Ascent() - static_cast<float>(y1 + 1)};
        }
        SDL_UnlockSurface(argb);
        SDL_FreeSurface(argb);
    } else if (cp != ' ' && cp != '\t' && cp != '\n') {
        // A hollow box per glyph: text stays readable as shapes when no font is installed.
        w = std::max(2, static_cast<int>(g.advance) - 2);
        h = std::max(2, static_cast<int>(font_.Ascent() * 0.75f));
        alpha.assign(static_cast<size_t>(w) * h, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x == 0 || y == 0 || x == w - 1 || y == h - 1) alpha[static_cast<size_t>(y) * w + x] = 255;
        offset = {1.0f, 0.0f};
    }
    if (w == 0) return g;

    int x = 0, y = 0;
    if (!Place(w, h, x, y)) {
        // Logged once per atlas, since further new glyphs are likely to fail the same way. The
        // glyph keeps its advance, so the text layout does not shift.
        if (!fullLogged_)
            Log::Warning("Glyph atlas of " + texture_->Name() + " is full; new glyphs are blank");
        fullLogged_ = true;
        return g;
    }
    Blit(alpha.data(), w, h, w, x, y);
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    g.offset = offset;
    g.atlasMin = {static_cast<float>(x), static_cast<float>(y)};
    g.atlasMax = {static_cast<float>(x + w), static_cast<float>(y + h)};
    return g;
}

}  // namespace engine
