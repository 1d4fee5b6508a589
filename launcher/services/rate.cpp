/*
 * Runs the pop-up from a per-frame tap test: OnUpdate turns the pointer position into a world
 * point, looks for a 2D collider there and hands its object to CheckObject, which decides by the
 * object's name. Closing goes through Invoke and the method name registered in OnCreate, so the
 * pop-up stays active until the delay has passed. The mail functions are independent of the
 * pop-up's state and build their address from text and device details.
 */
#include "launcher/services/rate.h"

#include <array>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/net/form_escape.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/platform/device_info.h"
#include "engine/platform/url_opener.h"
#include "engine/render/camera.h"
#include "launcher/services/data_game.h"
#include "launcher/services/main_all.h"

namespace launcher {

void Rate::OnCreate() {
    // The string must stay equal to the one Close passes to Invoke, because the delayed call finds
    // the method by it.
    RegisterMethod("Hide", [this] { Hide(); });
    GetInstance();
}

void Rate::OnStart() {
    isRating = false;
    object().SetActive(false);
}

void Rate::Show() {
    object().SetActive(true);
    // Only x and y follow the camera, z stays 1; without a main camera the pop-up goes to (0, 0,
    // 1).
    glm::vec3 at{0, 0, 1};
    if (engine::Camera* camera = engine::Camera::Main()) {
        glm::vec3 eye = camera->transform().Position();
        at = {eye.x, eye.y, 1};
    }
    transform().SetPosition(at);
}

void Rate::OnUpdate() {
    if (!engine::Input::PointerDown()) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    glm::vec2 screen = engine::Input::PointerPosition();
    glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // One slot means that at most one collider counts per tap, even where several overlap.
    std::array<engine::Collider2D*, 1> hit{};
    int count = engine::Physics2D::OverlapPoint({world.x, world.y}, hit);
    selected_ = count > 0 ? &hit[0]->object() : nullptr;
    CheckObject(selected_.get());
    selected_.reset();
}

void Rate::CheckObject(engine::Object* selected) {
    if (!selected) return;
    const std::string& name = selected->Name();
    if (name == "NoRate") {
        Close();
    } else if (name == "Contact" || name == "Rate") {
        MainAll::Rating();
        Close();
    }
}

void Rate::Close() {
    Invoke("Hide", kCloseDelaySeconds);
}
void Rate::Hide() {
    object().SetActive(false);
}
void Rate::GoToStore() {
    MainAll::Rating();
}

std::string Rate::MyEscapeURL(std::string_view text) {
    std::string escaped = engine::FormEscape(text);
    std::string out;
    out.reserve(escaped.size());
    // Form escaping turns a space into '+' and a real plus into %2B, so a '+' found here stands
    // for a space: "a b+c" is first "a+b%2Bc", then "a%20b%2Bc".
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

std::string Rate::FeedbackMailUrl() {
    std::string body =
        "Please Enter your message here\n\n\n\n________\n\nPlease Do Not Modify This\n\nModel: " +
        engine::DeviceInfo::Model() + "\n\nOS: " + engine::DeviceInfo::OperatingSystem() + "\n\n________";
    return "mailto:" + DataGame::FeedbackMail() + "?subject=" + MyEscapeURL(kMailSubject) +
           "&body=" + MyEscapeURL(body);
}

void Rate::EmailUs() {
    engine::UrlOpener::Open(FeedbackMailUrl());
}

}  // namespace launcher
