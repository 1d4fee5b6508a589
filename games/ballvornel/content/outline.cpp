/*
 * Builds shapes as functions of a point that are negative inside. Each maker captures its
 * parameters by value, so a Field outlives the call that made it and can be nested in Union or
 * Cut.
 */
#include "games/ballvornel/content/outline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace ballvornel::outline {

glm::vec2 Polar(float degrees, float radius) {
    float a = degrees * engine::kDeg2Rad;
    return {radius * std::cos(a), radius * std::sin(a)};
}

Field Circle(glm::vec2 centre, float radius) {
    return [centre, radius](glm::vec2 p) { return glm::length(p - centre) - radius; };
}

Field Ring(float inner, float outer) {
    return [inner, outer](glm::vec2 p) {
        float r = glm::length(p);
        // Whichever edge is nearer to being crossed decides, so the hole in the middle counts as
        // outside.
        return std::max(r - outer, inner - r);
    };
}

Field Box(glm::vec2 centre, glm::vec2 half, float round) {
    return [centre, half, round](glm::vec2 p) {
        // Measures from a box shrunk by `round`, then pads it back. With half 3.3 and round 0.35,
        // the point (3.3, 0) gives q.x = 0.35 and a result of 0.
        glm::vec2 q = glm::abs(p - centre) - (half - glm::vec2(round));
        return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - round;
    };
}

Field Strip(glm::vec2 a, glm::vec2 b, float half) {
    return [a, b, half](glm::vec2 p) {
        glm::vec2 ab = b - a;
        // a and b must differ, as the division is by their squared distance.
        float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - half;
    };
}

Field Polygon(int corners, float apothem, float round, float turn) {
    std::vector<glm::vec2> normals;
    for (int k = 0; k < corners; ++k) normals.push_back(Polar(turn + (k + 0.5f) * 360.0f / corners, 1));
    // Rounding shrinks the sharp polygon by `round` and pads it back out.
    float inner = apothem - round;
    float corner = inner / std::cos(180.0f / corners * engine::kDeg2Rad);
    return [normals, inner, corner, round, corners, turn](glm::vec2 p) {
        float d = -1e9f;
        for (glm::vec2 n : normals) d = std::max(d, glm::dot(p, n) - inner);
        // Near a corner the distance runs to the corner itself.
        for (int k = 0; k < corners; ++k) {
            glm::vec2 c = Polar(turn + k * 360.0f / corners, corner);
            // Corner k lies between sides k - 1 and k; the modulo gives corner 0 the last side.
            glm::vec2 n0 = normals[(k + corners - 1) % corners], n1 = normals[k];
            if (glm::dot(p - c, n0) > 0 && glm::dot(p - c, n1) > 0) d = std::max(d, glm::length(p - c));
        }
        return d - round;
    };
}

Field Radial(std::function<float(float)> radiusAt) {
    return [radiusAt = std::move(radiusAt)](glm::vec2 p) {
        float degrees = std::atan2(p.y, p.x) * engine::kRad2Deg;
        // atan2 yields -180 to 180, so -90 is passed on as 270.
        return glm::length(p) - radiusAt(degrees < 0 ? degrees + 360 : degrees);
    };
}

Field Union(std::initializer_list<Field> parts) {
    // Copied because the initializer list's array ends with the call. An empty list gives 1e9,
    // outside at every point.
    std::vector<Field> all(parts);
    return [all](glm::vec2 p) {
        float d = 1e9f;
        for (const Field& f : all) d = std::min(d, f(p));
        return d;
    };
}

Field Cut(Field a, Field b) {
    // Negating b turns its inside positive, which the maximum then excludes from a.
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

}  // namespace ballvornel::outline
