#pragma once
// Base of everything drawn in the world: materials, sorting, per-renderer overrides, visibility.
//
// Renderers register with the RenderSystem while enabled; for each camera that sees their object's
// layer, the system calls Submit with that camera's view. Derived classes (the particle system too)
// put their draws into the list.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/render_list.h"

namespace engine {

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // Slot 0; none until set (the derived renderer then uses its default material).
    std::shared_ptr<Material> SharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // This renderer's own copy of slot 0, made on first call (from the shared one, or a new material
    // of DefaultShader()); later changes to the shared material no longer reach it.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Instances of every slot.
    std::vector<std::shared_ptr<Material>> GetMaterials();

    // Properties that override the material's for this renderer only ("_Squash", "_Radius").
    MaterialProperties& Overrides() { return overrides_; }
    const MaterialProperties& Overrides() const { return overrides_; }

    const std::string& SortingLayerName() const { return sortingLayer_; }
    // An unknown name is logged and kept; it sorts as "Default" until that layer is added.
    void SetSortingLayerName(const std::string& name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    SortPlace Place() const;

    bool ReceiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool on) { receiveShadows_ = on; }
    bool CastShadows() const { return castShadows_; }
    void SetCastShadows(bool on) { castShadows_ = on; }

    // True when a camera drew it in the last rendered frame (always false on the null backend).
    bool IsVisible() const { return visible_; }
    void MarkVisible(bool v) { visible_ = v; }

    // World-space box of what it draws.
    virtual Bounds WorldBounds() const = 0;
    virtual void Submit(RenderList& list) const = 0;
    virtual std::string DefaultShader() const { return "Unlit"; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    const Material* MaterialAt(std::size_t slot) const {
        return slot < materials_.size() ? materials_[slot].get() : nullptr;
    }
    const MaterialProperties* OverridesOrNull() const { return overrides_.Empty() ? nullptr : &overrides_; }

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> instanced_;
    MaterialProperties overrides_;
    std::string sortingLayer_ = "Default";
    // The layer's rank, looked up again when the layers or the name change (0: not looked up).
    mutable int layerRank_ = 0;
    mutable unsigned long long layerRankVersion_ = 0;
    int sortingOrder_ = 0;
    bool receiveShadows_ = true;
    bool castShadows_ = true;
    bool visible_ = false;
};

}  // namespace engine
