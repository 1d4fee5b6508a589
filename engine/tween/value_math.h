#pragma once
// The arithmetic a value tween needs, per tweenable type: blend, offset, difference, repeat and size.

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/quaternion_trigonometric.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"

namespace engine::tween_detail {

template <class T>
struct ValueMath;

// Floats and vectors: a * (1 - t) + b * t lands exactly on a at 0 and on b at 1.
template <class T>
struct LinearMath {
    static T Blend(const T& a, const T& b, float t) { return a * (1 - t) + b * t; }
    static T Offset(const T& value, const T& delta) { return value + delta; }
    static T Difference(const T& from, const T& to) { return to - from; }
    static T Repeat(const T& delta, float times) { return delta * times; }
};

template <>
struct ValueMath<float> : LinearMath<float> {
    static float Size(float delta) { return delta < 0 ? -delta : delta; }
};

template <>
struct ValueMath<glm::vec2> : LinearMath<glm::vec2> {
    static float Size(const glm::vec2& delta) { return glm::length(delta); }
};

template <>
struct ValueMath<glm::vec3> : LinearMath<glm::vec3> {
    static float Size(const glm::vec3& delta) { return glm::length(delta); }
};

template <>
struct ValueMath<glm::vec4> : LinearMath<glm::vec4> {
    static float Size(const glm::vec4& delta) { return glm::length(delta); }
};

template <>
struct ValueMath<Color> {
    static glm::vec4 ToVec(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color FromVec(const glm::vec4& v) { return {v.x, v.y, v.z, v.w}; }

    static Color Blend(const Color& a, const Color& b, float t) {
        return FromVec(LinearMath<glm::vec4>::Blend(ToVec(a), ToVec(b), t));
    }
    static Color Offset(const Color& value, const Color& delta) {
        return FromVec(ToVec(value) + ToVec(delta));
    }
    static Color Difference(const Color& from, const Color& to) { return FromVec(ToVec(to) - ToVec(from)); }
    static Color Repeat(const Color& delta, float times) { return FromVec(ToVec(delta) * times); }
    static float Size(const Color& delta) { return glm::length(ToVec(delta)); }
};

// Rotations: an offset is a rotation applied after the value; the size of a difference is its angle in
// degrees, so a speed-based rotation runs at degrees per second.
template <>
struct ValueMath<glm::quat> {
    static glm::quat Blend(const glm::quat& a, const glm::quat& b, float t) {
        if (t == 0) return a;
        if (t == 1) return b;
        return glm::slerp(a, b, t);
    }
    static glm::quat Offset(const glm::quat& value, const glm::quat& delta) { return delta * value; }
    static glm::quat Difference(const glm::quat& from, const glm::quat& to) {
        glm::quat d = to * glm::inverse(from);
        return d.w < 0 ? -d : d;  // the short way round
    }
    static glm::quat Repeat(const glm::quat& delta, float times) {
        const float angle = glm::angle(delta);
        if (angle == 0) return glm::quat(1, 0, 0, 0);
        return glm::angleAxis(angle * times, glm::axis(delta));
    }
    static float Size(const glm::quat& delta) { return glm::degrees(glm::angle(delta)); }
};

}  // namespace engine::tween_detail
