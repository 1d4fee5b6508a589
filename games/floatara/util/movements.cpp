#include "games/floatara/util/movements.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/floatara/util/quillo_utils.h"

namespace floatara {
namespace {

engine::Routine DelayRoutine(Movements::Execute func, float time) {
    co_await engine::WaitSeconds(time);
    if (func) func();
}

template <class Target>
engine::Routine FadeRoutine(Target target, float animTime, float maxAlpha, float minAlpha, bool in) {
    float t = 0;
    while (t <= animTime) {
        if (!target.alive()) co_return;
        float part = animTime > 0 ? t / animTime : 0.0f;
        target.write(minAlpha + (in ? part : 1 - part) * (maxAlpha - minAlpha));
        t += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    if (target.alive()) target.write(in ? maxAlpha : minAlpha);
}

engine::Routine MoveRoutine(engine::Ref<engine::Object> obj, glm::vec3 start, glm::vec3 end, float animTime) {
    float t = 0;
    while (t <= animTime) {
        if (!obj) co_return;
        float part = animTime > 0 ? t / animTime : 0.0f;
        obj->transform().SetLocalPosition(start + (end - start) * part);
        t += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    if (obj) obj->transform().SetLocalPosition(end);
}

engine::Routine TimedRoutine(Movements::MoveFunc func, float animTime) {
    func(0, MoveState::START);
    float t = 0;
    while (t <= animTime) {
        func(animTime > 0 ? t / animTime : 0.0f, MoveState::MOVE);
        t += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    func(1, MoveState::END);
}

template <class C>
auto AlphaTargetFor(C* component) {
    engine::Ref<C> ref(component);
    struct {
        engine::Ref<C> ref;
        bool alive() const { return static_cast<bool>(ref); }
        void write(float a) const { QuilloUtils::changeAlpha(*ref.get(), a); }
    } target{ref};
    return target;
}

}  // namespace

void Movements::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void Movements::executeWithDelay(Execute func, float time) {
    StartRoutine(DelayRoutine(std::move(func), time));
}

engine::RoutineHandle Movements::startFadeIn(engine::SpriteRenderer* sprite, float time, float max) {
    if (!sprite) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(sprite), time, max, sprite->GetColor().a, true));
}
engine::RoutineHandle Movements::startFadeOut(engine::SpriteRenderer* sprite, float time, float min) {
    if (!sprite) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(sprite), time, sprite->GetColor().a, min, false));
}
engine::RoutineHandle Movements::startFadeIn(engine::ui::Image* image, float time, float max) {
    if (!image) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(image), time, max, image->GetColor().a, true));
}
engine::RoutineHandle Movements::startFadeOut(engine::ui::Image* image, float time, float min) {
    if (!image) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(image), time, image->GetColor().a, min, false));
}
engine::RoutineHandle Movements::startFadeIn(engine::ui::Text* text, float time, float max) {
    if (!text) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(text), time, max, text->GetColor().a, true));
}
engine::RoutineHandle Movements::startFadeOut(engine::ui::Text* text, float time, float min) {
    if (!text) return {};
    return StartRoutine(FadeRoutine(AlphaTargetFor(text), time, text->GetColor().a, min, false));
}

engine::RoutineHandle Movements::startFadeIn(engine::Object* obj, float time, float max) {
    if (!obj) return {};
    if (auto* s = obj->GetComponent<engine::SpriteRenderer>()) return startFadeIn(s, time, max);
    if (auto* i = obj->GetComponent<engine::ui::Image>()) return startFadeIn(i, time, max);
    if (auto* t = obj->GetComponent<engine::ui::Text>()) return startFadeIn(t, time, max);
    engine::Log::Warning("Nothing to fade on " + obj->Path());
    return {};
}

engine::RoutineHandle Movements::startFadeOut(engine::Object* obj, float time, float min) {
    if (!obj) return {};
    if (auto* s = obj->GetComponent<engine::SpriteRenderer>()) return startFadeOut(s, time, min);
    if (auto* i = obj->GetComponent<engine::ui::Image>()) return startFadeOut(i, time, min);
    if (auto* t = obj->GetComponent<engine::ui::Text>()) return startFadeOut(t, time, min);
    engine::Log::Warning("Nothing to fade on " + obj->Path());
    return {};
}

void Movements::move(engine::Object* obj, glm::vec3 start, glm::vec3 end, float animTime) {
    if (obj) StartRoutine(MoveRoutine(obj, start, end, animTime));
}

engine::RoutineHandle Movements::move(MoveFunc func, float animTime) {
    if (!func) return {};
    return StartRoutine(TimedRoutine(std::move(func), animTime));
}

}  // namespace floatara
