#pragma once
// The base of every pooled object. Game code calls DestroyPoolInstance() instead of destroying it:
// the object goes back to the pool that made it (or is destroyed when it has none, or its pool is
// gone). canDestroy false keeps it out of every return. onDestroyPoolInstance is raised at the end of
// every release request made while canDestroy is set, also one that found the object in its pool
// already.
//
// A copy starts destroyable, handed out and unlinked whatever its model's flags are: none of the
// three is copied.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace PoolKit {

class PoolBase;

class PoolInstance : public engine::Component {
public:
    engine::Event<> onDestroyPoolInstance;

    // Destroyable and not in its pool.
    bool CanDestroy() const { return canDestroy && !destroyed; }
    void SetCanDestroy(bool value) { canDestroy = value; }
    // In its pool: inactive, under the pool, waiting.
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void SetPoolInstanceIsDestroyed(bool value) { destroyed = value; }
    void Initialize(PoolBase* pool);
    PoolBase* OwnerPool() const { return pool.get(); }

    // Run when the pool takes the object back, before its object is switched off.
    virtual void OnDestroyedByPool() {}
    // The release request.
    virtual void DestroyPoolInstance();

private:
    friend class PoolBase;

    bool canDestroy = true;
    bool destroyed = false;
    engine::Ref<PoolBase> pool;
    bool waiting_ = false;  // on its pool's stack
};

}  // namespace PoolKit
