/*
 * Sets an obstacle moving when it is enabled, then watches its height and applies each change as
 * the matching threshold is passed. The collision handler shares the body and the locked flag with
 * that watch.
 */
#include "games/floatara/obstacles/start_values.h"

#include <any>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"

namespace floatara {

void StartValues::OnCreate() {
    RegisterMethod("setName", [this](const std::any& name) {
        if (const auto* text = std::any_cast<std::string>(&name)) setName(*text);
    });
}

void StartValues::setName(const std::string& name) {
    object().SetName(name);
}

void StartValues::OnEnable() {
    // Enabling again arms both changes anew, but the velocity extras were zeroed when first
    // applied and add nothing a second time.
    gravChange_ = false;
    velChange_ = false;
    grav_ = gravityScale;
    rigidbody_ = object().GetComponent<engine::Body2D>();
    if (engine::Body2D* body = rigidbody_.get()) {
        body->SetVelocity({velocity.x * kVelocityScale, velocity.y * kVelocityScale});
        body->SetAngularVelocity(angularVelocity);
    }
}

void StartValues::OnUpdate() {
    engine::Body2D* body = rigidbody_.get();
    if (!body) return;
    float y = transform().Position().y;
    // Repeats each frame below the height, which also keeps the obstacle unlocked. With massHeight
    // 0 this never unlocks it.
    if (y <= massHeight && massHeight != 0) {
        body->SetMass(mass);
        locked = false;
    }
    // Applied once, so a later contact's 0.2 is not overwritten.
    if (y <= gravityHeight && !gravChange_) {
        gravChange_ = true;
        body->SetGravityScale(grav_);
    }
    if (y <= velocityHeight && !velChange_) {
        velChange_ = true;
        body->SetVelocity(body->Velocity() + additionalVelocity);
        body->SetAngularVelocity(body->AngularVelocity() + additionalAngular);
        additionalAngular = 0;
        additionalVelocity = glm::vec2(0.0f);
    }
}

void StartValues::OnCollisionEnter2D(const engine::Collision2D&) {
    if (locked) return;
    if (engine::Body2D* body = rigidbody_.get()) body->SetGravityScale(kContactGravity);
}

}  // namespace floatara
