/*
 * Computes world poses from the parent chain and writes world poses back as local ones. FrameOf
 * recurses to the root and multiplies the frames on the way back down; PoseOf and WritePose
 * combine the parent's frame with the local values. ParentFrameCache recognises a parent by its
 * address alone, so it must be cleared once that parent or one above it has changed.
 */
#include "engine/physics3d/world_pose.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"

namespace engine {
namespace {

// Scale is multiplied axis by axis, apart from the matrix, so it leaves out the shear of a turned
// child under an uneven scale.
WorldPose Compose(const WorldFrame& parent, const Transform& t) {
    return {glm::vec3(parent.matrix * glm::vec4(t.LocalPosition(), 1)), parent.rotation * t.LocalRotation(),
            parent.scale * t.LocalScale()};
}

}  // namespace

WorldFrame FrameOf(const Transform& t) {
    glm::mat4 local = glm::translate(glm::mat4(1), t.LocalPosition()) * glm::mat4_cast(t.LocalRotation()) *
                      glm::scale(glm::mat4(1), t.LocalScale());
    const Transform* parent = t.Parent();
    if (!parent) return {local, t.LocalRotation(), t.LocalScale()};
    WorldFrame p = FrameOf(*parent);
    return {p.matrix * local, p.rotation * t.LocalRotation(), p.scale * t.LocalScale()};
}

const WorldFrame& ParentFrameCache::Of(const Transform& parent) {
    if (parent_ != &parent) {
        frame_ = FrameOf(parent);
        parent_ = &parent;
        // The inverse belongs to the previous frame; it is worked out again only when asked for.
        inverted_ = false;
    }
    return frame_;
}

const glm::mat4& ParentFrameCache::InverseOf(const Transform& parent) {
    // Must come before the check, since it resets inverted_ when the parent differs.
    const WorldFrame& frame = Of(parent);
    if (!inverted_) {
        inverse_ = glm::inverse(frame.matrix);
        inverted_ = true;
    }
    return inverse_;
}

WorldPose PoseOf(const Transform& t) {
    const Transform* parent = t.Parent();
    if (!parent) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    return Compose(FrameOf(*parent), t);
}

WorldPose PoseOf(const Transform& t, ParentFrameCache& cache) {
    const Transform* parent = t.Parent();
    if (!parent) return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    return Compose(cache.Of(*parent), t);
}

WorldPose WritePose(Transform& t, const glm::vec3& position, const glm::quat& rotation,
                    ParentFrameCache& cache) {
    const Transform* parent = t.Parent();
    if (!parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        return {t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
    }
    const glm::mat4& inverse = cache.InverseOf(*parent);
    const WorldFrame& frame = cache.Of(*parent);
    // Under an unturned parent at x = 10 with scale 2, world x = 14 becomes local (14 - 10) / 2 =
    // 2.
    t.SetLocalPosition(glm::vec3(inverse * glm::vec4(position, 1)));
    t.SetLocalRotation(glm::inverse(frame.rotation) * rotation);
    // Built from the stored local values, not the arguments, so it includes the rounding of the
    // way there and back.
    return Compose(frame, t);
}

}  // namespace engine
