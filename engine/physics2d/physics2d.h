#pragma once
// Process-wide 2D settings (gravity, the layer collision matrix) and world queries.
// The fixed step is the core's: Time::SetFixedDeltaTime. Transform writes teleport; a kinematic body
// that should push what it carries moves by MovePosition/MoveRotation in a per-step hook (called once per
// frame, the move pushes over the one step that follows it).

#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/raycast_hit2d.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kUnlimited = 1e5f;  // the longest ray we cast

    // Applies to live bodies at the next step and wakes sleeping ones. Non-finite values are refused.
    static glm::vec2 Gravity();
    static void SetGravity(const glm::vec2& gravity);

    // Layers are 0..31: other values are refused with an error (an object on such a layer
    // collides and is found as layer 0).
    static bool LayersCollide(int layerA, int layerB);
    static void SetLayersCollide(int layerA, int layerB, bool collide);

    // Default gravity and a matrix where every layer collides with every other.
    static void ResetSettings();

    // Queries see the world as of now: transforms written since the last step are applied first.
    // Triggers count only when hitTriggers is set; layerMask has bit n set for layer n.
    static Collider2D* OverlapPoint(const glm::vec2& point, int layerMask = kAllLayers,
                                    bool hitTriggers = false);
    // Fills results with distinct colliders and returns how many it stored.
    static int OverlapPoint(const glm::vec2& point, std::span<Collider2D*> results,
                            int layerMask = kAllLayers, bool hitTriggers = false);
    static Collider2D* OverlapCircle(const glm::vec2& center, float radius, int layerMask = kAllLayers,
                                     bool hitTriggers = false);
    static int OverlapCircle(const glm::vec2& center, float radius, std::span<Collider2D*> results,
                             int layerMask = kAllLayers, bool hitTriggers = false);

    // A ray that starts inside a shape does not hit that shape.
    static std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                               float distance = kUnlimited, int layerMask = kAllLayers,
                                               bool hitTriggers = false);
    // Every collider along the ray once (its nearest hit), nearest first.
    static std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                                float distance = kUnlimited, int layerMask = kAllLayers,
                                                bool hitTriggers = false);
};

}  // namespace engine
