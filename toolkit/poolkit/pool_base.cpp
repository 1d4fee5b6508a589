/*
 * Puts a returned copy back under the pool, marks it returned, runs its hook and then switches it
 * off.
 */
#include "toolkit/poolkit/pool_base.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace PoolKit {

void PoolBase::DestroyPoolInstance(PoolInstance& instance) {
    if (!instance.CanDestroy()) return;
    const engine::Ref<PoolInstance> alive(&instance);
    instance.transform().SetParent(&transform(), false);
    instance.transform().SetLocalPosition(glm::vec3(0.0f));
    instance.SetPoolInstanceIsDestroyed(true);
    instance.OnDestroyedByPool();
    // Tested again because the hook may have destroyed the copy.
    if (alive) instance.object().SetActive(false);
}

}  // namespace PoolKit
