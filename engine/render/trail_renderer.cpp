/*
 * Records where an object has been and draws it as a fading strip. OnLateUpdate ages the points,
 * drops the old ones and may lay a new one at the back, so the list runs from oldest to newest.
 * Submit walks it in reverse and turns age into the blend position along the strip.
 */
#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Warning("Trail position " + std::to_string(index) + " out of range on " + object().Name());
        return glm::vec3(0.0f);
    }
    return points_[index].position;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    // A pooled trail that comes back must not draw a streak from where it was put away.
    points_.clear();
    // Cleared with the points, so that an auto-destructing trail waits for new points after being
    // enabled again.
    hadPoints_ = false;
}

void TrailRenderer::OnLateUpdate() {
    float dt = Time::DeltaTime();
    for (Point& p : points_) p.age += dt;
    points_.erase(
        std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return p.age > time_; }),
        points_.end());
    glm::vec3 here = transform().Position();
    if (emitting_ && time_ > 0 &&
        (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance_))
        points_.push_back({here, 0.0f});
    if (!points_.empty()) hadPoints_ = true;
    // While emitting with a time above zero, an emptied list gets a new point just above, so this
    // fires only once emitting is off or the time is zero.
    if (autoDestruct_ && hadPoints_ && points_.empty()) Destroy(&object());
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds b{transform().Position(), glm::vec3(0.0f)};
    for (const Point& p : points_) b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::Submit(RenderList& list) const {
    if (points_.empty() || time_ <= 0) return;
    std::vector<StripPoint> strip;
    strip.reserve(points_.size() + 1);
    // Newest first: the start width and colour sit at the object, the end at the oldest point.
    auto add = [&](glm::vec3 p, float age) {
        // With a time of 5, a point aged 1.25 sits at 0.25. The early return above keeps a zero
        // time out of the division.
        strip.push_back(PointAt(p, std::clamp(age / time_, 0.0f, 1.0f)));
    };
    glm::vec3 here = transform().Position();
    // Joins the ribbon to the object between laid points, unless the newest point is already
    // there.
    if (emitting_ && glm::distance(here, points_.back().position) > 1e-5f) add(here, 0.0f);
    for (auto it = points_.rbegin(); it != points_.rend(); ++it) add(it->position, it->age);
    SubmitStrip(list, strip, false);
}

}  // namespace engine
