/*
 * Routes a logical name to its mapping list and passes the query on to it. OnCreate has to run
 * first, because Find looks only in the map filled there; until then a name reads false or 0.
 */
#include "toolkit/buttonkit/input/input_mapping_scheme.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace ButtonKit {

void InputMappingScheme::OnCreate() {
    for (const engine::Ref<InputButtonMappingList>& list : inputButtonMappingLists) {
        if (!list) continue;
        const std::string& name = list->object().Name();
        // emplace does not overwrite, so the list that comes earlier in the vector keeps the name.
        if (!inputButtonMappingListsByName_.emplace(name, list).second)
            engine::Log::Error("InputMappingScheme " + object().Name() + ": a second list named \"" + name +
                               "\" is left out");
    }
}

// Returns null for an unknown name, which is why the queries test the pointer before using it.
const InputButtonMappingList* InputMappingScheme::Find(const std::string& name) const {
    auto it = inputButtonMappingListsByName_.find(name);
    return it == inputButtonMappingListsByName_.end() ? nullptr : it->second.get();
}

bool InputMappingScheme::GetButtonDown(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButtonDown();
}

bool InputMappingScheme::GetButton(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list && list->GetButton();
}

float InputMappingScheme::GetAxisValue(const std::string& name) const {
    const InputButtonMappingList* list = Find(name);
    return list ? list->GetAxisValue() : 0.0f;
}

}  // namespace ButtonKit
