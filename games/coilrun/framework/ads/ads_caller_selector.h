#pragma once
// Picks the AdsCaller on its own object for the AdsCallManager before its first frame, when
// ShouldSelect says so: always, or by the running platform (in the list, or with invert not in it).

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace coilrun::AdsKit {

class AdsCallerSelector : public engine::Component {
public:
    bool editor_forceSelect = false;

    virtual bool ShouldSelect() const { return false; }
    void OnStart() override;
};

class AdsCallerSelector_Always : public AdsCallerSelector {
public:
    bool ShouldSelect() const override { return true; }
};

class AdsCallerSelector_ByRuntimePlatform : public AdsCallerSelector {
public:
    bool invert = false;
    std::vector<std::string> runtimePlatforms;  // the platform identifiers, e.g. "Desktop"

    bool ShouldSelect() const override;
};

}  // namespace coilrun::AdsKit
