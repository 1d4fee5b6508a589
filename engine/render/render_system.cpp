/*
 * Keeps the registered renderers and passes each frame to the backend. OnFrameStart clears old 2D
 * commands, OnRender resets visibility and calls the backend, and Collect fills a list for one
 * camera. The renderer pointers are not owned, so a renderer must unregister before it dies.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/draw2d.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "engine/tree/world.h"

namespace engine {

RenderSystem::RenderSystem() : backend_(std::make_unique<NullRenderBackend>()) {}

RenderSystem::~RenderSystem() {
    for (Renderer* r : renderers_) r->MarkVisible(false);
    Draw2D::Clear();
    DebugLines::Clear();
}

RenderSystem* RenderSystem::Get() {
    World* rt = World::TryCurrent();
    return rt ? &rt->System<RenderSystem>() : nullptr;
}

RenderSystem* RenderSystem::Find() {
    World* rt = World::TryCurrent();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::OnFrameStart(float unscaledDeltaTime) {
    Draw2D::Clear();
    // Time has not moved on yet: this frame's time is the last one's plus the delta.
    DebugLines::DropExpired(Time::UnscaledTime() + unscaledDeltaTime);
}

void RenderSystem::OnRender() {
    if (!drawing_ || backend_->IsNull()) return;
    // Cleared once before drawing, because Collect only sets the flag: a renderer seen by one
    // camera stays visible whatever the others see.
    for (Renderer* r : renderers_) r->MarkVisible(false);
    backend_->Render(*this);
    ++framesDrawn_;
}

void RenderSystem::OnSceneUnloading(Scene&) {
    RenderSettings::Reset();
}

void RenderSystem::Register(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}

void RenderSystem::Unregister(Renderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
}

// Appends without clearing, so a reused list must be emptied first. Submit must not register or
// unregister renderers, since that would invalidate this loop.
void RenderSystem::Collect(const Camera& camera, RenderList& out) const {
    const Transform& t = camera.transform();
    out.view.position = t.Position();
    out.view.forward = t.Forward();
    out.view.up = t.Up();
    out.view.right = t.Right();
    out.view.orthographic = camera.Orthographic();
    for (Renderer* r : renderers_) {
        const Object& o = r->object();
        if (!r->Enabled() || !o.ActiveInHierarchy() || !camera.SeesLayer(o.Layer())) continue;
        std::size_t before = out.sprites.size() + out.meshes.size() + out.geometry.size();
        Guard(r, "Submit", [&] { r->Submit(out); });
        // Visible means it added at least one draw to the list.
        if (out.sprites.size() + out.meshes.size() + out.geometry.size() > before) r->MarkVisible(true);
    }
    DebugLines::Submit(out);
}

// Null selects the null backend, so backend_ can be used without a check.
void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

}  // namespace engine
