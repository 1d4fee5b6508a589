/*
 * Runs delays, fades, moves and timed callbacks as coroutines on the Movements object. A fade
 * request first becomes a list of targets, each with its starting alpha, and one routine then
 * drives the whole list, so a group has a single handle. Every frame the routines check that their
 * objects still exist, except for timed functions and delays, whose callbacks must look after
 * their own captures.
 */
#include "games/floatara/util/movements.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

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

// One sprite, UI image or UI text whose alpha a fade drives, with the alpha it starts from.
class Faded {
public:
    // The component must not be null, as its alpha is read here. That is when the fade is
    // requested, so a fade replacing a stopped one starts from the alpha it reached.
    template <class C>
    explicit Faded(C* component) : ref_(engine::Ref<C>(component)), from_(component->GetColor().a) {}

    float from() const { return from_; }
    bool alive() const {
        return std::visit([](const auto& ref) { return static_cast<bool>(ref); }, ref_);
    }
    void write(float alpha) const {
        std::visit(
            [alpha](const auto& ref) {
                // The overload follows the type held in the variant. It keeps the red, green and
                // blue of the moment, so a tint applied during the fade survives.
                if (ref) QuilloUtils::changeAlpha(*ref.get(), alpha);
            },
            ref_);
    }

private:
    std::variant<engine::Ref<engine::SpriteRenderer>, engine::Ref<engine::ui::Image>,
                 engine::Ref<engine::ui::Text>>
        ref_;
    float from_;
};

// Each target from its own alpha to `to`.
engine::Routine FadeRoutine(std::vector<Faded> targets, float animTime, float to) {
    auto alive = [&] {
        return std::any_of(targets.begin(), targets.end(), [](const Faded& f) { return f.alive(); });
    };
    float t = 0;
    while (t <= animTime) {
        // The fade ends early only when all targets are gone; a group that lost some of its parts
        // goes on with the rest.
        if (!alive()) co_return;
        // A time of zero would divide by zero. It writes the starting alpha once and reaches the
        // target after the next frame.
        float part = animTime > 0 ? t / animTime : 0.0f;
        // From alpha 1 to 0.2, a quarter of the way through gives 1 + 0.25 * (0.2 - 1) = 0.8.
        for (const Faded& f : targets) f.write(f.from() + part * (to - f.from()));
        t += engine::Time::DeltaTime();
        co_await engine::WaitFrame();
    }
    // Frames rarely land exactly on the end time, so the last step inside the loop can fall short
    // of the target.
    for (const Faded& f : targets) f.write(to);
}

// What the object forms fade: the object's sprite, else its UI image, else its UI text.
std::optional<Faded> OwnFaded(engine::Object& obj) {
    if (auto* s = obj.GetComponent<engine::SpriteRenderer>()) return Faded(s);
    if (auto* i = obj.GetComponent<engine::ui::Image>()) return Faded(i);
    if (auto* t = obj.GetComponent<engine::ui::Text>()) return Faded(t);
    return std::nullopt;
}

// A group with none of its own: what its children show, each child by the same rule.
void CollectChildren(engine::Object& obj, std::vector<Faded>& out) {
    for (int i = 0; i < obj.transform().ChildCount(); ++i) {
        engine::Object& child = obj.transform().GetChild(i)->object();
        if (std::optional<Faded> f = OwnFaded(child))
            out.push_back(*f);
        else
            CollectChildren(child, out);
    }
}

// Both ends are local positions, and the object is put at start on the first step wherever it was
// before. If it is destroyed on the way, the routine ends.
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

// Calls func once with 0 and START, then with the elapsed part and MOVE each frame, and once with
// 1 and END. A routine that is stopped early never sends END. The function is called unchecked, so
// it must not be empty.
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

engine::RoutineHandle Fade(Movements& movements, std::vector<Faded> targets, float time, float to) {
    // An empty list would count as having no living target, so no routine is started and the
    // caller gets an empty handle.
    if (targets.empty()) return {};
    return movements.StartRoutine(FadeRoutine(std::move(targets), time, to));
}

template <class C>
engine::RoutineHandle FadeOne(Movements& movements, C* component, float time, float to) {
    if (!component) return {};
    return Fade(movements, {Faded(component)}, time, to);
}

engine::RoutineHandle FadeObject(Movements& movements, engine::Object* obj, float time, float to) {
    if (!obj) return {};
    std::vector<Faded> targets;
    // A component on the object itself takes precedence, and its children are then left alone.
    if (std::optional<Faded> own = OwnFaded(*obj))
        targets.push_back(*own);
    else
        CollectChildren(*obj, targets);
    if (targets.empty()) engine::Log::Warning("Nothing to fade on " + obj->Path());
    return Fade(movements, std::move(targets), time, to);
}

}  // namespace

void Movements::OnCreate() {
    // A newly created service takes over as the instance, the opposite of the sound manager, where
    // the first one stays.
    ClaimInstance(engine::kNewestWins);
}

// No handle is returned, so a delayed call cannot be cancelled through stop().
void Movements::executeWithDelay(Execute func, float time) {
    StartRoutine(DelayRoutine(std::move(func), time));
}

// Fading in and out share one path and differ only in name: the last argument is the alpha to end
// on, and nothing checks that it lies above or below the current one.
engine::RoutineHandle Movements::startFadeIn(engine::SpriteRenderer* sprite, float time, float max) {
    return FadeOne(*this, sprite, time, max);
}
engine::RoutineHandle Movements::startFadeOut(engine::SpriteRenderer* sprite, float time, float min) {
    return FadeOne(*this, sprite, time, min);
}
engine::RoutineHandle Movements::startFadeIn(engine::ui::Image* image, float time, float max) {
    return FadeOne(*this, image, time, max);
}
engine::RoutineHandle Movements::startFadeOut(engine::ui::Image* image, float time, float min) {
    return FadeOne(*this, image, time, min);
}
engine::RoutineHandle Movements::startFadeIn(engine::ui::Text* text, float time, float max) {
    return FadeOne(*this, text, time, max);
}
engine::RoutineHandle Movements::startFadeOut(engine::ui::Text* text, float time, float min) {
    return FadeOne(*this, text, time, min);
}

engine::RoutineHandle Movements::startFadeIn(engine::Object* obj, float time, float max) {
    return FadeObject(*this, obj, time, max);
}

engine::RoutineHandle Movements::startFadeOut(engine::Object* obj, float time, float min) {
    return FadeObject(*this, obj, time, min);
}

// This form returns no handle; the move runs to its end or until the object is gone.
void Movements::move(engine::Object* obj, glm::vec3 start, glm::vec3 end, float animTime) {
    if (obj) StartRoutine(MoveRoutine(obj, start, end, animTime));
}

engine::RoutineHandle Movements::move(MoveFunc func, float animTime) {
    if (!func) return {};
    return StartRoutine(TimedRoutine(std::move(func), animTime));
}

}  // namespace floatara
