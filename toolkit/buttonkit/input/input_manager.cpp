/*
 * Keeps two records in step: a static set of the scheme names asked for, and the instance's list
 * of the schemes found under those names. OnCreate builds the name lookup and then replays the set
 * into the list; later ActivateScheme calls update both. The queries walk the list alone, so a
 * requested name that matches no scheme does not affect them.
 */
#include "toolkit/buttonkit/input/input_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "toolkit/buttonkit/input/strongest_axis_value.h"

namespace ButtonKit {

void InputManager::OnCreate() {
    // A refused instance stops here, before it builds a lookup or list.
    if (!ClaimInstance(engine::kFirstWinsWarned)) return;
    for (const engine::Ref<InputMappingScheme>& scheme : inputMappingSchemes) {
        if (!scheme) continue;
        const std::string& name = scheme->object().Name();
        // emplace leaves an existing entry alone, so the first scheme of a name wins.
        if (!inputMappingSchemesByName_.emplace(name, scheme).second)
            engine::Log::Error("InputManager: a second scheme named \"" + name + "\" is left out");
    }
    currentInputMappingSchemes_.clear();
    // AddCurrent needs the lookup filled above. The set is sorted, so names requested before
    // creation are added in name order.
    for (const std::string& name : ms_oActiveInputMappingSchemeNames) AddCurrent(name);
}

void InputManager::ActivateScheme(const std::string& a_oSchemeName, bool a_bActivate) {
    InputManager* manager = Instance();
    if (a_bActivate) {
        // The list is touched only when the set changes; without a manager the name waits in the
        // set for OnCreate.
        bool isNew = ms_oActiveInputMappingSchemeNames.insert(a_oSchemeName).second;
        if (isNew && manager) manager->AddCurrent(a_oSchemeName);
    } else {
        bool wasThere = ms_oActiveInputMappingSchemeNames.erase(a_oSchemeName) != 0;
        if (wasThere && manager) manager->RemoveCurrent(a_oSchemeName);
    }
}

InputMappingScheme* InputManager::FindScheme(const std::string& name) const {
    auto it = inputMappingSchemesByName_.find(name);
    return it == inputMappingSchemesByName_.end() ? nullptr : it->second.get();
}

void InputManager::AddCurrent(const std::string& name) {
    InputMappingScheme* scheme = FindScheme(name);
    if (!scheme) return;
    // Compares the scheme objects themselves, so one scheme cannot enter the list twice.
    auto same = [scheme](const engine::Ref<InputMappingScheme>& s) { return s.get() == scheme; };
    if (std::none_of(currentInputMappingSchemes_.begin(), currentInputMappingSchemes_.end(), same))
        currentInputMappingSchemes_.emplace_back(scheme);
}

void InputManager::RemoveCurrent(const std::string& name) {
    InputMappingScheme* scheme = FindScheme(name);
    if (!scheme) return;
    std::erase_if(currentInputMappingSchemes_,
                  [scheme](const engine::Ref<InputMappingScheme>& s) { return s.get() == scheme; });
}

// Takes the scheme's query as a member pointer so that both button queries share one walk, which
// ends at the first scheme answering true.
bool InputManager::AnyScheme(bool (InputMappingScheme::*query)(const std::string&) const, const std::string& name) {
    InputManager* manager = Instance();
    if (!manager) return false;
    for (const engine::Ref<InputMappingScheme>& scheme : manager->currentInputMappingSchemes_)
        if (scheme && ((*scheme).*query)(name)) return true;
    return false;
}

bool InputManager::GetButtonDown(const std::string& name) {
    return AnyScheme(&InputMappingScheme::GetButtonDown, name);
}

bool InputManager::GetButton(const std::string& name) {
    return AnyScheme(&InputMappingScheme::GetButton, name);
}

float InputManager::GetAxisValue(const std::string& name) {
    InputManager* manager = Instance();
    float kept = 0;
    if (!manager) return kept;
    // Each scheme reports its own strongest value and the strongest of those is kept: 0.5 and -0.7
    // give -0.7.
    for (const engine::Ref<InputMappingScheme>& scheme : manager->currentInputMappingSchemes_)
        if (scheme) KeepStrongestAxisValue(kept, scheme->GetAxisValue(name));
    return kept;
}

}  // namespace ButtonKit
