#pragma once
// The four tall side walls of a mode, placed from the main camera's view on their first frame: the
// inner pair just outside the screen edges, switched with the side of play, and the outer pair three
// units further out. WallOffset is the distance between the inner walls, so a wrap from one inner wall
// lands the ball exactly on the other.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace swishbolt {

class Walls : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::Object> leftWall;
        engine::Ref<engine::Object> rightWall;
        engine::Ref<engine::Object> leftWall2;
        engine::Ref<engine::Object> rightWall2;
    };
    EditorReferences references;

    void EnableWalls(bool leftWall, bool rightWall);
    // 0 until the walls have been placed.
    float WallOffset() const { return wallOffset_; }
    // Places the walls for a view of half height o and half width h.
    void Place(float o, float h);

    void OnStart() override;

private:
    float wallOffset_ = 0;
};

}  // namespace swishbolt
