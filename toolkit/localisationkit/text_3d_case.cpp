/*
 * Rewrites the object's 3D text in the chosen case whenever ApplyConstraint runs.
 */
#include "toolkit/localisationkit/text_3d_case.h"

#include "engine/core/object.h"

namespace LocalisationKit {

void Text3DCase::OnCreate() {
    text3D_ = object().GetComponent<engine::TextMesh>();
}

void Text3DCase::ApplyConstraint() {
    // Looks again when OnCreate has not found a mesh.
    if (!text3D_) text3D_ = object().GetComponent<engine::TextMesh>();
    engine::TextMesh* text = text3D_.get();
    if (!text || textCase == ETextCase::Free) return;
    std::string cased = ApplyTextCase(text->Text(), textCase);
    // This runs every frame, so an unchanged text is not set again.
    if (cased != text->Text()) text->SetText(std::move(cased));
}

}  // namespace LocalisationKit
