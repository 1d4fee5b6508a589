#pragma once
// Keeps the 3D text of its object in a case: before its first frame and after every frame.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"
#include "toolkit/localisationkit/text_case.h"

namespace LocalisationKit {

class Text3DCase : public engine::Component {
public:
    ETextCase textCase = ETextCase::Free;

    void ApplyConstraint();

    void OnCreate() override;
    void OnStart() override { ApplyConstraint(); }
    void OnLateUpdate() override { ApplyConstraint(); }

private:
    engine::Ref<engine::TextMesh> text3D_;
};

}  // namespace LocalisationKit
