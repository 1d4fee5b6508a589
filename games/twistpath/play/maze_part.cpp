/*
 * Fits a pooled box to one wall piece and switches its drawing and its collisions separately, so a
 * maze can hide its walls without touching their colliders.
 */
#include "games/twistpath/play/maze_part.h"

#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/renderer.h"

namespace twistpath {

void MazePart::Place(const WallPiece& piece, engine::Color color) {
    if (auto* renderer = object().GetComponentInChildren<engine::Renderer>(true))
        renderer->Overrides().SetColor("_Color", color);
    // Position, scale and angle are all local, so the piece turns and tilts with its parent.
    // Length runs along x and depth along y before the turn about z.
    transform().SetLocalPosition({piece.position.x, piece.position.y, 0});
    transform().SetLocalScale({piece.length, piece.depth, kThickness});
    transform().SetLocalEulerAngles({0, 0, piece.rotation});
    SetVisible(true);
}

void MazePart::SetVisible(bool on) {
    if (auto* renderer = object().GetComponent<engine::Renderer>()) renderer->SetEnabled(on);
}

void MazePart::SetColliding(bool on) {
    if (auto* collider = object().GetComponent<engine::BoxCollider>()) collider->SetEnabled(on);
}

}  // namespace twistpath
