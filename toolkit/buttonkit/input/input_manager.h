#pragma once
// Reads logical buttons and axes ("Jump", "Horizontal") through the mapping schemes that are
// switched on, so one scene can carry a scheme per platform and let selectors pick.
//
// The names of the schemes asked to be active are kept statically, before any manager exists and
// across scenes: a selector that runs before the manager still has its scheme switched on once
// the manager is created. A button is down or held when any active scheme says so; an axis gives
// the active schemes' value of greatest magnitude. Without a manager, false and 0.
//
// One instance: a later one is refused with a warning and its object destroyed. Main thread only.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/single_instance.h"
#include "toolkit/buttonkit/input/input_mapping_scheme.h"

namespace ButtonKit {

class InputManager : public engine::SingleInstance<InputManager> {
public:
    // Scheme names must be unique in a manager; a second scheme of one name is logged and left out.
    std::vector<engine::Ref<InputMappingScheme>> inputMappingSchemes;

    // Names are remembered once: activating twice and deactivating once leaves the scheme off.
    static void ActivateScheme(const std::string& a_oSchemeName, bool a_bActivate);

    static bool GetButtonDown(const std::string& name);
    static bool GetButton(const std::string& name);
    static float GetAxisValue(const std::string& name);

    // The active schemes, in the order they were switched on.
    const std::vector<engine::Ref<InputMappingScheme>>& CurrentInputMappingSchemes() const {
        return currentInputMappingSchemes_;
    }

    void OnCreate() override;

private:
    static bool AnyScheme(bool (InputMappingScheme::*query)(const std::string&) const, const std::string& name);
    InputMappingScheme* FindScheme(const std::string& name) const;
    void AddCurrent(const std::string& name);
    void RemoveCurrent(const std::string& name);

    std::map<std::string, engine::Ref<InputMappingScheme>, std::less<>> inputMappingSchemesByName_;
    std::vector<engine::Ref<InputMappingScheme>> currentInputMappingSchemes_;
    static inline std::set<std::string, std::less<>> ms_oActiveInputMappingSchemeNames;
};

}  // namespace ButtonKit
