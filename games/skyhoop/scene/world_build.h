#pragma once
// Builders of the play scene's world: camera with ground and ceiling, background, ball, finish line.

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace skyhoop {

class GameCamera;

// The camera object (with the ground and ceiling it carries); the GameCamera comes later, in the
// creation order of the scene.
engine::Object* BuildCameraRig();
void AddGameCamera(engine::Object* rig);
void AddPixelization(engine::Object* rig);
void BuildBackground();
void BuildBall();
void BuildStartMarker();
void BuildFinishLine();

}  // namespace skyhoop
