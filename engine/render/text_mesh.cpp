/*
 * Lays out text in raster pixels of a fixed-size font and scales the result into the object's
 * local space. LocalBounds and Submit share SplitLines, LayoutBlock and Scale, so the box and the
 * drawn glyphs follow the same layout. Submit then places each line by alignment, walks its code
 * points and adds one textured quad per visible glyph to a single draw.
 */
#include "engine/render/text_mesh.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

// The views point into the given text, which must outlive them. Even empty text gives one line, so
// the line count less one in LayoutBlock can't wrap around.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

struct Layout {
    float left, top, width, height;  // raster pixels, y up
};

Layout LayoutBlock(const Font& font, const std::vector<std::string_view>& lines, float spacing,
                   TextAnchor anchor) {
    float width = 0;
    for (auto line : lines) width = std::max(width, font.MeasureText(line));
    float height = font.Ascent() + font.Descent() + (lines.size() - 1) * font.LineHeight() * spacing;
    glm::vec2 f = AnchorFractions(anchor);
    // The anchor point lands on the origin: a block 100 wide and 40 high, anchored in the middle,
    // gets left -50 and top 20.
    return {-f.x * width, f.y * height, width, height};
}

}  // namespace

std::shared_ptr<Font> TextMesh::RasterFont() const {
    return Font::Get(fontName_, kRasterSize);
}

float TextMesh::Scale() const {
    // With the defaults this is 1 × 10 / 10 / 64, so the 64 raster pixels of an em become one
    // world unit.
    return characterSize_ * static_cast<float>(fontSize_) / 10.0f / kRasterSize;
}

Bounds TextMesh::LocalBounds() const {
    auto font = RasterFont();
    Layout l = LayoutBlock(*font, SplitLines(text_), lineSpacing_, anchor_);
    float s = Scale();
    return Bounds::MinMax({l.left * s, (l.top - l.height) * s, 0}, {(l.left + l.width) * s, l.top * s, 0});
}

Bounds TextMesh::WorldBounds() const {
    return LocalBounds().Transformed(transform().LocalToWorldMatrix());
}

void TextMesh::Submit(RenderList& list) const {
    if (text_.empty()) return;
    auto font = RasterFont();
    GlyphAtlas& atlas = font->Atlas();
    auto lines = SplitLines(text_);
    Layout l = LayoutBlock(*font, lines, lineSpacing_, anchor_);
    const float s = Scale();
    const glm::mat4 world = transform().LocalToWorldMatrix();
    auto toWorld = [&](float x, float y) { return glm::vec3(world * glm::vec4(x * s, y * s, 0.0f, 1.0f)); };

    GeometryDraw& g = list.BeginGeometry();
    for (size_t li = 0; li < lines.size(); ++li) {
        float lineWidth = font->MeasureText(lines[li]);
        float align = alignment_ == TextAlignment::Left     ? 0.0f
                      : alignment_ == TextAlignment::Center ? 0.5f
                                                            : 1.0f;
        float penX = l.left + (l.width - lineWidth) * align;
        // The first baseline sits one ascent below the top, and later lines step down from there
        // because y points up.
        float baseline = l.top - font->Ascent() - li * font->LineHeight() * lineSpacing_;
        size_t i = 0;
        while (i < lines[li].size()) {
            char32_t cp = NextCodePoint(lines[li], i);
            const Glyph& gl = atlas.Get(cp);
            if (gl.size.x > 0) {
                float x0 = penX + gl.offset.x, y0 = baseline + gl.offset.y;
                float x1 = x0 + gl.size.x, y1 = y0 + gl.size.y;
                // Indices count from the draw's own first vertex, not from the start of the shared
                // vertex list.
                auto base = static_cast<std::uint32_t>(list.vertices.size() - g.firstVertex);
                list.vertices.push_back({toWorld(x0, y0), {gl.atlasMin.x, gl.atlasMin.y}, color_});
                list.vertices.push_back({toWorld(x0, y1), {gl.atlasMin.x, gl.atlasMax.y}, color_});
                list.vertices.push_back({toWorld(x1, y1), {gl.atlasMax.x, gl.atlasMax.y}, color_});
                list.vertices.push_back({toWorld(x1, y0), {gl.atlasMax.x, gl.atlasMin.y}, color_});
                list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
            }
            penX += gl.advance;
        }
    }
    // A bare pointer, so the atlas must outlive the draw. The font cache still holds the font
    // after the local pointer here is gone.
    g.texture = atlas.GetTexture().get();
    g.text = true;
    g.material = MaterialAt(0);
    g.overrides = OverridesOrNull();
    g.sort = Place();
    // The pivot is the object's origin in the world, whatever the anchor, not the middle of the
    // text.
    g.pivot = glm::vec3(world[3]);
    list.EndGeometry();
}

}  // namespace engine
