/*
 * Turns the text typed into a panel's input field into the section index that the game controller
 * holds. A missing panel, field or component returns false silently, while text that does not
 * parse is also logged.
 */
#include "games/floatara/screens/level_select_field.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/input_field.h"
#include "games/floatara/play/floatara_game_controller.h"
#include "games/floatara/rules/level_select.h"

namespace floatara {

bool ReadLevelSelect(const engine::Ref<engine::Object>& debug, int templateCount) {
    if (!debug) return false;
    engine::Transform* field = debug->transform().Find("InputField");
    auto* input = field ? field->object().GetComponent<engine::ui::InputField>() : nullptr;
    if (!input) return false;
    std::optional<int> level = ParseLevelSelect(input->GetText(), templateCount);
    if (!level) {
        engine::Log::Warning("Not a section: \"" + input->GetText() + "\"");
        return false;
    }
    // Reached only with a parsed value, so a rejected text leaves the earlier index in place.
    FloataraGameController::level = *level;
    return true;
}

}  // namespace floatara
