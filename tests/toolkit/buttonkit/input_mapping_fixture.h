#pragma once
// Builds input managers, schemes, lists and mappings the way a scene wires them, and leaves the
// process-wide input, settings and scheme switches as it found them.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "support/core_fixture.h"
#include "toolkit/buttonkit/input/input_button_mapping_list.h"
#include "toolkit/buttonkit/input/input_manager.h"
#include "toolkit/buttonkit/input/input_mapping_scheme.h"

namespace ButtonKit::test {

class InputMappingTest : public engine::test::CoreTest {
protected:
    InputMappingTest() {
        engine::Input::Reset();
        // Axes that read the mouse's movement in hundredths of a pixel, so a move gives an exact value.
        engine::Settings::Set("input.axis.AxisX", "mouse x*0.01");
        engine::Settings::Set("input.axis.AxisY", "mouse y*0.01");
    }
    ~InputMappingTest() override {
        for (const std::string& name : schemeNames_) InputManager::ActivateScheme(name, false);
        engine::Settings::Reset();
        engine::Input::Reset();
    }

    // A mapping on an object of its own, set up before its creation hook.
    template <class M>
    M* Mapping(const std::function<void(M&)>& setUp) {
        engine::Object* o = engine::Object::Create(std::string("mapping"));
        o->SetActive(false);
        M* mapping = o->AddComponent<M>();
        setUp(*mapping);
        o->SetActive(true);
        return mapping;
    }
    InputButtonMappingList* List(const std::string& name, const std::vector<InputButtonMapping*>& mappings) {
        auto* list = engine::Object::Create(name)->AddComponent<InputButtonMappingList>();
        for (InputButtonMapping* m : mappings) list->inputButtonMappings.emplace_back(m);
        return list;
    }
    InputMappingScheme* Scheme(const std::string& name, const std::vector<InputButtonMappingList*>& lists) {
        schemeNames_.push_back(name);
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        auto* scheme = o->AddComponent<InputMappingScheme>();
        for (InputButtonMappingList* l : lists) scheme->inputButtonMappingLists.emplace_back(l);
        o->SetActive(true);
        return scheme;
    }
    InputManager* Manager(const std::vector<InputMappingScheme*>& schemes, const std::string& name = "Input") {
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        auto* manager = o->AddComponent<InputManager>();
        for (InputMappingScheme* s : schemes) manager->inputMappingSchemes.emplace_back(s);
        o->SetActive(true);
        return manager;
    }
    // Pushes the mouse to a point (from the origin after a reset), so AxisX and AxisY read x and y
    // hundredths for one frame.
    void MoveMouse(float x, float y) {
        engine::Input::Reset();
        engine::Input::PushMouseMove(x, y);
        rt_.Step(0.02f);
    }
    void Press(const char* key, bool down, float dt = 0.02f) {
        engine::Input::PushKey(key, down);
        rt_.Step(dt);
    }

    std::vector<std::string> schemeNames_;
};

}  // namespace ButtonKit::test
