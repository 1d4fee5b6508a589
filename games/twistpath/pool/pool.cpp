/*
 * Hands out copies of a template and takes them back, moving each between available_ and used_.
 * OnCreate fills the first list, GetPart moves a copy to the second, and Init or the per-frame
 * sweep returns it.
 */
#include "games/twistpath/pool/pool.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/resources/templates.h"

namespace twistpath {

IPoolable* Pool::MakeCopy() {
    if (!poolPart_) return nullptr;
    engine::Object* copy = engine::Instantiate(*poolPart_, &object());
    auto* part = copy ? copy->GetComponent<IPoolable>() : nullptr;
    if (!part) {
        engine::Log::Error("Pool " + object().Name() + ": the template has no pooled component");
        if (copy) engine::Destroy(copy);
        return nullptr;
    }
    copy->SetActive(true);
    copy->SetActive(false);
    return part;
}

void Pool::OnCreate() {
    // A copy that fails is logged or skipped, leaving the pool smaller than size_.
    for (int i = 0; i < size_; ++i)
        if (IPoolable* part = MakeCopy()) available_.emplace_back(part);
}

IPoolable* Pool::GetPart(const std::function<void(IPoolable&)>& prepare) {
    IPoolable* part = nullptr;
    // Takes the copy that has waited longest and drops references whose object is gone.
    while (!part && !available_.empty()) {
        part = available_.front().get();
        available_.erase(available_.begin());
    }
    if (!part) {
        engine::Log::Warning("Pool " + object().Name() + " ran dry: one more copy made");
        part = MakeCopy();
        if (!part) return nullptr;
    }
    if (prepare) prepare(*part);
    part->object().SetActive(true);
    used_.emplace_back(part);
    return part;
}

// Does not touch used_: each caller removes the entry itself, or the copy would be in both lists.
void Pool::TakeBack(IPoolable& part) {
    part.object().SetActive(false);
    part.transform().SetParent(&transform());
    available_.emplace_back(&part);
}

void Pool::Init() {
    std::vector<engine::Ref<IPoolable>> used;
    // used_ is emptied first, which also drops dead references.
    used.swap(used_);
    for (auto& part : used)
        if (IPoolable* p = part.get()) TakeBack(*p);
}

void Pool::OnUpdate() {
    // Compacts in place; nothing is handed out while sweeping (CanRemove only reads).
    size_t kept = 0;
    for (size_t i = 0; i < used_.size(); ++i) {
        IPoolable* p = used_[i].get();
        if (!p) continue;
        if (p->CanRemove()) {
            TakeBack(*p);
            continue;
        }
        // Survivors slide down over the gaps: with B removed, A B C D becomes A C D, and the
        // resize cuts the tail.
        if (kept != i) used_[kept] = std::move(used_[i]);
        ++kept;
    }
    used_.resize(kept);
}

}  // namespace twistpath
