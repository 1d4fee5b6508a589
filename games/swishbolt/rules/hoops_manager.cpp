/*
 * Builds both pools of hoops at start and lends hoops out by flag. A request turns its pool into a
 * list of taken slots, ProbeFree picks a free one, and the hoop is marked active before it is
 * returned. ResetPool only clears those flags, while ReturnAll also stops and hides the hoops.
 * Requests made before OnStart meet empty pools and get null.
 */
#include "games/swishbolt/rules/hoops_manager.h"

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/cloth/cloth_sphere_collider.h"
#include "engine/resources/templates.h"
#include "engine/tween/tweens.h"
#include "games/swishbolt/rules/hoop.h"

namespace swishbolt {

void HoopsManager::OnCreate() {
    ClaimInstance(engine::kNewestWins);
}

void HoopsManager::OnDestroy() {
    ReleaseInstance();
}

void HoopsManager::OnStart() {
    if (!references.hoopTemplate) return;
    auto make = [this](float x, bool mirrored, std::vector<engine::Ref<Hoop>>& pool) {
        for (int i = 0; i < references.poolSize; ++i) {
            engine::Object* o =
                engine::Instantiate(*references.hoopTemplate, {x, 0, 0}, glm::quat(1, 0, 0, 0), &object());
            if (!o) continue;
            Hoop* hoop = o->GetComponent<Hoop>();
            if (!hoop) continue;
            hoop->SetIsHoopActive(false);
            // The template serves the right side as it is; a negative x scale turns it round for
            // the left.
            if (mirrored) o->transform().SetLocalScale({-1, 1, 1});
            hoop->EnableColliders(false);
            pool.emplace_back(hoop);
        }
    };
    make(-kParkedX, true, leftPool_);
    make(kParkedX, false, rightPool_);
}

// With 4 slots and index 0 the probes visit 1, 3 and 2. With 3 slots they visit 1 and then 0
// again, so slot 2 is reached only by the scan below. A failed search still leaves index where the
// last probe put it.
int HoopsManager::ProbeFree(const std::vector<bool>& taken, int& index) {
    int n = static_cast<int>(taken.size());
    if (n == 0) return -1;
    for (int i = 1; i < n; ++i) {
        index = (index + i) % n;
        if (!taken[index]) return index;
    }
    for (int k = 1; k <= n; ++k) {
        int at = ((index + k) % n + n) % n;
        if (!taken[at]) {
            index = at;
            return at;
        }
    }
    return -1;
}

Hoop* HoopsManager::GetNext(std::vector<engine::Ref<Hoop>>& pool, int& index) {
    std::vector<bool> taken;
    taken.reserve(pool.size());
    // An empty reference counts as taken, so the slot chosen below holds a hoop.
    for (auto& h : pool) taken.push_back(!h || h->IsHoopActive());
    int at = ProbeFree(taken, index);
    if (at < 0) return nullptr;
    Hoop* hoop = pool[at].get();
    hoop->SetIsHoopActive(true);
    return hoop;
}

Hoop* HoopsManager::GetNextLeft() {
    return GetNext(leftPool_, leftIndex_);
}
Hoop* HoopsManager::GetNextRight() {
    return GetNext(rightPool_, rightIndex_);
}

void HoopsManager::ResetPool() {
    for (auto* pool : {&leftPool_, &rightPool_})
        for (auto& h : *pool)
            if (h) h->SetIsHoopActive(false);
}

void HoopsManager::ReturnAll() {
    for (auto* pool : {&leftPool_, &rightPool_})
        for (auto& h : *pool) {
            Hoop* hoop = h.get();
            if (!hoop) continue;
            // Tweens may be targeted at the hoop or at its transform, so both are killed before
            // the state is reset; one left running could go on changing a hoop already put away.
            engine::Tweens::Kill(hoop);
            engine::Tweens::Kill(&hoop->transform());
            hoop->EnableColliders(false);
            hoop->RemoveHoopCollider();
            hoop->StopBurn();
            hoop->SetIsHoopActive(false);
            hoop->object().SetActive(false);
        }
}

void HoopsManager::SetNetCollision(bool state) {
    for (auto* pool : {&leftPool_, &rightPool_})
        for (auto& h : *pool) {
            Hoop* hoop = h.get();
            if (!hoop) continue;
            // Switching off frees the net of idle hoops too, while switching on links just the
            // hoops that are out at this moment.
            if (!state)
                hoop->RemoveHoopCollider();
            else if (hoop->IsHoopActive())
                hoop->SetHoopCollider(references.clothCollider.get());
        }
    if (engine::ClothSphereCollider* sphere = references.clothCollider.get())
        sphere->object().SetActive(state);
}

engine::ClothSphereCollider* HoopsManager::HoopNetCollider() {
    // A missing template or a failed creation gives null, and the next call tries again.
    if (!references.clothCollider && references.clothColliderTemplate) {
        if (engine::Object* o = engine::Instantiate(*references.clothColliderTemplate))
            references.clothCollider = o->GetComponent<engine::ClothSphereCollider>();
    }
    return references.clothCollider.get();
}

}  // namespace swishbolt
