/*
 * Gives clips access to colours, material values and blend shape weights as single floats. Each
 * register function adds a name prefix with a getter, a setter and a test for valid rests; the
 * accessors parse the rest of the name again on each call. A colour channel is written by reading
 * the whole colour, changing one component and storing it back, so separate curves for r, g, b and
 * a build on each other.
 */
#include "engine/anim/render_properties.h"

#include <charconv>

#include "engine/anim/property_registry.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

// "r", "g", "b" or "a" to the channel's index; -1 for anything else.
int ChannelIndex(const std::string& name) {
    if (name.size() != 1) return -1;
    switch (name[0]) {
        case 'r':
            return 0;
        case 'g':
            return 1;
        case 'b':
            return 2;
        case 'a':
            return 3;
        default:
            return -1;
    }
}

// Returns a reference into c, so assigning to it changes the caller's colour. Any index outside 0
// to 2 lands on alpha, so callers must rule out -1 first.
float& Channel(Color& c, int index) {
    switch (index) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}

template <class T>
void RegisterColor() {
    PropertyRegistry::RegisterFamily<T>(
        "color.",
        [](const T& r, const std::string& rest) {
            int ch = ChannelIndex(rest);
            Color c = r.GetColor();
            return ch < 0 ? 0.0f : Channel(c, ch);
        },
        [](T& r, const std::string& rest, float v) {
            int ch = ChannelIndex(rest);
            if (ch < 0) return;
            Color c = r.GetColor();
            Channel(c, ch) = v;
            r.SetColor(c);
        },
        [](const std::string& rest) { return ChannelIndex(rest) >= 0; });
}

// "_FireRate" is a float; "_Color.a" a channel of a colour property.
struct MaterialKey {
    std::string property;
    int channel = -1;
};

// Splits at the last dot, and only when a channel letter follows: "_Color.a" gives {"_Color", 3},
// while "_Tint.x" stays whole with channel -1. A dot in first place is not a split, as the
// property name would be empty.
MaterialKey ParseMaterialKey(const std::string& rest) {
    auto dot = rest.rfind('.');
    if (dot != std::string::npos && dot > 0) {
        int ch = ChannelIndex(rest.substr(dot + 1));
        if (ch >= 0) return {rest.substr(0, dot), ch};
    }
    return {rest, -1};
}

// What the renderer shows now: its override, else its material's value.
Color CurrentColor(const Renderer& r, const std::string& property) {
    // The override comes first so that a channel written a moment ago is seen by the next
    // channel's write instead of the material's old value.
    if (r.Overrides().Has(property)) return r.Overrides().GetColor(property);
    auto m = r.SharedMaterial();
    return m ? m->GetColor(property) : Color::White();
}

float CurrentFloat(const Renderer& r, const std::string& property) {
    if (r.Overrides().Has(property)) return r.Overrides().GetFloat(property);
    auto m = r.SharedMaterial();
    return m ? m->GetFloat(property) : 0.0f;
}

void RegisterMaterial() {
    PropertyRegistry::RegisterFamily<Renderer>(
        "material.",
        [](const Renderer& r, const std::string& rest) {
            MaterialKey key = ParseMaterialKey(rest);
            if (key.channel < 0) return CurrentFloat(r, key.property);
            Color c = CurrentColor(r, key.property);
            return Channel(c, key.channel);
        },
        [](Renderer& r, const std::string& rest, float v) {
            MaterialKey key = ParseMaterialKey(rest);
            if (key.channel < 0) {
                r.Overrides().SetFloat(key.property, v);
                return;
            }
            // The first write copies the material's other channels into the override. With a
            // material colour of (1, 0.5, 0, 1), setting "a" to 0.3 stores (1, 0.5, 0, 0.3), and
            // from then on all four channels come from the override.
            Color c = CurrentColor(r, key.property);
            Channel(c, key.channel) = v;
            r.Overrides().SetColor(key.property, c);
        },
        [](const std::string& rest) { return !ParseMaterialKey(rest).property.empty(); });
}

int BlendShapeIndex(const std::string& rest) {
    int index = -1;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), index);
    // The whole text must be a number that fits an int: "12" gives 12, but "12a" and an
    // overflowing number give -1. "-3" parses as -3, which callers reject by testing for 0 or
    // more.
    if (error != std::errc() || end != rest.data() + rest.size()) return -1;
    return index;
}

void RegisterBlendShapes() {
    PropertyRegistry::RegisterFamily<SkinnedMeshRenderer>(
        "blendShape.",
        [](const SkinnedMeshRenderer& r, const std::string& rest) {
            int index = BlendShapeIndex(rest);
            return index < 0 ? 0.0f : r.GetBlendShapeWeight(index);
        },
        [](SkinnedMeshRenderer& r, const std::string& rest, float v) {
            int index = BlendShapeIndex(rest);
            if (index >= 0) r.SetBlendShapeWeight(index, v);
        },
        [](const std::string& rest) { return BlendShapeIndex(rest) >= 0; });
}

}  // namespace

// Each call appends new entries, so it should run once; the flag in the registry's Entries takes
// care of that.
void RegisterRenderProperties() {
    RegisterMaterial();
    RegisterColor<SpriteRenderer>();
    RegisterColor<TextMesh>();
    RegisterBlendShapes();
}

}  // namespace engine
