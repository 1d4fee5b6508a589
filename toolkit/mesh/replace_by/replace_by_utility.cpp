/*
 * Swaps objects for copies of a model; the list form runs the single form on each entry, which
 * builds the copy, transfers the placement and only then destroys the original.
 */
#include "toolkit/mesh/replace_by/replace_by_utility.h"

#include "engine/resources/templates.h"

namespace ReplaceBy {

void ReplaceByUtility::ReplaceBy(const std::vector<engine::Object*>* objectToReplaces,
                                 const engine::Object* objectModelReplacing,
                                 std::vector<engine::Object*>* createdObjects, bool scaleOverride) {
    if (!objectToReplaces || objectToReplaces->empty() || !objectModelReplacing) return;
    for (engine::Object* replaced : *objectToReplaces) {
        engine::Object* copy = ReplaceBy(replaced, objectModelReplacing, scaleOverride);
        // A failed replacement adds no entry, so the results can be fewer than the inputs.
        if (copy && createdObjects) createdObjects->push_back(copy);
    }
}

engine::Object* ReplaceByUtility::ReplaceBy(engine::Object* objectToReplace,
                                            const engine::Object* objectModelReplacing, bool scaleOverride) {
    if (!objectToReplace || !objectModelReplacing) return nullptr;
    // Sharing the parent gives the local position, rotation and scale copied below the same
    // meaning.
    engine::Object* copy = engine::Instantiate(*objectModelReplacing, objectToReplace->Parent());
    if (!copy) return nullptr;
    const engine::Transform& from = objectToReplace->transform();
    engine::Transform& to = copy->transform();
    copy->SetName(objectToReplace->Name());
    copy->SetActive(objectToReplace->ActiveSelf());
    to.SetSiblingIndex(from.SiblingIndex());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(scaleOverride ? objectModelReplacing->transform().LocalScale() : from.LocalScale());
    // This comes last because `from` refers to the original's transform; the caller's pointers to
    // the original must not be used afterwards.
    engine::DestroyImmediate(objectToReplace);
    return copy;
}

}  // namespace ReplaceBy
