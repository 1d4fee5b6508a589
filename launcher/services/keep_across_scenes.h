#pragma once
// Keeps its object (with its children) alive across every later scene load. Root objects only.

#include "engine/core/component.h"

namespace launcher {

class KeepAcrossScenes : public engine::Component {
public:
    void OnCreate() override;
};

}  // namespace launcher
