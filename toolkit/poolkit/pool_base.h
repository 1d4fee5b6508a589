#pragma once
// The part of a pool that does not know the pooled type: taking a copy back. A copy that is
// destroyable and handed out is moved under the pool's object (keeping its local values, at local
// position zero), marked as in the pool, told through OnDestroyedByPool, and switched off.

#include "engine/core/component.h"
#include "toolkit/poolkit/pool_instance.h"

namespace PoolKit {

class PoolBase : public engine::Component {
public:
    virtual void DestroyPoolInstance(PoolInstance& instance);

protected:
    // Whether the copy sits on the pool's stack; a copy is put there once however often it returns.
    static bool IsWaiting(const PoolInstance& instance) { return instance.waiting_; }
    static void SetWaiting(PoolInstance& instance, bool waiting) { instance.waiting_ = waiting; }
};

}  // namespace PoolKit
