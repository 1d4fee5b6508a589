#pragma once
// Switches its own object off before its first frame: for objects that are built on and shown later.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace helper {

class DisableAtStartup : public engine::Component {
public:
    void OnStart() override { object().SetActive(false); }
};

}  // namespace helper
