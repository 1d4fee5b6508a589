/*
 * Rewrites the collision matrix rows of the ball, hoop and wall layers when the component is
 * created, and opens them all again when it is destroyed.
 */
#include "games/swishbolt/rules/collision_layers.h"

#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/physics2d_settings.h"
#include "games/swishbolt/rules/layers.h"

namespace swishbolt {
namespace {

void SetRows(bool gameRules) {
    for (int a : {layers::kBall, layers::kHoop, layers::kWall})
        for (int b = 0; b < engine::Physics2DSettings::kLayerCount; ++b)
            engine::Physics2D::SetLayersCollide(a, b, true);
    if (!gameRules) return;
    // Every row was opened first, so the result does not depend on earlier settings. The ball's
    // own row stays open.
    for (int a : {layers::kHoop, layers::kWall})
        for (int b = 0; b < engine::Physics2DSettings::kLayerCount; ++b)
            if (b != layers::kBall) engine::Physics2D::SetLayersCollide(a, b, false);
}

}  // namespace

void CollisionLayers::OnCreate() {
    SetRows(true);
}
void CollisionLayers::OnDestroy() {
    SetRows(false);
}

}  // namespace swishbolt
