/*
 * Lends out copies of a template instead of creating one for each use. An inactive object counts
 * as free, so a borrower gives one back by deactivating it. GetNext probes for a free object,
 * grows the pool if it finds none, probes again and at last scans every slot.
 */
#include "games/swishbolt/util/object_pool.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/templates.h"

namespace swishbolt {

void ObjectPool::OnCreate() {
    Reallocate();
}

void ObjectPool::Reallocate() {
    if (reallocationSize < 1) {
        engine::Log::Warning("ObjectPool on '" + object().Name() + "': reallocationSize below 1, 1 used");
        reallocationSize = 1;
    }
    // Objects destroyed since the last call are dropped here, and the survivors keep their order
    // ahead of the new ones.
    std::vector<engine::Ref<engine::Object>> grown;
    for (auto& o : pool_)
        if (o) grown.push_back(o);
    if (m_template)
        for (int i = 0; i < reallocationSize; ++i) {
            engine::Object* o = engine::Instantiate(*m_template, &object());
            if (!o) continue;
            o->SetActive(false);
            grown.emplace_back(o);
        }
    pool_ = std::move(grown);
    poolSize_ = static_cast<int>(pool_.size());
}

engine::Object* ObjectPool::Probe() {
    // The steps grow by one and add up from the last position: in a pool of four at index 0, the
    // slots tried are 1, 3 and 2. The position is kept between calls, so the search moves on
    // rather than restarting.
    for (int i = 1; i < poolSize_; ++i) {
        index_ = (index_ + i) % poolSize_;
        engine::Object* o = pool_[index_].get();
        if (o && !o->ActiveSelf()) {
            // Activating before returning marks the object as taken, so the next call passes over
            // it.
            o->SetActive(true);
            return o;
        }
    }
    return nullptr;
}

engine::Object* ObjectPool::GetNext() {
    if (engine::Object* o = Probe()) return o;
    int before = poolSize_;
    Reallocate();
    if (poolSize_ == before) return nullptr;  // no template to grow from
    if (engine::Object* o = Probe()) return o;
    // Growing steps can step over every new object of a pool whose size is not a power of two.
    for (auto& ref : pool_)
        if (engine::Object* o = ref.get(); o && !o->ActiveSelf()) {
            o->SetActive(true);
            return o;
        }
    return nullptr;
}

// Frees every object at once, including those still in use by a borrower.
void ObjectPool::ResetAll() {
    for (auto& o : pool_)
        if (o) o->SetActive(false);
}

}  // namespace swishbolt
