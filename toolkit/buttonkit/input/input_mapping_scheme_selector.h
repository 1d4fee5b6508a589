#pragma once
// Switches on, when created, the scheme named like its own object (so a selector sits on the
// scheme's object or on one of the same name), if it says it should.

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ButtonKit {

class InputMappingSchemeSelector_Base : public engine::Component {
public:
    virtual bool ShouldSelect() = 0;
    void OnCreate() override;
};

class InputMappingSchemeSelector_Always : public InputMappingSchemeSelector_Base {
public:
    bool ShouldSelect() override { return true; }
};

// Selects on the listed platforms (the device's platform identifier, "Desktop" here), or on every
// other one when inverted.
class InputMappingSchemeSelector_ByRuntimePlatform : public InputMappingSchemeSelector_Base {
public:
    bool invert = false;
    std::vector<std::string> runtimePlatforms;

    bool ShouldSelect() override;
};

}  // namespace ButtonKit
