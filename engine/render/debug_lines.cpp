/*
 * Collects coloured lines in one shared list, each stamped with the time it ends. Add appends,
 * DropExpired removes lines that are over, and Submit turns the rest into strips for a camera
 * without consuming them, so several cameras can draw the same lines.
 */
#include "engine/render/debug_lines.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/render/render_system.h"
#include "engine/render/strip_geometry.h"
#include "engine/time/time.h"

namespace engine {
namespace {

std::vector<DebugLine>& Store() {
    static std::vector<DebugLine> lines;
    return lines;
}

}  // namespace

void DebugLines::Add(const glm::vec3& from, const glm::vec3& to, Color color, float duration) {
    if (!RenderSystem::Get()) return;  // nothing would draw or drop it
    // A negative duration counts as 0, which makes the line end at the current time.
    Store().push_back({from, to, color, Time::UnscaledTime() + std::max(duration, 0.0f)});
}

const std::vector<DebugLine>& DebugLines::Lines() {
    return Store();
}

void DebugLines::DropExpired(double unscaledNow) {
    // The strict comparison keeps a line whose end time equals unscaledNow.
    std::erase_if(Store(), [unscaledNow](const DebugLine& line) { return line.until < unscaledNow; });
}

void DebugLines::Submit(RenderList& list) {
    if (!Application::IsDebugBuild()) return;
    for (const DebugLine& line : Store())
        AddStrip(list, {{line.from, kWidth, line.color, 0}, {line.to, kWidth, line.color, 1}}, false);
}

void DebugLines::Clear() {
    Store().clear();
}

}  // namespace engine
