#pragma once
// A shader by name plus its named properties and a render queue.
//
// Renderers hold materials through shared_ptr: a shared material changes every renderer that uses
// it; Renderer::GetMaterial() gives the renderer its own copy first (an instance). Per-renderer
// overrides that leave the material alone go through Renderer::Overrides().
//
// Shaders (names are case sensitive; an unknown name is logged once and draws as "Unlit"):
//   "Unlit"        _Color, _MainTex
//   "Lit"          _Color, _MainTex; one directional light, ambient, optional shadow, linear fog
//   "Sprite"       _Color (the default for sprite renderers)
//   "VertexColor"  vertex colours times _Color
//   "Sky"          vertical gradient from _Color1 (bottom; _Color when unset) to _Color2 (top)
//   "Text"         glyph atlas coverage times _Color
//   "Particles"    vertex colours times _Color
//   "Glow"         fire/glow: _FireRate (0..1), _FireColor; flickers towards the fire colour
//   "Dissolve"     _DissolveRate (0 whole .. 1 gone), _EdgeColor, _EdgeWidth
//   "Pixelate"     full-screen post pass of a camera, _PixelSize in screen pixels
// Mesh shaders also read "_FogStart"/"_FogEnd"/"_FogColor" (linear fog by distance; set, they
// switch fog on for that material whatever RenderSettings say) and "_Squash" (the object's local y
// is scaled by 1 - _Squash; 0 is none).

#include <memory>
#include <string>

#include "engine/render/material_properties.h"

namespace engine {

enum class RenderQueue : int {
    Background = 1000,
    Geometry = 2000,
    AlphaTest = 2450,
    Transparent = 3000,
    Overlay = 4000
};

class Material {
public:
    explicit Material(std::string shader = "Unlit", std::string name = {});
    static std::shared_ptr<Material> Create(std::string shader, std::string name = {}) {
        return std::make_shared<Material>(std::move(shader), std::move(name));
    }
    // A copy with the same shader, properties and queue; the name gains " (Instance)".
    std::shared_ptr<Material> Instance() const;

    const std::string& ShaderName() const { return shader_; }
    void SetShader(std::string shader);
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The queue defaults from the shader (Sky: Background; Sprite, Text, Particles, Glow: Transparent;
    // others: Geometry) until set. Queues from Transparent up blend and sort back to front.
    int GetRenderQueue() const { return queue_ >= 0 ? queue_ : shaderQueue_; }
    void SetRenderQueue(int queue) { queue_ = queue; }
    bool IsTransparent() const { return GetRenderQueue() >= static_cast<int>(RenderQueue::Transparent); }

    MaterialProperties& Properties() { return props_; }
    const MaterialProperties& Properties() const { return props_; }

    // Shorthands for the common properties.
    Color GetColor() const { return props_.GetColor("_Color"); }
    void SetColor(Color c) { props_.SetColor("_Color", c); }
    void SetColor(const std::string& name, Color c) { props_.SetColor(name, c); }
    Color GetColor(const std::string& name) const { return props_.GetColor(name); }
    void SetFloat(const std::string& name, float v) { props_.SetFloat(name, v); }
    float GetFloat(const std::string& name) const { return props_.GetFloat(name); }
    void SetInt(const std::string& name, int v) { props_.SetInt(name, v); }
    int GetInt(const std::string& name) const { return props_.GetInt(name); }
    void SetVector(const std::string& name, glm::vec4 v) { props_.SetVector(name, v); }
    glm::vec4 GetVector(const std::string& name) const { return props_.GetVector(name); }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
        props_.SetTexture(name, std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const { return props_.GetTexture(name); }
    bool HasProperty(const std::string& name) const { return props_.Has(name); }

private:
    std::string shader_;
    std::string name_;
    int queue_ = -1;  // -1: from the shader
    int shaderQueue_;  // the shader's own, worked out when it is set: sorting asks for every draw
    MaterialProperties props_;
};

}  // namespace engine
