#pragma once
// A shared asset that holds one reference to a scene object or component, the owner it was given
// with, and whether it owns the reference: an owning asset destroys the reference, if it still
// exists, when the asset itself goes.

#include <memory>

#include "engine/core/ref.h"

namespace EditorKit {

class Reference_OneOwner_Object {
public:
    static std::shared_ptr<Reference_OneOwner_Object> Create(engine::Trackable* a_rReference,
                                                              engine::Trackable* a_rOwner, bool a_bOwnResource);
    ~Reference_OneOwner_Object();

    engine::Trackable* Reference() const { return reference_.get(); }
    void SetReference(engine::Trackable* reference) { reference_ = reference; }
    engine::Trackable* Owner() const { return owner_.get(); }
    bool OwnResource() const { return ownResource_; }

private:
    engine::Ref<engine::Trackable> reference_;
    engine::Ref<engine::Trackable> owner_;
    bool ownResource_ = false;
};

}  // namespace EditorKit
