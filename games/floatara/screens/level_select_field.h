#pragma once
// Reads the debug panel's child "InputField" into the fixed section index.

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace floatara {

// True when the text named a section (or -1) and the index was set; other text is logged.
bool ReadLevelSelect(const engine::Ref<engine::Object>& debug, int templateCount);

}  // namespace floatara
