/*
 * Stores only local poses and derives world poses by walking up the parent chain held by Object;
 * world setters convert their argument to local values first. Pose writes go through Touched,
 * which raises the counters and marks the cached matrices of the subtree stale. LocalToWorldMatrix
 * fills those caches again on demand, parents before children. Points and vectors go through the
 * matrices, while directions use the rotation alone.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_changes.h"

namespace engine {

Transform* Transform::Parent() const {
    return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

int Transform::ChildCount() const {
    return static_cast<int>(owner_.children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return &owner_.children_[index]->transform_;
}

// Goes down one level per name and takes the first live match among siblings, without trying a
// later one of the same name if the rest of the path fails. Empty parts are skipped, so "/A//B"
// equals "A/B" and an empty path returns this transform.
Transform* Transform::Find(const std::string& path) const {
    const Object* at = &owner_;
    std::stringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '/')) {
        if (name.empty()) continue;
        const Object* next = nullptr;
        for (auto& child : at->children_)
            if (!child->destroyed_ && child->Name() == name) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(&at->transform_);
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    Object* newParent = parent ? &parent->owner_ : nullptr;
    if (newParent == owner_.parent_) return;
    // The walk starts at the new parent itself, so parenting an object to itself is refused too.
    for (Object* p = newParent; p; p = p->parent_)
        if (p == &owner_) return;  // would make a cycle
    if (keepWorld) {
        // The local pose that keeps the world pose under the new parent is written before the move:
        // the enable and disable hooks it runs (a collider entering the world) read the final pose.
        glm::vec3 position = Position();
        // All world values are read before any local one is written, since they are computed from
        // the local values and the old parent.
        glm::quat rotation = Rotation();
        glm::vec3 scale = LossyScale();
        glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1);
        glm::vec3 localScale;
        // World scale 2 under a parent of scale 4 becomes local 0.5. A zero parent scale can't be
        // divided by, so that axis takes the world scale as it is.
        for (int i = 0; i < 3; ++i)
            localScale[i] = parentScale[i] != 0 ? scale[i] / parentScale[i] : scale[i];
        localPosition_ = parent ? parent->InverseTransformPoint(position) : position;
        localRotation_ = glm::normalize(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
        localScale_ = localScale;
    }
    // Marks the matrices stale before the move, so that hooks run by it don't read ones cached
    // under the old parent.
    Touched();
    owner_.SetParentInternal(newParent, -1);
}

int Transform::SiblingIndex() const {
    // A root is counted among its scene's roots. With neither parent nor scene the search runs
    // over its own children, doesn't find it and ends in 0.
    const auto& list = owner_.parent_  ? owner_.parent_->children_
                       : owner_.scene_ ? owner_.scene_->roots_
                                       : owner_.children_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &owner_) return static_cast<int>(i);
    return 0;
}

// `index` is the place after the move. Moving A to 2 in [A, B, C, D] leaves [B, C, D] after the
// erase and [B, C, A, D] after the insert.
void Transform::SetSiblingIndex(int index) {
    if (!owner_.parent_ && !owner_.scene_) return;
    auto& list = owner_.parent_ ? owner_.parent_->children_ : owner_.scene_->roots_;
    int from = SiblingIndex();
    // Brings any large number, such as the one from SetAsLastSibling, down to the last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == index) return;
    SceneChanges::Note();
    // The list owns the object, so ownership is taken out first; erasing a filled slot would
    // destroy it.
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->Parent())
        if (t == ancestor) return true;
    return false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Touched();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Keeps the quaternion at unit length, so rounding doesn't build up over repeated turns.
    localRotation_ = glm::normalize(q);
    Touched();
}
glm::vec3 Transform::LocalEulerAngles() const {
    return QuatToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(EulerToQuat(degrees));
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Touched();
}

// version_ rises only for writes to this transform; a parent's move makes the children's matrices
// stale but leaves their versions alone.
void Transform::Touched() {
    ++version_;
    SceneChanges::Note();
    WorldChanged();
}

void Transform::WorldChanged() {
    // A cache is only filled under a parent whose own is valid, so below a stale transform all are
    // stale: the walk stops there, and a run of writes to one transform walks its subtree once.
    if (worldStale_) return;
    worldStale_ = true;
    for (auto& child : owner_.children_) child->transform_.WorldChanged();
}

bool Transform::HasCachedWorld() const {
    return !worldStale_ && !owner_.destroyed_;
}

// Applies right to left: scale, rotate, translate. With scale 2, 90 degrees about Z and position
// (5, 0, 0), the point (1, 0, 0) goes to (2, 0, 0), (0, 2, 0) and then (5, 2, 0).
glm::mat4 Transform::LocalMatrix() const {
    return glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(glm::mat4(1), localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    if (HasCachedWorld()) return world_;
    const Transform* parent = Parent();
    glm::mat4 world = parent ? parent->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
    // The recursive call has just filled the parent's cache unless the parent can't keep one.
    // Caching below such a parent would break the rule WorldChanged relies on, and later writes
    // above would not reach this matrix.
    if (!owner_.destroyed_ && (!parent || parent->HasCachedWorld())) {
        world_ = world;
        worldStale_ = false;
    }
    return world;
}

// Has a finite answer only while no scale on the way to the root is zero.
glm::mat4 Transform::WorldToLocalMatrix() const {
    return glm::inverse(LocalToWorldMatrix());
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& p) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

// Multiplies rotations from the root down, so scale has no influence on it.
glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    const Transform* parent = Parent();
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const {
    return QuatToEuler(Rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent ? parent->LossyScale() * localScale_ : localScale_;
}

// Turns by the shortest arc from the current up axis. `up` needs a length above zero, as it is
// normalised.
void Transform::SetUp(const glm::vec3& up) {
    glm::vec3 from = Up();
    glm::vec3 to = glm::normalize(up);
    float d = glm::dot(from, to);
    // Close to 0.08 degrees or less counts as aligned, and nothing is written.
    if (d > 0.999999f) return;
    // Opposite vectors have no single shortest arc, so it makes a half turn about Forward, which
    // is perpendicular to up.
    glm::quat delta = d < -0.999999f ? AngleAxis(180, Forward()) : FromToRotation(from, to);
    SetRotation(delta * Rotation());
}

void Transform::SetRight(const glm::vec3& right) {
    glm::vec3 from = Right();
    glm::vec3 to = glm::normalize(right);
    float d = glm::dot(from, to);
    if (d > 0.999999f) return;
    glm::quat delta = d < -0.999999f ? AngleAxis(180, Up()) : FromToRotation(from, to);
    SetRotation(delta * Rotation());
}

// The fourth component 1 lets the translation act on a point; TransformVector passes 0 to leave it
// out.
glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const {
    return Rotation() * d;
}
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& d) const {
    return glm::inverse(Rotation()) * d;
}
glm::vec3 Transform::TransformVector(const glm::vec3& v) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(v, 0));
}
glm::vec3 Transform::InverseTransformVector(const glm::vec3& v) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(v, 0));
}

// For Self only the direction is turned, not scaled, so `delta` stays in world units of length.
void Transform::Translate(const glm::vec3& delta, Space space) {
    SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space space) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation_ * q);
    else
        SetRotation(q * Rotation());
}

// Swings the offset from `point`, then turns the object by the same amount, so it keeps the same
// side towards the point. Around (1, 0, 0), 180 degrees about Y takes (3, 0, 0) to (-1, 0, 0).
void Transform::RotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    glm::quat q = AngleAxis(degrees, axis);
    SetPosition(point + q * (Position() - point));
    SetRotation(q * Rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 forward = worldPoint - Position();
    if (glm::length(forward) < 1e-6f) return;  // nothing to face: keep the rotation
    SetRotation(LookRotation(forward, worldUp));
}

}  // namespace engine
