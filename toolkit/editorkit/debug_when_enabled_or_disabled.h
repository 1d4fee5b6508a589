#pragma once
// Log lines when an object is switched on or off: "On Enable : " or "On Disable : " followed by the
// component's text, its object's name and its type.

#include <string>

#include "engine/core/component.h"

namespace EditorKit {

class Debug_WhenEnabled : public engine::Component {
public:
    void OnEnable() override;
};

class Debug_WhenDisabled : public engine::Component {
public:
    void OnDisable() override;
};

// "<object name> (<type>)".
std::string DescribeComponent(const engine::Component& component);

}  // namespace EditorKit
