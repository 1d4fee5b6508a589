#pragma once
// A starting point for new scene behaviours: a restart button and an input sketch.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace swishbolt {

class Snippets : public engine::Component {
public:
    struct EditorReferences {
        engine::Ref<engine::Object> example;
    };
    EditorReferences references;

    // Reloads the active scene by its name.
    void CALLBACK_BUTTON_RestartGame();
    void CALLBACK_BUTTON_XXXXX() {}
    // Reads the first touch and the arrow keys; changes nothing.
    void InputHandling();
};

}  // namespace swishbolt
