#pragma once
// A headless runtime with a portrait screen, and helpers that build canvases and widgets and press
// fingers on them. Each test starts with clean input, screen and 2D list.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/render/draw2d.h"
#include "engine/render/screen.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

class UiTest : public testing::Test {
protected:
    static constexpr float kDt = 1.0f / 64.0f;

    UiTest() {
        Screen::Reset();
        Input::Reset();
        Draw2D::Clear();
    }
    ~UiTest() override {
        Screen::Reset();
        Input::Reset();
    }

    // A screen overlay canvas at scale 1 on a screen of the given size.
    Canvas* MakeCanvas(int width = 400, int height = 800, const std::string& name = "Canvas") {
        Screen::SetWindowSize(width, height);
        Object* o = Object::Create(name);
        Canvas* canvas = o->AddComponent<Canvas>();
        canvas->UpdatePlacement();
        return canvas;
    }

    // A rectangle under parent, anchored at the parent's centre.
    static RectTransform* Box(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
        Object* o = Object::Create(name, parent);
        RectTransform* rt = o->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    static Image* ImageBox(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
        RectTransform* rt = Box(name, parent, position, size);
        return rt->object().AddComponent<Image>();
    }
    static Button* ButtonBox(const std::string& name, Object* parent, glm::vec2 position, glm::vec2 size) {
        Image* image = ImageBox(name, parent, position, size);
        return image->object().AddComponent<Button>();
    }
    template <class T>
    static Object& Of(T* component) {
        return component->object();
    }

    void Step(int frames = 1) { rt_.RunFrames(frames, kDt); }
    void Down(glm::vec2 p, int finger = 0) {
        Input::PushTouch(finger, TouchAction::Down, p.x, p.y);
        Step();
    }
    void Move(glm::vec2 p, int finger = 0) {
        Input::PushTouch(finger, TouchAction::Move, p.x, p.y);
        Step();
    }
    void Up(glm::vec2 p, int finger = 0) {
        Input::PushTouch(finger, TouchAction::Up, p.x, p.y);
        Step();
    }
    void Tap(glm::vec2 p, int finger = 0) {
        Down(p, finger);
        Up(p, finger);
    }

    Runtime rt_;
};

}  // namespace engine::ui
