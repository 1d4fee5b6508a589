/*
 * Keeps two stores of shared materials. The bank is filled in one go at the first Find, deriving
 * each pattern's set from its single colour in Constant and adding the mover and ball materials.
 * Base fills its own store one name at a time with neutral grey. Both return the stored pointer
 * and not a copy, so a change made through one holder shows for all others.
 */
#include "games/ballvornel/content/material_bank.h"

#include <map>

#include "engine/render/material.h"
#include "games/ballvornel/data/constant.h"

namespace ballvornel::MaterialBank {

namespace {

// Moves each channel the fraction t of the way from a to b: 0.2 towards white by 0.55 gives 0.2 +
// 0.8 * 0.55 = 0.64. Alpha is set to 1 whatever the inputs hold.
engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return engine::Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

const engine::Color kWhite(1, 1, 1, 1);
const engine::Color kInk(0.08f, 0.09f, 0.12f, 1);

std::shared_ptr<engine::Material> Make(const std::string& shader, const std::string& name, engine::Color c) {
    auto material = engine::Material::Create(shader, name);
    material->SetColor(c);
    return material;
}

// The set of one pattern: the surface in its colour, lighter flat parts, and the sky around it.
void AddPattern(std::map<std::string, std::shared_ptr<engine::Material>>& bank, const std::string& type) {
    engine::Color c = Constant::GetColor(type);
    std::string folder = "Material/" + type;
    bank[folder + "/Gradient"] = Make("Lit", type + "Gradient", c);
    bank[folder + "/GradientNoShadow"] = Make("Lit", type + "GradientNoShadow", Mix(c, kWhite, 0.15f));
    bank[folder + "/Flat"] = Make("Lit", type + "Flat", Mix(c, kWhite, 0.55f));
    bank[folder + "/FlatNoShadow"] = Make("Unlit", type + "FlatNoShadow", Mix(c, kWhite, 0.8f));
    bank[folder + "/Flag"] = Make("Unlit", type + "Flag", Mix(c, kWhite, 0.3f));
    auto sky = engine::Material::Create("Sky", type + "Skybox");
    sky->SetColor("_Color2", SkyTop(type));
    sky->SetColor("_Color1", SkyBottom(type));
    // The plain colour repeats the bottom one, so a reader of the main colour gets the horizon's
    // lower tone.
    sky->SetColor(SkyBottom(type));
    bank[folder + "/Skybox"] = sky;
}

const std::map<std::string, std::shared_ptr<engine::Material>>& Bank() {
    static const auto bank = [] {
        std::map<std::string, std::shared_ptr<engine::Material>> b;
        // Patterns run from 0 to 30, the environments below from 2 to 6; other numbers have no
        // entry and Find returns null for them.
        for (int i = 0; i < kPatternCount; ++i) AddPattern(b, "Pattern" + std::to_string(i));
        for (int e = 2; e <= 6; ++e) AddPattern(b, "Environment" + std::to_string(e));
        b["Material/BaseMover"] = Make("Lit", "BaseMover", engine::Color::FromHex(0xF4F1EA));
        b["Material/BaseMoverNoShadow"] =
            Make("Unlit", "BaseMoverNoShadow", engine::Color::FromHex(0xF4F1EA));
        // Ball colours by player id: the starting ball and the achievement rewards.
        const std::map<int, std::uint32_t> balls = {
            {1, 0xFFFFFF},   {111, 0xFF5A5F}, {112, 0xFFB400}, {113, 0x00C2A8},
            {114, 0x5B8CFF}, {115, 0xB45BFF}, {116, 0xFF7A00}, {124, 0x22DD66},
            {125, 0xFF3DA5}, {126, 0x3DD6FF}, {127, 0xFFE066}, {211, 0xC0C0C0},
            {212, 0xE0B0FF}, {213, 0x90F0C0}, {214, 0xFFA0A0}, {215, 0xA0C8FF}};
        for (const auto& [id, rgb] : balls)
            b["Player/Player" + std::to_string(id)] =
                Make("Lit", "Player" + std::to_string(id), engine::Color::FromHex(rgb));
        return b;
    }();
    return bank;
}

}  // namespace

std::shared_ptr<engine::Material> Find(const std::string& path) {
    // Bank returns the same map each time, so the iterator may be compared with the end from a
    // second call.
    auto found = Bank().find(path);
    return found == Bank().end() ? nullptr : found->second;
}

std::shared_ptr<engine::Material> Base(const std::string& name) {
    static std::map<std::string, std::shared_ptr<engine::Material>> bases;
    // operator[] adds an empty pointer for a new name, and the reference lets the next line fill
    // it in place. Asking again for that name yields the same material.
    auto& material = bases[name];
    if (!material) material = Make("Lit", name, engine::Color(0.8f, 0.8f, 0.8f, 1));
    return material;
}

engine::Color SkyTop(const std::string& type) {
    // Mostly white: a channel of 0.5 becomes 0.86 here and about 0.35 at the bottom.
    return Mix(Constant::GetColor(type), kWhite, 0.72f);
}

engine::Color SkyBottom(const std::string& type) {
    return Mix(Constant::GetColor(type), kInk, 0.35f);
}

}  // namespace ballvornel::MaterialBank
