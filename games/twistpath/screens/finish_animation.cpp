/*
 * Showing the object that carries ConfettiOnShow triggers a burst. The manager draws parts from
 * its pool and places them in two corners. Each part then flies along a straight line until its
 * remaining life drops below zero, when CanRemove turns true.
 */
#include "games/twistpath/screens/finish_animation.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "games/twistpath/pool/pool.h"
#include "games/twistpath/util/hue.h"

namespace twistpath {

void FinishAnimationPart::Init(int dir) {
    if (auto* image = object().GetComponent<engine::ui::Graphic>())
        image->SetColor(HueColor(engine::Random::Range(0.0f, 1.0f)));
    tl_ = kLife;
    dir_ = dir;
    power_ = static_cast<float>(engine::Random::Range(1500, 4000));
    angle_ = glm::radians(static_cast<float>(engine::Random::Range(20, 70)));
}

void FinishAnimationPart::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    const glm::vec3 velocity{std::cos(angle_) * static_cast<float>(dir_), std::sin(angle_), 0};
    transform().SetLocalPosition(transform().LocalPosition() + velocity * power_ * dt);
    tl_ -= dt;
    glm::vec3 euler = transform().LocalEulerAngles();
    // Spin follows speed and side: power 2000 with dir 1 turns by -200 degrees per second.
    euler.z += -power_ / 10 * dt * static_cast<float>(dir_);
    transform().SetLocalEulerAngles(euler);
}

void FinishAnimationMgr::SetPool(Pool* pool) {
    finishAnimationParts_ = pool;
}

void FinishAnimationMgr::Init() {
    Pool* pool = finishAnimationParts_.get();
    if (!pool) return;
    pool->Init();
    // dir is the horizontal flight direction: 1 starts at x = -800 and moves right, -1 starts at
    // 800 and moves left.
    for (int dir : {1, -1}) {
        for (int i = 0; i < kPerCorner; ++i) {
            auto* part = dynamic_cast<FinishAnimationPart*>(pool->GetPart());
            if (!part) continue;
            part->transform().SetLocalPosition({-kCorner * static_cast<float>(dir), -kCorner, 0});
            part->Init(dir);
        }
    }
}

void ConfettiOnShow::SetBurst(FinishAnimationMgr* burst) {
    burst_ = burst;
}

void ConfettiOnShow::OnEnable() {
    // builtInFrame_ is taken at construction, so an enable within that same frame fires nothing.
    if (engine::Time::FrameCount() == builtInFrame_) return;
    if (FinishAnimationMgr* burst = burst_.get()) burst->Init();
}

}  // namespace twistpath
