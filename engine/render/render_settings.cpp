/*
 * Holds the settings in one process-wide state behind static accessors, so they are shared by
 * every caller. Getters return copies, so changes go through the setters.
 */
#include "engine/render/render_settings.h"

#include "engine/render/material.h"

namespace engine {
namespace {
// These initial values are also what Reset restores.
struct SettingsState {
    std::shared_ptr<Material> sky;
    Color ambient{0.4f, 0.4f, 0.45f, 1.0f};
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogStart = 0, fogEnd = 300;
};
// Built on first use, so it works even when called during another file's static initialisation.
SettingsState& S() {
    static SettingsState s;
    return s;
}
}  // namespace

std::shared_ptr<Material> RenderSettings::Skybox() {
    return S().sky;
}
void RenderSettings::SetSkybox(std::shared_ptr<Material> sky) {
    S().sky = std::move(sky);
}
Color RenderSettings::AmbientLight() {
    return S().ambient;
}
void RenderSettings::SetAmbientLight(Color c) {
    S().ambient = c;
}
bool RenderSettings::Fog() {
    return S().fog;
}
void RenderSettings::SetFog(bool on) {
    S().fog = on;
}
Color RenderSettings::FogColor() {
    return S().fogColor;
}
void RenderSettings::SetFogColor(Color c) {
    S().fogColor = c;
}
float RenderSettings::FogStartDistance() {
    return S().fogStart;
}
void RenderSettings::SetFogStartDistance(float d) {
    S().fogStart = d;
}
float RenderSettings::FogEndDistance() {
    return S().fogEnd;
}
void RenderSettings::SetFogEndDistance(float d) {
    S().fogEnd = d;
}
// Assigning a fresh state also drops this class's share of the sky material.
void RenderSettings::Reset() {
    S() = SettingsState{};
}

}  // namespace engine
