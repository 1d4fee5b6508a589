/*
 * Readies a pooled ball for another run, unhooks it from the chain and tells the pool when it can
 * go back. Maze::SpawnBalls sets up the joint; the code here only switches it off.
 */
#include "games/twistpath/play/twistpath_ball.h"

#include "engine/core/object.h"
#include "engine/physics3d/body.h"
#include "engine/physics3d/spring_joint.h"
#include "engine/render/renderer.h"

namespace twistpath {

// Clears the motion and the flag of the last use; a flag left set would send the ball back at the
// next sweep.
void TwistpathBall::Init() {
    if (auto* body = object().GetComponent<engine::Body>()) {
        body->SetVelocity({0, 0, 0});
        body->SetAngularVelocity({0, 0, 0});
    }
    forceRemove_ = false;
}

void TwistpathBall::SetColor(engine::Color color) {
    if (auto* renderer = object().GetComponentInChildren<engine::Renderer>(true))
        renderer->Overrides().SetColor("_Color", color);
}

void TwistpathBall::LeaveChain() {
    if (auto* joint = object().GetComponent<engine::SpringJoint>()) joint->SetEnabled(false);
}

// Only a spring tied to the departed ball opens. If ball 5 leaves, ball 6 lets go of it, while
// ball 4 stays tied to ball 3.
void TwistpathBall::LetGoOf(const TwistpathBall& gone) {
    auto* joint = object().GetComponent<engine::SpringJoint>();
    if (joint && joint->ConnectedBody() && joint->ConnectedBody() == gone.object().GetComponent<engine::Body>())
        joint->SetEnabled(false);
}

void TwistpathBall::ForceRemove() {
    object().SetActive(false);
    forceRemove_ = true;
}

// A world height, so an exited ball keeps falling in view until it is far below.
bool TwistpathBall::CanRemove() {
    return transform().Position().y < kLostHeight || forceRemove_;
}

}  // namespace twistpath
