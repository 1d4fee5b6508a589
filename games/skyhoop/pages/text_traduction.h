#pragma once
// A label that shows its text translated, in capitals when `caps` is set.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace skyhoop {

class TextTraduction : public engine::Component {
public:
    bool caps = false;  // scene setting

    void OnCreate() override;
    void Refresh();

private:
    engine::Ref<engine::ui::Text> text;
};

// The upper-case form the pages show their texts in.
std::string Upper(std::string text);

}  // namespace skyhoop
