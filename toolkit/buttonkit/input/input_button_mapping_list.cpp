/*
 * Combines a list of mappings into one answer: the button queries stop at the first mapping that
 * says yes, while the axis query visits the whole list. Empty references are skipped, so an empty
 * list reads false or 0.
 */
#include "toolkit/buttonkit/input/input_button_mapping_list.h"

#include "toolkit/buttonkit/input/strongest_axis_value.h"

namespace ButtonKit {

bool InputButtonMappingList::GetButtonDown() const {
    for (const engine::Ref<InputButtonMapping>& mapping : inputButtonMappings)
        if (mapping && mapping->GetButtonDown()) return true;
    return false;
}

bool InputButtonMappingList::GetButton() const {
    for (const engine::Ref<InputButtonMapping>& mapping : inputButtonMappings)
        if (mapping && mapping->GetButton()) return true;
    return false;
}

float InputButtonMappingList::GetAxisValue() const {
    float kept = 0;
    // Values of 0.3, -0.8 and 0.8 leave -0.8: the sign is kept and the later tie does not replace
    // it.
    for (const engine::Ref<InputButtonMapping>& mapping : inputButtonMappings)
        if (mapping) KeepStrongestAxisValue(kept, mapping->GetAxisValue());
    return kept;
}

}  // namespace ButtonKit
