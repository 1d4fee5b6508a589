#pragma once
// Where a frame goes: the null backend keeps nothing, the GL backend draws it.

namespace engine {

class RenderSystem;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual bool IsNull() const = 0;
    // Draws every camera's view and this frame's 2D list.
    virtual void Render(RenderSystem& system) = 0;
};

// Headless: the frame's state stays on the components and in Draw2D::Commands().
class NullRenderBackend : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    void Render(RenderSystem&) override {}
};

}  // namespace engine
