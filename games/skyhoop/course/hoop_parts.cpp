#include <cmath>

#include "engine/render/material.h"
#include "games/skyhoop/course/hoop.h"

namespace skyhoop {

float HoopParts::HoopAngle(float factor, float r) {
    float a, step;
    if (r < 0.5f) {
        a = 2 * r * factor * maxFrontAngle;
        step = angleFrontResolution;
    } else {
        a = (r - 0.5f) * factor * -maxBackAngle;
        step = angleBackResolution;
    }
    // Halfway values go to the even neighbour.
    return step * std::nearbyint(a / step);
}

void HoopParts::SetCollidersOn(bool on) {
    for (const auto& c : colliders)
        if (c) c->SetEnabled(on);
}

void HoopParts::SetRingAlpha(float alpha) {
    if (!front) return;
    engine::Color c = front->GetColor().WithAlpha(alpha);
    front->SetColor(c);
    if (back) back->SetColor(c);
}

void HoopParts::SetRingShown(bool shown) {
    if (front) front->SetEnabled(shown);
    if (back) back->SetEnabled(shown);
}

void HoopParts::SetDissolve(float rate) {
    for (engine::SpriteRenderer* r : {front.get(), back.get()})
        if (r) r->GetMaterial()->SetFloat("_DissolveRate", rate);
}

float HoopParts::FrontAlpha() const {
    return front ? front->GetColor().a : 0;
}

}  // namespace skyhoop
