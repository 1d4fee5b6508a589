/*
 * Builds the static colliders of the court as children of the given root: four side walls under
 * one Walls component, then a floor and a roof. The side walls get no size or position here; Walls
 * receives them through its references.
 */
#include "games/swishbolt/rules/court.h"

#include <string>

#include "engine/core/object.h"
#include "engine/physics2d/box_collider2d.h"
#include "games/swishbolt/rules/layers.h"
#include "games/swishbolt/rules/wall_kinds.h"
#include "games/swishbolt/rules/walls.h"
#include "games/swishbolt/scene/build_helpers.h"

namespace swishbolt {
namespace {

using engine::Object;

Object* Wall(Object* parent, const std::string& name, bool trigger) {
    Object* o = Child(parent, name, {}, layers::kWall);
    o->AddComponent<engine::BoxCollider2D>()->SetTrigger(trigger);
    return o;
}

}  // namespace

Walls* BuildCourt(Object* root) {
    Object* wallsObject = Child(root, "Walls", {}, layers::kWall);
    auto* walls = wallsObject->AddComponent<Walls>();
    Object* left = Wall(wallsObject, "LeftWall", true);
    left->AddComponent<WallSideTeleport>()->direction = {1, 0, 0};
    Object* right = Wall(wallsObject, "RightWall", true);
    right->AddComponent<WallSideTeleport>()->direction = {-1, 0, 0};
    // The order matters: the two teleporting triggers come first, then the two solid walls.
    walls->references = {left, right, Wall(wallsObject, "LeftWall2", false),
                         Wall(wallsObject, "RightWall2", false)};

    Object* floor = Child(root, "Floor", {0, kCourtFloorY, 0}, layers::kWall);
    auto* floorBox = floor->AddComponent<engine::BoxCollider2D>();
    // With no scale or offset, the floor's top lies at -7.05 + 0.5 = -6.55, just under the ball's
    // shadow height of -6.5.
    floorBox->SetSize({kCourtWidth, 1});
    floorBox->SetMaterial({0.4f, 0.45f});
    floor->AddComponent<WallGround>();
    Object* roof = Child(root, "Roof", {0, kCourtRoofY, 0}, layers::kWall);
    roof->AddComponent<engine::BoxCollider2D>()->SetSize({kCourtWidth, 1});
    roof->AddComponent<WallRoof>();
    return walls;
}

}  // namespace swishbolt
