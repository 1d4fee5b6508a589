/*
 * Wraps a transform's getters and setters in lambdas, hands them to Tweens and returns a handle
 * that is already bound. Every path ends in Bind, directly, through Make or through another
 * overload. The lambdas capture the transform by reference, so they rely on the link to its object
 * to stop the tween once that object is gone.
 */
#include "engine/tween/transform_tweens.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

// The two settings do different jobs: the transform's address is the key for finding the tween,
// while the object decides how long it may live. A new shortcut needs both.
Tween Bind(Tween tween, Transform& t) {
    return tween.SetTarget(&t).SetLink(t.object());
}

// T is named at each call and fixes the tweened type; Get and Set are deduced from the lambdas.
template <class T, class Get, class Set>
Tween Make(Transform& t, Get get, Set set, const T& end, float duration) {
    return Bind(Tweens::To<T>(get, set, end, duration), t);
}

}  // namespace

Tween TransformTweens::Move(Transform& t, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        t, [&t] { return t.Position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); }, end, duration);
}

Tween TransformTweens::MoveX(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.Position().x; },
        [&t](const float& x) {
            // The other axes are read again at each step, not remembered from the start, so
            // changes made to them meanwhile survive. At position (2, 5, 0), an x of 3 writes (3,
            // 5, 0).
            glm::vec3 p = t.Position();
            t.SetPosition({x, p.y, p.z});
        },
        end, duration);
}

Tween TransformTweens::MoveY(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.Position().y; },
        [&t](const float& y) {
            // Only y is replaced, which lets MoveX and MoveY run on one transform together.
            glm::vec3 p = t.Position();
            t.SetPosition({p.x, y, p.z});
        },
        end, duration);
}

Tween TransformTweens::LocalMove(Transform& t, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        t, [&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); }, end,
        duration);
}

Tween TransformTweens::LocalMoveX(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.LocalPosition().x; },
        [&t](const float& x) {
            // Same re-reading as in MoveX, but in local space.
            glm::vec3 p = t.LocalPosition();
            t.SetLocalPosition({x, p.y, p.z});
        },
        end, duration);
}

Tween TransformTweens::LocalMoveY(Transform& t, float end, float duration) {
    return Make<float>(
        t, [&t] { return t.LocalPosition().y; },
        [&t](const float& y) {
            glm::vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

Tween TransformTweens::Scale(Transform& t, const glm::vec3& end, float duration) {
    return Make<glm::vec3>(
        t, [&t] { return t.LocalScale(); }, [&t](const glm::vec3& v) { t.SetLocalScale(v); }, end, duration);
}

Tween TransformTweens::Scale(Transform& t, float end, float duration) {
    // The single number fills all three axes, so 2 becomes (2, 2, 2).
    return Scale(t, glm::vec3(end), duration);
}

Tween TransformTweens::Rotate(Transform& t, const glm::vec3& endEuler, float duration) {
    // Angles are tweened as plain numbers, not along the shortest turn: from a reported 350 to an
    // end of 10 the rotation runs back through 340 degrees, not forward through 20.
    return Make<glm::vec3>(
        t, [&t] { return t.EulerAngles(); }, [&t](const glm::vec3& v) { t.SetEulerAngles(v); }, endEuler,
        duration);
}

Tween TransformTweens::LocalRotate(Transform& t, const glm::vec3& endEuler, float duration) {
    return Make<glm::vec3>(
        t, [&t] { return t.LocalEulerAngles(); }, [&t](const glm::vec3& v) { t.SetLocalEulerAngles(v); },
        endEuler, duration);
}

Tween TransformTweens::Path(Transform& t, std::vector<glm::vec3> waypoints, float duration, PathType type) {
    // Calls Bind itself because Make only builds value tweens.
    return Bind(Tweens::Path([&t] { return t.Position(); }, [&t](const glm::vec3& v) { t.SetPosition(v); },
                             std::move(waypoints), duration, type),
                t);
}

// One seed is drawn per call, when the tween is made, so creating shakes in another order gives
// them other seeds. The shake writes the whole local position, so it also overwrites axes that
// LocalMoveX or LocalMoveY are tweening at the same time.
Tween TransformTweens::ShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // Seeded from the host generator, so a seeded run shakes the same way every time.
    uint32_t seed = static_cast<uint32_t>(Random::Range(0, 1 << 30));
    return Bind(
        Tweens::Shake([&t] { return t.LocalPosition(); }, [&t](const glm::vec3& v) { t.SetLocalPosition(v); },
                      duration, strength, vibrato, randomness, fadeOut, seed),
        t);
}

Tween TransformTweens::ShakePosition(Transform& t, float duration, float strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // The zero z strength marks that axis as still, which leaves a plane to shake in.
    return ShakePosition(t, duration, glm::vec3(strength, strength, 0), vibrato, randomness, fadeOut);
}

}  // namespace engine
