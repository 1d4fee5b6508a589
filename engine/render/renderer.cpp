/*
 * Keeps per-slot material copies and a cached sorting rank for a renderer, and ties its
 * registration to being enabled. materials_ and instanced_ stay the same length: the setters clear
 * the flags, and the getters copy a slot once and set its flag. Place reuses the rank until the
 * sorting layers' version moves.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/render/sorting_layers.h"

namespace engine {

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // Find, not Get, so that destroying a renderer does not create a render system.
    if (RenderSystem* s = RenderSystem::Find()) s->Unregister(this);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty()) {
        materials_.push_back(std::move(m));
        instanced_.push_back(false);
    } else {
        materials_[0] = std::move(m);
        instanced_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    instanced_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    if (materials_.empty()) {
        materials_.push_back(nullptr);
        instanced_.push_back(false);
    }
    if (!instanced_[0]) {
        materials_[0] = materials_[0] ? materials_[0]->Instance() : Material::Create(DefaultShader());
        instanced_[0] = true;
    }
    return materials_[0];
}

// Unlike GetMaterial, this adds no slot: with no materials the result is empty.
std::vector<std::shared_ptr<Material>> Renderer::GetMaterials() {
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (instanced_[i]) continue;
        materials_[i] = materials_[i] ? materials_[i]->Instance() : Material::Create(DefaultShader());
        instanced_[i] = true;
    }
    return materials_;
}

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayer_ = name;
    // Layer versions start at 1 and only rise, so 0 makes the next Place look the rank up again.
    layerRankVersion_ = 0;
    SortingLayers::Rank(name);  // warns once when unknown
}

SortPlace Renderer::Place() const {
    if (layerRankVersion_ != SortingLayers::Version()) {
        layerRank_ = SortingLayers::Rank(sortingLayer_);
        layerRankVersion_ = SortingLayers::Version();
    }
    return {layerRank_, sortingOrder_};
}

void Renderer::OnEnable() {
    if (RenderSystem* s = RenderSystem::Get()) s->Register(this);
}

void Renderer::OnDisable() {
    visible_ = false;
    if (RenderSystem* s = RenderSystem::Find()) s->Unregister(this);
}

}  // namespace engine
