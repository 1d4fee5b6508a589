#pragma once
// Clicks a button found by its object path, as a replay's `click` line does.

#include <string>

namespace engine::ui {

// Clicks the first active, interactable button (in creation order) whose object path is exactly
// the text or ends with "/" + text. Returns false (and logs a warning) when there is none.
bool ClickButtonByPath(const std::string& pathOrName);

}  // namespace engine::ui
