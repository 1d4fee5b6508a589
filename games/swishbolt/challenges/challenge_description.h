#pragma once
// Two text widgets that show a challenge's title and description.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Text;
}

namespace swishbolt {

class ChallengeDescription : public engine::Component {
public:
    engine::Ref<engine::ui::Text> description;
    engine::Ref<engine::ui::Text> title;

    void SetText(const std::string& text);
    void SetTitle(const std::string& text);
};

}  // namespace swishbolt
