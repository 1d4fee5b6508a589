/*
 * Stores named values of four kinds in one map and converts between kinds on reading where that
 * makes sense. Writes go through Set, which also raises the version; reads never insert a missing
 * name.
 */
#include "engine/render/material_properties.h"

#include <cmath>

namespace engine {

// Replaces the old value even when its kind differs. The version rises even if the new value
// equals the old one.
void MaterialProperties::Set(const std::string& name, Value value) {
    values_[name] = std::move(value);
    ++version_;
}

Color MaterialProperties::GetColor(const std::string& name, Color fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* c = std::get_if<Color>(&it->second)) return *c;
    // Vector components map to r, g, b, a in order.
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return {v->x, v->y, v->z, v->w};
    return fallback;
}

float MaterialProperties::GetFloat(const std::string& name, float fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return fallback;
}

int MaterialProperties::GetInt(const std::string& name, int fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    // Integers are stored as floats, so they are exact only up to 16777216 in magnitude. Rounding
    // goes to the nearest, halves away from zero: 2.5 reads as 3 and -2.5 as -3.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(std::lround(*f));
    return fallback;
}

glm::vec4 MaterialProperties::GetVector(const std::string& name, glm::vec4 fallback) const {
    auto it = values_.find(name);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<glm::vec4>(&it->second)) return *v;
    if (auto* c = std::get_if<Color>(&it->second)) return {c->r, c->g, c->b, c->a};
    return fallback;
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return nullptr;
    if (auto* t = std::get_if<std::shared_ptr<Texture>>(&it->second)) return *t;
    return nullptr;
}

void MaterialProperties::Remove(const std::string& name) {
    // Removing an absent name changes nothing, so the version stays put.
    if (values_.erase(name)) ++version_;
}

void MaterialProperties::Clear() {
    if (values_.empty()) return;
    values_.clear();
    ++version_;
}

}  // namespace engine
