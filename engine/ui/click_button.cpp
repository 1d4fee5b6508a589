/*
 * Scans the buttons for the first usable one whose path matches, presses it and returns what Press
 * reports; empty text skips the scan and fails.
 */
#include "engine/ui/click_button.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace engine::ui {
namespace {
bool PathMatches(const std::string& path, const std::string& wanted) {
    if (path == wanted) return true;
    // The size check keeps the index in range, and the slash rules out partial names: "Play"
    // matches "Menu/Play" but not "Menu/AutoPlay".
    return path.size() > wanted.size() && path.ends_with(wanted) &&
           path[path.size() - wanted.size() - 1] == '/';
}
}  // namespace

bool ClickButtonByPath(const std::string& pathOrName) {
    if (!pathOrName.empty())
        for (Button* button : FindObjectsOfType<Button>())
            if (button->IsActiveAndEnabled() && button->IsInteractable() &&
                PathMatches(button->object().Path(), pathOrName))
                return button->Press();
    Log::Warning("click: no active, interactable button at '" + pathOrName + "'");
    return false;
}

}  // namespace engine::ui
