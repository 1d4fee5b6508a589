/*
 * Builds three animator controllers in code, for the tile, the worm and the wave. A private
 * builder makes the clips from key times and values, adds them as named states and links them; the
 * public function for the same subject runs it on its first call and keeps the result. Every
 * caller shares that one controller, so a change made through the returned pointer reaches all of
 * them.
 */
#include "games/tintroll/scene/animations.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/animation_curve.h"

namespace tintroll::animations {

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Keyframe;

AnimationCurve Keys(std::initializer_list<std::pair<float, float>> points) {
    std::vector<Keyframe> keys;
    for (const auto& [t, v] : points) keys.push_back({t, v, 0, 0});
    return AnimationCurve(std::move(keys));
}

std::shared_ptr<engine::AnimatorController> BuildTile() {
    auto paint = AnimationClip::Create("_anim Tile Paint");
    paint->SetCurve("", "localPosition.y", Keys({{0, 0}, {0.08f, -0.1f}, {0.2f, 0.06f}, {0.32f, 0}}));
    paint->SetCurve("", "localScale.x", Keys({{0, 1}, {0.08f, 0.88f}, {0.2f, 1.05f}, {0.32f, 1}}));
    paint->SetCurve("", "localScale.z", Keys({{0, 1}, {0.08f, 0.88f}, {0.2f, 1.05f}, {0.32f, 1}}));
    auto victory = AnimationClip::Create("_anim Tile Victory");
    victory->SetCurve("", "localPosition.y", Keys({{0, 0}, {0.18f, 0.45f}, {0.4f, 0}, {0.5f, 0}}));
    // The quarter turn is held from 0.4 to 0.5 and not undone in the clip: a square tile looks the
    // same at 90 degrees as at 0, so Idle can put the angle back to 0 without a visible jump.
    victory->SetCurve("", "localEulerAngles.y", Keys({{0, 0}, {0.4f, 90}, {0.5f, 90}}));
    victory->AddEvent(0.2f, "Animator_SwapColorMaterial");
    // At rest the tile stands exactly where its clips began.
    auto idle = AnimationClip::Create("Idle");
    idle->SetCurve("", "localPosition.y", AnimationCurve::Constant(0, 0.1f, 0));
    for (const char* axis : {"localScale.x", "localScale.z"}) idle->SetCurve("", axis, AnimationCurve::Constant(0, 0.1f, 1));
    idle->SetCurve("", "localEulerAngles.y", AnimationCurve::Constant(0, 0.1f, 0));
    auto c = engine::AnimatorController::Create();
    c->AddBool("Victory");
    c->AddState("Idle", idle);
    c->AddState("_anim Tile Paint", paint);
    c->AddState("_anim Tile Victory", victory);
    // No transition here leads into Paint or Victory, so they have to be started by state name.
    // Paint falls back to Idle when its clip ends; Victory also waits for the bool to be false.
    c->State("_anim Tile Paint")->AddTransition("Idle").ExitTime(1);
    c->State("_anim Tile Victory")->AddTransition("Idle").IfNot("Victory").ExitTime(1);
    return c;
}

std::shared_ptr<engine::AnimatorController> BuildWorm() {
    auto run = AnimationClip::Create("Run");
    run->SetCurve("", "localScale.y", Keys({{0, 1}, {0.1f, 0.85f}, {0.2f, 1}}));
    auto hit = AnimationClip::Create("Hit");
    hit->SetCurve("", "localScale.y", Keys({{0, 1}, {0.06f, 1.2f}, {0.18f, 0.9f}, {0.3f, 1}}));
    auto c = engine::AnimatorController::Create();
    c->AddTrigger("Run");
    c->AddTrigger("Hit");
    c->AddState("Idle");
    c->AddState("Run", run);
    c->AddState("Hit", hit);
    // Each state, the running one included, answers both triggers, so a second Hit during a Hit
    // has its own transition. Run has no timed way out; its clip ends at scale 1, the height it
    // began with.
    for (const char* from : {"Idle", "Run", "Hit"}) {
        c->State(from)->AddTransition("Run").If("Run");
        c->State(from)->AddTransition("Hit").If("Hit");
    }
    c->State("Hit")->AddTransition("Idle").ExitTime(1);
    return c;
}

std::shared_ptr<engine::AnimatorController> BuildWave() {
    auto show = AnimationClip::Create("Show");
    show->SetCurve("", "blendShape.0", Keys({{0, 0}, {0.25f, 100}, {0.6f, 0}}));
    show->AddEvent(0.6f, "OnComplete");
    auto c = engine::AnimatorController::Create();
    c->AddState("Show", show);
    return c;
}

}  // namespace

const std::shared_ptr<engine::AnimatorController>& Tile() {
    static const auto c = BuildTile();
    return c;
}

const std::shared_ptr<engine::AnimatorController>& Worm() {
    static const auto c = BuildWorm();
    return c;
}

const std::shared_ptr<engine::AnimatorController>& Wave() {
    static const auto c = BuildWave();
    return c;
}

}  // namespace tintroll::animations
