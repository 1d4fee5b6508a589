/*
 * Shapes and shows the parts common to the hoop kinds: the tilt, the opening's width, the
 * colliders and the look of the ring. KeepOpening records the built sizes once, and SetWidth
 * scales from that record. The front sprite's alpha doubles as the state of the fade, which
 * FrontAlpha reads back.
 */
#include <cmath>

#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/material.h"
#include "games/skyhoop/course/hoop.h"

namespace skyhoop {

float HoopParts::HoopAngle(float factor, float r) {
    float a, step;
    if (r < 0.5f) {
        // With factor 1, r = 0.25 gives 33.7, which rounds to 30. The largest angle, 67.4, lies
        // just under the halfway point 67.5 and so rounds to 60, not 75.
        a = 2 * r * factor * maxFrontAngle;
        step = angleFrontResolution;
    } else {
        a = (r - 0.5f) * factor * -maxBackAngle;
        step = angleBackResolution;
    }
    // Halfway values go to the even neighbour.
    return step * std::nearbyint(a / step);
}

void HoopParts::KeepOpening() {
    rimX_.clear();
    // A missing rim still takes a slot, so that rimX_ and rims share their indexes.
    for (const auto& rim : rims) rimX_.push_back(rim ? rim->transform().LocalPosition().x : 0.0f);
    if (point) pointSize_ = point->Size();
    if (front) frontScale_ = front->transform().LocalScale();
    if (back) backScale_ = back->transform().LocalScale();
}

void HoopParts::SetWidth(float width) {
    if (net) net->transform().SetLocalScale({width, 0.5f, 0.5f});
    for (size_t i = 0; i < rims.size() && i < rimX_.size(); ++i) {
        if (!rims[i]) continue;
        glm::vec3 p = rims[i]->transform().LocalPosition();
        // Works from the recorded x, not the current one, so repeated calls do not add up: width
        // 1.2 and then 0.8 ends at 0.8.
        rims[i]->transform().SetLocalPosition({rimX_[i] * width, p.y, p.z});
    }
    if (point && pointSize_.x > 0) point->SetSize({pointSize_.x * width, pointSize_.y});
    if (front) front->transform().SetLocalScale({frontScale_.x * width, frontScale_.y, frontScale_.z});
    if (back) back->transform().SetLocalScale({backScale_.x * width, backScale_.y, backScale_.z});
}

// The free space between the rims' inner edges.
float HoopParts::OpeningWidth() const {
    if (rims.size() < 2 || !rims[0] || !rims[1]) return 0;
    auto* left = rims[0]->GetComponent<engine::CircleCollider2D>();
    auto* right = rims[1]->GetComponent<engine::CircleCollider2D>();
    // SetWidth moves the rims but keeps their radii, so the gap does not grow in step with the
    // width. Rims at -1 and 1 with radius 0.2 leave 1.6; at width 1.5 they leave 2.6, not 2.4.
    float radii = (left ? left->Radius() : 0) + (right ? right->Radius() : 0);
    return std::abs(rims[1]->transform().LocalPosition().x - rims[0]->transform().LocalPosition().x) - radii;
}

void HoopParts::SetCollidersOn(bool on) {
    for (const auto& c : colliders)
        if (c) c->SetEnabled(on);
}

void HoopParts::SetRingAlpha(float alpha) {
    // Without a front sprite the back and the net keep their alpha too.
    if (!front) return;
    engine::Color c = front->GetColor().WithAlpha(alpha);
    front->SetColor(c);
    if (back) back->SetColor(c);
    if (netSprite) netSprite->SetColor(netSprite->GetColor().WithAlpha(netAlpha * alpha));
}

void HoopParts::SetRingShown(bool shown) {
    if (front) front->SetEnabled(shown);
    if (back) back->SetEnabled(shown);
    if (netSprite) netSprite->SetEnabled(shown);
}

void HoopParts::SetDissolve(float rate) {
    for (engine::SpriteRenderer* r : {front.get(), back.get()})
        if (r) r->GetMaterial()->SetFloat("_DissolveRate", rate);
}

float HoopParts::FrontAlpha() const {
    return front ? front->GetColor().a : 0;
}

}  // namespace skyhoop
