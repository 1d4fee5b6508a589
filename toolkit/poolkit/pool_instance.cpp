/*
 * Passes a release request to the owning pool, or destroys the object when no pool is left.
 */
#include "toolkit/poolkit/pool_instance.h"

#include "engine/core/object.h"
#include "toolkit/poolkit/pool_base.h"

namespace PoolKit {

void PoolInstance::Initialize(PoolBase* owner) {
    pool = owner;
}

void PoolInstance::DestroyPoolInstance() {
    if (!canDestroy) return;
    // The release may end this component, so the event is raised only if this reference still
    // holds.
    const engine::Ref<PoolInstance> self(this);
    if (PoolBase* owner = pool.get())
        owner->DestroyPoolInstance(*this);
    else
        engine::Destroy(&object());
    if (self) onDestroyPoolInstance.Invoke();
}

}  // namespace PoolKit
