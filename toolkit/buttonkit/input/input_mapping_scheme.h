#pragma once
// One way of reading the logical names (one per platform, say): a list per name, looked up by the
// list's object name. A name the scheme has no list for reads false or 0.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "toolkit/buttonkit/input/input_button_mapping_list.h"

namespace ButtonKit {

class InputMappingScheme : public engine::Component {
public:
    std::vector<engine::Ref<InputButtonMappingList>> inputButtonMappingLists;

    bool GetButtonDown(const std::string& name) const;
    bool GetButton(const std::string& name) const;
    float GetAxisValue(const std::string& name) const;

    // Fills the lookup; a second list of one name is a scene error, logged, and left out.
    void OnCreate() override;

private:
    const InputButtonMappingList* Find(const std::string& name) const;

    std::map<std::string, engine::Ref<InputButtonMappingList>, std::less<>> inputButtonMappingListsByName_;
};

}  // namespace ButtonKit
