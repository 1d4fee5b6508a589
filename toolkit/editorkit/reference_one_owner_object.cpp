/*
 * Ties the lifetime of a scene object or component to a shared asset. Create fills in the fields,
 * and the destructor, run when the last shared pointer goes, destroys the reference if the asset
 * owns it.
 */
#include "toolkit/editorkit/reference_one_owner_object.h"

#include "engine/core/object.h"

namespace EditorKit {

std::shared_ptr<Reference_OneOwner_Object> Reference_OneOwner_Object::Create(engine::Trackable* a_rReference,
                                                                             engine::Trackable* a_rOwner,
                                                                             bool a_bOwnResource) {
    auto asset = std::make_shared<Reference_OneOwner_Object>();
    asset->reference_ = a_rReference;
    // Only stored for callers to read; the destructor goes by the ownership flag alone.
    asset->owner_ = a_rOwner;
    asset->ownResource_ = a_bOwnResource;
    return asset;
}

Reference_OneOwner_Object::~Reference_OneOwner_Object() {
    if (!ownResource_) return;
    engine::Trackable* reference = reference_.get();
    // The concrete type decides whether a whole object or a single component is destroyed. A null
    // reference fails both casts, so nothing happens.
    if (auto* object = dynamic_cast<engine::Object*>(reference))
        engine::DestroyImmediate(object);
    else if (auto* component = dynamic_cast<engine::Component*>(reference))
        engine::DestroyImmediate(component);
}

}  // namespace EditorKit
