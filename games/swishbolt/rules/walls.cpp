/*
 * Places the side walls from the main camera's size and works out the wrap distance. Without a
 * camera OnStart leaves the walls where they are and the offset at 0.
 */
#include "games/swishbolt/rules/walls.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace swishbolt {

void Walls::EnableWalls(bool leftWall, bool rightWall) {
    if (engine::Object* o = references.leftWall.get()) o->SetActive(leftWall);
    if (engine::Object* o = references.rightWall.get()) o->SetActive(rightWall);
}

void Walls::OnStart() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("Walls: no main camera to place the walls from");
        return;
    }
    float o = camera->OrthographicSize();
    Place(o, o * camera->Aspect());
}

void Walls::Place(float o, float h) {
    auto put = [o](const engine::Ref<engine::Object>& wall, float x) {
        if (engine::Object* w = wall.get()) {
            // The centre at 9 * o and the height of 20 * o make a unit-high wall span from -o to
            // 19 * o.
            w->transform().SetPosition({x, 9 * o, 0});
            w->transform().SetLocalScale({1, 20 * o, 1});
        }
    };
    put(references.leftWall, -1 - h);
    put(references.rightWall, h + 1);
    put(references.leftWall2, -4 - h);
    put(references.rightWall2, h + 4);
    // With h = 3 the inner walls stand at -4 and 4, so the offset is 8.
    wallOffset_ = 2 * h + 2;
}

}  // namespace swishbolt
