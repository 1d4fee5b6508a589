#pragma once
// Replaces scene objects by copies of a model: each copy takes the replaced object's name, active
// flag, parent, sibling index, local position and rotation, and its local scale (or the model's,
// with scaleOverride), and the replaced object is destroyed at once. The model must be an object the
// engine can copy (one built from a template); one it refuses replaces nothing.

#include <vector>

#include "engine/core/object.h"

namespace ReplaceBy {

class ReplaceByUtility {
public:
    // Each object in order; every copy made is appended to createdObjects when it is given. A
    // missing list or model does nothing.
    static void ReplaceBy(const std::vector<engine::Object*>* objectToReplaces, const engine::Object* objectModelReplacing,
                          std::vector<engine::Object*>* createdObjects, bool scaleOverride);
    // The copy, or none when either is missing or the model cannot be copied.
    static engine::Object* ReplaceBy(engine::Object* objectToReplace, const engine::Object* objectModelReplacing,
                                     bool scaleOverride);
};

}  // namespace ReplaceBy
