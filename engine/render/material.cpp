/*
 * Builds and copies materials, keeping the queue derived from the shader name in step with that
 * name.
 */
#include "engine/render/material.h"

namespace engine {

namespace {
int ShaderQueue(const std::string& shader) {
    if (shader == "Sky") return static_cast<int>(RenderQueue::Background);
    if (shader == "Sprite" || shader == "Text" || shader == "Particles" || shader == "Glow")
        return static_cast<int>(RenderQueue::Transparent);
    return static_cast<int>(RenderQueue::Geometry);
}
}  // namespace

// shader_ is declared before shaderQueue_, so it already holds the name when ShaderQueue reads it.
Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)), shaderQueue_(ShaderQueue(shader_)) {}

std::shared_ptr<Material> Material::Instance() const {
    // The property map is copied, but its textures remain shared with the original.
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
    // An explicitly set queue_ survives this and still takes precedence.
    shaderQueue_ = ShaderQueue(shader_);
}

}  // namespace engine
