/*
 * Builds the level map's look in code. RegisterTemplates hands the template registry factories for
 * the section images, the round level buttons and the layouts of marker objects, while Material
 * and Tile answer by resource path and return null for a path they don't know. The buttons' places
 * come from map2::LayoutPositions, which both Layout and DrawTile read, so the markers and the
 * painted road agree. Tiles are drawn together on the first call to Tile and kept, whereas
 * templates and materials are made anew for each request.
 */
#include "games/ballvornel/content/map2_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_kit.h"
#include "games/ballvornel/map/map2_grid.h"
#include "games/ballvornel/map/map2_layout.h"
#include "games/ballvornel/scene/ui_style.h"

namespace ballvornel::Map2Art {

namespace {

namespace kit = engine::ui::kit;
using ui_style::palette::kAccent;
using ui_style::palette::kInk;
using ui_style::palette::kPaper;
using ui_style::palette::kShadow;

constexpr float kWidth = 640;
constexpr float kPixelsPerUnit = 0.4f;  // tiles are drawn at 256 x 204 pixels
constexpr float kRoad = 24;
constexpr float kPad = 46;

// A section image pivoted at its bottom centre, so its y is the section's bottom. The background
// spans the whole width of the map; the art keeps the width of its tile.
engine::Object* Section(const std::string& name, bool fullWidth) {
    engine::Object* o =
        kit::Node(name, nullptr, kit::Box::Pinned({0.5f, 0}, {0, 0}, {kWidth, map2::kSectionHeight}));
    // Anchors at both bottom corners make the width follow the parent, so the x size delta must go
    // to 0; the 640 set above would otherwise be added to the parent's width.
    if (fullWidth) {
        auto& rect = engine::ui::RequireRect(*o);
        rect.SetAnchors({0, 0}, {1, 0});
        rect.SetSizeDelta({0, map2::kSectionHeight});
    }
    kit::Paint(o, nullptr, engine::Color(1, 1, 1, 1));
    return o;
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    // Clamping t keeps the nearest point on the segment, which rounds the road's ends. The floor
    // of 1e-4 avoids dividing by zero when a and b coincide; t is then 0 and the result is the
    // distance to a.
    float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-4f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// The road of layout t through its ten places and on to the first place of the next layout, with a
// round pad under every button; white, soft edged, tinted by the image.
std::shared_ptr<const engine::Sprite> DrawTile(int t) {
    const int w = static_cast<int>(kWidth * kPixelsPerUnit);
    const int h = static_cast<int>(map2::kSectionHeight * kPixelsPerUnit);
    // The road comes in from the last place below and goes on to the first place above.
    const std::vector<glm::vec2>& places = map2::LayoutPositions(t);
    std::vector<glm::vec2> points;
    // Layouts are numbered from 1 and wrap round. With 14 of them, t = 1 gives (1 + 14 - 2) % 14 +
    // 1 = 14, and t = 2 gives 1.
    glm::vec2 below = map2::LayoutPositions((t + map2::kLayoutCount - 2) % map2::kLayoutCount + 1).back();
    // Places are measured from the bottom of their own section, so a neighbour's place moves by
    // one section height. The road then leaves this tile where the adjoining tile picks it up.
    points.push_back(below - glm::vec2(0, map2::kSectionHeight));
    points.insert(points.end(), places.begin(), places.end());
    // The same wrap upwards: t = 14 leads on to 14 % 14 + 1 = 1.
    glm::vec2 above = map2::LayoutPositions(t % map2::kLayoutCount + 1).front();
    points.push_back(above + glm::vec2(0, map2::kSectionHeight));
    // All bytes start at 255, which leaves the colour white; the loop writes only alpha.
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The pixel's centre in map units, x from the middle and y up from the bottom: pixel
            // (0, 0) lies at (-318.75, 1.25).
            glm::vec2 p((x + 0.5f) / kPixelsPerUnit - kWidth / 2, (y + 0.5f) / kPixelsPerUnit);
            float road = 1e9f, pad = 1e9f;
            for (size_t i = 0; i + 1 < points.size(); ++i)
                road = std::min(road, SegmentDistance(p, points[i], points[i + 1]));
            for (glm::vec2 place : places) pad = std::min(pad, glm::length(p - place));
            // The edge fades over 3 units centred on the road's half width of 12: full strength up
            // to 10.5 from the centre line, nothing from 13.5 on. The pads fade the same way round
            // their radius of 46.
            float roadAlpha = std::clamp((kRoad / 2 - road) / 3 + 0.5f, 0.0f, 1.0f) * 0.55f;
            float padAlpha = std::clamp((kPad - pad) / 3 + 0.5f, 0.0f, 1.0f) * 0.8f;
            // The stronger of the two wins instead of their sum, so a pad keeps an even 0.8 where
            // the road runs under it.
            rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] =
                static_cast<std::uint8_t>(std::max(roadAlpha, padAlpha) * 255);
        }
    }
    char name[32];
    std::snprintf(name, sizeof(name), "TILES-%02d", t);
    return engine::Sprite::FromTexture(engine::Texture::FromPixels(std::move(rgba), w, h, name),
                                       kPixelsPerUnit * 100);
}

engine::Object* GridButton(bool boss) {
    float size = boss ? 96 : 76;
    // Centred on its place in the layout.
    kit::Box box = kit::Box::At({0.5f, 0}, {0, 0}, {size, size});
    engine::ui::Image* face = kit::Raised(boss ? "GridBoss" : "Grid", nullptr, box, engine::Sprite::Circle(1),
                                          boss ? kAccent : kPaper, {kShadow, 5, 0});
    // Raised returns the face image, but the button is the face's parent: the ring, label and
    // click handler go there, and that object is what the template returns.
    engine::Object* o = face->object().Parent();
    if (boss)
        kit::Picture("Ring", o, kit::Box::Centred({0, 0}, {size - 10, size - 10}),
                     engine::Sprite::Ring(1, 0.08f), engine::Color(1, 1, 1, 0.85f));
    kit::Label(kit::Fill("Text", o), "", boss ? 36 : 30, boss ? kPaper : kInk);
    auto* grid = o->AddComponent<Map2Grid>();
    kit::Clickable(
        o, ui_style::WidgetStyle(), [grid] { grid->OnGridClick(); }, grid);
    return o;
}

engine::Object* Layout(int t) {
    engine::Object* o = engine::Object::Create("Map" + std::to_string(t));
    const std::vector<glm::vec2>& places = map2::LayoutPositions(t);
    // Children are named from "1" in the order of the layout's places and carry nothing but a
    // position.
    for (size_t k = 0; k < places.size(); ++k)
        engine::Object::Create(std::to_string(k + 1), o)->transform().SetLocalPosition({places[k], 0});
    return o;
}

}  // namespace

void RegisterTemplates() {
    engine::Templates::Register(kBgTemplate, [] { return Section("Bg", true); });
    engine::Templates::Register(kMapTemplate, [] { return Section("Map", false); });
    engine::Templates::Register(kGridTemplate, [] { return GridButton(false); });
    engine::Templates::Register(kGridBossTemplate, [] { return GridButton(true); });
    // t is captured by value so that each factory keeps its own layout number after the loop moves
    // on.
    for (int t = 1; t <= map2::kLayoutCount; ++t)
        engine::Templates::Register(kPositionTemplatePrefix + std::to_string(t), [t] { return Layout(t); });
}

std::shared_ptr<engine::Material> Material(const std::string& path) {
    if (path != kBgMaterial && path != kMapMaterial) return nullptr;
    // A new material on each call, so recolouring one section's material leaves the others alone.
    auto material = engine::Material::Create("Unlit", path == kBgMaterial ? "MapBg" : "MapArt");
    material->SetColor("_Color", engine::Color(1, 1, 1, 1));
    material->SetColor("_Color2", engine::Color(1, 1, 1, 1));
    return material;
}

std::shared_ptr<const engine::Sprite> Tile(const std::string& path) {
    // The first call draws the whole set, even if its path turns out to match nothing; later calls
    // only look up.
    static const auto tiles = [] {
        std::array<std::shared_ptr<const engine::Sprite>, map2::kLayoutCount> all;
        for (int t = 1; t <= map2::kLayoutCount; ++t) all[t - 1] = DrawTile(t);
        return all;
    }();
    const std::string prefix = "Map2/Texture/TILES-";
    // Exactly two characters must follow the prefix: "TILES-07" gives 0 * 10 + 7 = 7, "TILES-7" is
    // turned down here, and "TILES-00" fails the range check below.
    if (path.rfind(prefix, 0) != 0 || path.size() != prefix.size() + 2) return nullptr;
    int t = (path[prefix.size()] - '0') * 10 + (path[prefix.size() + 1] - '0');
    if (t < 1 || t > map2::kLayoutCount) return nullptr;
    return tiles[t - 1];
}

}  // namespace ballvornel::Map2Art
