#include "engine/render/material.h"

namespace engine {

Material::Material(std::string shader, std::string name)
    : shader_(std::move(shader)), name_(std::move(name)) {}

std::shared_ptr<Material> Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

void Material::SetShader(std::string shader) {
    shader_ = std::move(shader);
}

int Material::GetRenderQueue() const {
    if (queue_ >= 0) return queue_;
    if (shader_ == "Sky") return static_cast<int>(RenderQueue::Background);
    if (shader_ == "Sprite" || shader_ == "Text" || shader_ == "Particles" || shader_ == "Glow")
        return static_cast<int>(RenderQueue::Transparent);
    return static_cast<int>(RenderQueue::Geometry);
}

}  // namespace engine
