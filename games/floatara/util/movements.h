#pragma once
// The game's timer and fade service: delayed calls, alpha fades of sprites, UI images and UI texts,
// a position move and a timed function. Each is a per-frame routine on this object counting game
// time, so the time scale stretches it; all end with the scene.
//
// A fade writes min + t / time * (max - min) (in), or with 1 - t / time (out), each frame while
// t <= time, starting with t = 0, and its exact target once t has passed time.

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/single_instance.h"
#include "engine/time/routine.h"

namespace engine {
class Object;
class SpriteRenderer;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace floatara {

enum class MoveState { START = 0, MOVE = 1, END = 2 };

class Movements : public engine::SingleInstance<Movements> {
public:
    using Execute = std::function<void()>;
    using MoveFunc = std::function<void(float par, MoveState state)>;

    void executeWithDelay(Execute func, float time);

    // The object forms use the object's sprite, else its UI image, else its UI text; a group with
    // none of them fades what its children show by the same rule, together under one handle. Each
    // part starts from its own alpha. An object with nothing to fade is logged and gets an empty
    // handle.
    engine::RoutineHandle startFadeIn(engine::Object* obj, float time, float max);
    engine::RoutineHandle startFadeOut(engine::Object* obj, float time, float min);
    engine::RoutineHandle startFadeIn(engine::SpriteRenderer* sprite, float time, float max);
    engine::RoutineHandle startFadeOut(engine::SpriteRenderer* sprite, float time, float min);
    engine::RoutineHandle startFadeIn(engine::ui::Image* image, float time, float max);
    engine::RoutineHandle startFadeOut(engine::ui::Image* image, float time, float min);
    engine::RoutineHandle startFadeIn(engine::ui::Text* text, float time, float max);
    engine::RoutineHandle startFadeOut(engine::ui::Text* text, float time, float min);

    void move(engine::Object* obj, glm::vec3 start, glm::vec3 end, float animTime);
    engine::RoutineHandle move(MoveFunc func, float animTime);

    // Stops a fade or timed function started here.
    void stop(const engine::RoutineHandle& handle) { StopRoutine(handle); }

    void OnCreate() override;
};

}  // namespace floatara
