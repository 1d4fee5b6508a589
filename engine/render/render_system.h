#pragma once
// The renderer's place in the frame loop: keeps the enabled renderers and hands the frame to a
// backend. The null backend is the default; the desktop front end or a screenshot installs GL.

#include <memory>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/render_list.h"
#include "engine/tree/frame_system.h"

namespace engine {

class Camera;
class Renderer;

class RenderSystem : public FrameSystem {
public:
    // Late in each phase, so that other systems have submitted their 2D draws first.
    static constexpr int kOrder = 1000;

    RenderSystem();
    ~RenderSystem() override;

    // The running runtime's system (created on first use); none without a runtime.
    static RenderSystem* Get();
    // The running runtime's system if it exists already.
    static RenderSystem* Find();

    int Order() const override { return kOrder; }
    void OnFrameStart(float unscaledDeltaTime) override;
    void OnRender() override;
    void OnSceneUnloading(Scene& scene) override;

    void Register(Renderer* r);
    void Unregister(Renderer* r);
    const std::vector<Renderer*>& Renderers() const { return renderers_; }

    // Fills the list with what this camera sees (enabled renderers on its layers).
    void Collect(const Camera& camera, RenderList& out) const;

    // None puts back the null backend.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *backend_; }
    bool IsHeadless() const { return backend_->IsNull(); }
    // While false, OnRender skips drawing (screenshots render only the frames they need).
    void SetDrawingEnabled(bool on) { drawing_ = on; }
    bool DrawingEnabled() const { return drawing_; }
    unsigned long long FramesDrawn() const { return framesDrawn_; }

private:
    std::vector<Renderer*> renderers_;
    std::unique_ptr<RenderBackend> backend_;
    bool drawing_ = true;
    unsigned long long framesDrawn_ = 0;
};

}  // namespace engine
