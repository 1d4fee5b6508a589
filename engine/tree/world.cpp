/*
 * Holds the scene tree and runs component hooks, destruction and scene loads in passes called from
 * outside. An attached component enters the lists of its frame hooks, gets OnCreate and OnEnable
 * at once or when the creation batch ends, then waits in startQueue_ for RunStarts. Destruction
 * requests mark and queue; RunDeferredDestruction runs the hooks and moves the memory to
 * graveyards, which EndFrame empties after pruning the raw pointer lists. Hooks may create or
 * destroy objects, so much of the code works on copies, swapped-out queues and Ref handles checked
 * before use.
 */
#include "engine/tree/world.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_changes.h"
#include "engine/time/time_tolerance.h"

namespace engine {

World::World() : LiveInstance<World>(this), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// Objects go first, so that their hooks still find the scheduler and the systems. The raw pointers
// in orderedSystems_ and bySlot_ are dropped before systems_ frees what they point to.
World::~World() {
    DestroyAll();
    scheduler_.routines.Clear();
    scheduler_.calls.Clear();
    objectGraveyard_.clear();
    componentGraveyard_.clear();
    orderedSystems_.clear();
    bySlot_.clear();
    systems_.clear();
}

std::size_t World::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

void World::AddSystem(std::type_index type, std::size_t slot, std::unique_ptr<FrameSystem> system) {
    FrameSystem* raw = system.get();
    // Slots are numbered across all trees, so a tree can have gaps: slot 5 in an empty table makes
    // six entries, and FindSystem reads the five null ones as absent.
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
    bySlot_[slot] = raw;
    systems_.emplace(type, std::move(system));
    orderedSystems_.push_back(raw);
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](FrameSystem* a, FrameSystem* b) { return a->Order() < b->Order(); });
}

void World::ForEachSystem(const std::function<void(FrameSystem&)>& fn) {
    // fn may use a system for the first time, and AddSystem then grows and reorders
    // orderedSystems_. The newcomer is left out of this walk.
    std::vector<FrameSystem*> snapshot = orderedSystems_;
    for (FrameSystem* s : snapshot) {
        try {
            fn(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame system: ") + e.what());
        }
    }
}

// ---- scenes ---------------------------------------------------------------

Scene& World::SceneForNewRoots() {
    if (building_) return *building_;
    if (active_) return *active_;
    return *persistent_;
}

void World::RequestLoad(int buildIndex, std::shared_ptr<AsyncLoad> async) {
    // The last index wins: 2 followed by 3 before ApplyPendingLoad runs builds just 3.
    if (buildIndex != pendingLoad_) {
        // A held load replaced by another scene ends as done without activating.
        for (auto& op : pendingAsync_) op->isDone = true;
        pendingAsync_.clear();
    }
    pendingLoad_ = buildIndex;
    if (async) pendingAsync_.push_back(std::move(async));  // repeated requests all complete
}

int World::AddLoadedListener(const Trackable& owner, SceneManager::LoadedCallback callback) {
    int token = nextListenerToken_++;
    loadedListeners_[token] = {owner.lifeline(), std::move(callback)};
    return token;
}

void World::RemoveLoadedListener(int token) {
    loadedListeners_.erase(token);
}

void World::RaiseLoaded() {
    std::erase_if(loadedListeners_, [](const auto& entry) { return !entry.second.owner->alive; });
    auto listeners = loadedListeners_;
    for (auto& [token, listener] : listeners) {
        // An earlier callback may have removed this listener or ended its owner, so the live map
        // is asked again.
        auto live = loadedListeners_.find(token);
        if (live == loadedListeners_.end() || !live->second.owner->alive) continue;
        try {
            listener.callback(*active_, LoadMode::Single);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a scene-loaded listener: ") + e.what());
        }
    }
}

void World::UnloadActiveScene() {
    if (!active_) return;
    ForEachSystem([&](FrameSystem& s) { s.OnSceneUnloading(*active_); });
    // Destruction hooks may create objects in the scene being unloaded; they go with it too.
    for (int round = 0; round < 16 && !active_->roots_.empty(); ++round)
        for (Object* root : active_->RootObjects()) DestroyNow(*root);
    if (!active_->roots_.empty())
        Log::Error("Objects kept being created while scene '" + active_->Name() + "' unloaded");
}

void World::DestroyAll() {
    UnloadActiveScene();
    for (Object* root : persistent_->RootObjects()) DestroyNow(*root);
}

void World::BuildScene(int buildIndex) {
    const SceneList::Entry* entry = SceneList::At(buildIndex);
    if (!entry) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return;
    }
    UnloadActiveScene();
    active_ = std::make_unique<Scene>(entry->name, buildIndex);
    building_ = active_.get();
    // Holds back the create hooks until the scene is built, so that OnCreate can find objects
    // built after its own.
    BeginBatch();
    try {
        entry->build();
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + entry->name + "' failed: " + e.what());
    }
    building_ = nullptr;
    EndBatch();
    time().levelLoadTime = time().time;
    RaiseLoaded();
}

void World::ApplyPendingLoad() {
    if (pendingLoad_ < 0) return;
    bool held = false;
    for (auto& op : pendingAsync_) {
        op->progress = std::max(op->progress, 0.9f);
        // One operation that withholds activation holds the load for the others too. With no
        // operations the load goes ahead.
        held = held || !op->allowActivation;
    }
    if (held) return;
    int index = pendingLoad_;
    // Taken out before building, because hooks and listeners may call RequestLoad. That request
    // must stay pending for the next call and not be wiped or completed with this one.
    auto ops = std::move(pendingAsync_);
    pendingAsync_.clear();
    pendingLoad_ = -1;
    BuildScene(index);
    for (auto& op : ops) {
        op->progress = 1;
        op->isDone = true;
    }
}

// ---- creation and activation ------------------------------------------------

void World::EndBatch() {
    // Going from depth 2 to 1 runs nothing; going from 1 to 0 runs the hooks.
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(batchPending_);
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    // The flags are cleared for the whole batch before the first hook runs. Otherwise a hook that
    // activates or enables another component of the batch would be ignored by ObjectActivated and
    // ComponentEnabledChanged.
    for (auto& r : refs)
        if (Component* c = r.get()) c->awaitingBatch_ = false;
    for (auto& r : refs)
        if (Component* c = r.get()) RunCreateHooks(c);
}

void World::ComponentAttached(Component& c) {
    components_.push_back(&c);
    for (int h = 0; h < kFrameHookCount; ++h)
        if (c.frameHooks_ & HookBit(static_cast<FrameHook>(h))) hooked_[h].push_back(&c);
    if (InBatch()) {
        c.awaitingBatch_ = true;
        batchPending_.push_back(&c);
        return;
    }
    RunCreateHooks(&c);
}

// May be called repeatedly: created_ and enabledHookRan_ let a hook through just when it is due.
// With an inactive object nothing runs, and ObjectActivated calls again later. A disabled
// component on an active object gets OnCreate, but neither OnEnable nor a place in startQueue_.
void World::RunCreateHooks(Component* c) {
    Object& o = c->object();
    if (c->destroyed_ || !o.ActiveInHierarchy() || o.destroyed_) return;
    Ref<Component> alive(c);
    if (!c->created_) {
        c->created_ = true;
        Guard(c, "OnCreate", [&] { c->OnCreate(); });
    }
    if (!alive || c->destroyed_ || !c->enabled_ || !o.ActiveInHierarchy() || c->enabledHookRan_) return;
    // Set before the hook, so that an OnEnable that disables its own component still gets the
    // matching OnDisable.
    c->enabledHookRan_ = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    if (alive && !c->started_ && !c->queuedForStart_) {
        c->queuedForStart_ = true;
        startQueue_.push_back(c);
    }
}

void World::RunDisableHook(Component* c) {
    if (!c->enabledHookRan_) return;
    // Cleared first, so that a nested disable does not run the hook a second time.
    c->enabledHookRan_ = false;
    Guard(c, "OnDisable", [&] { c->OnDisable(); });
}

void World::ObjectActivated(Object& o) {
    std::vector<Ref<Component>> list;
    for (auto& c : o.components_) list.emplace_back(c.get());
    for (auto& r : list) {
        Component* c = r.get();
        if (!c || c->awaitingBatch_ || !o.ActiveInHierarchy()) continue;
        RunCreateHooks(c);
    }
}

void World::ObjectDeactivated(Object& o) {
    std::vector<Ref<Component>> list;
    for (auto& c : o.components_) list.emplace_back(c.get());
    for (auto& r : list)
        if (Component* c = r.get()) RunDisableHook(c);
    // The frames are destroyed, so activating the object again does not bring its routines back.
    // Disabling a single component does not stop its routines.
    scheduler_.routines.StopOwnedBy(&o);
}

void World::ComponentEnabledChanged(Component& c) {
    if (c.awaitingBatch_ || c.destroyed_) return;
    if (c.enabled_)
        RunCreateHooks(&c);
    else
        RunDisableHook(&c);
}

std::vector<Component*> World::LiveComponents() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_)
        if (!c->destroyed_) out.push_back(c);
    return out;
}

// ---- destruction ------------------------------------------------------------

void World::RequestDestroy(Object& o, float seconds) {
    if (o.destroyed_) return;
    if (seconds > 0) {
        // At time 10 a delay of 2.5 is due at 12.5. Until then the object carries no mark.
        timedDestroys_.push_back({Ref<Object>(&o), time().time + seconds});
        return;
    }
    if (o.destroyRequested_) return;
    SceneChanges::Note();
    // Marks the whole subtree, which makes RunStarts skip its components, but queues just the top
    // object, as DestroyNow takes the descendants along.
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->destroyRequested_ = true;
        x->LiveChanged();
        for (auto& c : x->children_) stack.push_back(c.get());
    }
    destroyQueue_.emplace_back(&o);
}

void World::RequestDestroy(Component& c) {
    if (c.destroyed_ || c.destroyRequested_) return;
    c.destroyRequested_ = true;
    SceneChanges::Note();
    componentDestroyQueue_.emplace_back(&c);
}

// Works in phases over the whole subtree: marks, disable hooks, destroy hooks, then MarkDead. A
// destroy hook can thus count on the disable hooks of the subtree having had their turn.
void World::DestroyNow(Object& o) {
    if (o.destroyed_) return;
    std::vector<Object*> subtree;
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        subtree.push_back(x);
        // Set before any hook runs, so that a hook destroying an object of this subtree again
        // returns at once.
        x->destroyed_ = true;
        x->destroyRequested_ = true;
        x->LiveChanged();
        // Pushed in reverse to pop in order: children A and B go on as B, A, so A's branch is
        // listed before B.
        for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Object* x : subtree) {
        scheduler_.routines.StopOwnedBy(x);
        // Indexed with the size read afresh, because a hook may add components and move the
        // vector.
        for (size_t i = 0; i < x->components_.size(); ++i) RunDisableHook(x->components_[i].get());
    }
    for (Object* x : subtree)
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            if (c->created_ && !c->destroyHookRan_) {
                c->destroyHookRan_ = true;
                Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
        }
    for (Object* x : subtree) {
        // Once more, in case a hook above started a routine.
        scheduler_.routines.StopOwnedBy(x);
        for (auto& c : x->components_) {
            c->destroyed_ = true;
            c->MarkDead();
        }
        x->MarkDead();
    }
    componentsDirty_ = true;
    SceneChanges::Note();
    // Detach from the parent or scene; memory lives until the frame ends so passes stay valid.
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
        if (it == list.end()) return;
        objectGraveyard_.push_back(std::move(*it));
        list.erase(it);
    };
    if (o.parent_)
        take(o.parent_->children_);
    else if (o.scene_)
        take(o.scene_->roots_);
}

void World::DestroyNow(Component& c) {
    if (c.destroyed_) return;
    RunDisableHook(&c);
    if (c.created_ && !c.destroyHookRan_) {
        c.destroyHookRan_ = true;
        Guard(&c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    // A hook may have completed this destruction through a nested call, and the rest must not run
    // twice.
    if (c.destroyed_) return;
    scheduler_.routines.StopOwnedBy(&c);
    scheduler_.calls.Cancel(&c, nullptr);
    c.destroyed_ = true;
    c.MarkDead();
    componentsDirty_ = true;
    SceneChanges::Note();
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
        // The mask is rebuilt from the remaining components, since another one may share a bit of
        // the removed one: with 01 and 11 left it is 11.
        c.object_->contactHooks_ = 0;
        for (auto& other : list) c.object_->contactHooks_ |= other->contactHooks_;
    }
}

void World::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    // Entries not yet due go back into the emptied list. Due ones are just queued here, for
    // RunDeferredDestruction.
    auto list = std::move(timedDestroys_);
    timedDestroys_.clear();
    for (auto& t : list) {
        Object* o = t.object.get();
        if (!o) continue;
        if (time().time + kTimeTolerance >= t.due)
            RequestDestroy(*o, 0);
        else
            timedDestroys_.push_back(t);
    }
}

void World::RunDeferredDestruction() {
    // Destruction hooks may queue more; keep going until the queues settle.
    for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(*c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (Object* o = r.get()) DestroyNow(*o);
    }
}

void World::EndFrame() {
    // Must come before the graveyards are emptied, because the test reads destroyed_ through the
    // raw pointers.
    if (componentsDirty_) {
        auto dead = [](Component* c) { return c->destroyed_; };
        std::erase_if(components_, dead);
        for (auto& list : hooked_) std::erase_if(list, dead);
        std::erase_if(startQueue_, dead);
        componentsDirty_ = false;
    }
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

// ---- hook passes --------------------------------------------------------------

void World::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Component*> queue;
    // Components queued by an OnStart go into the emptied queue and wait for the next call.
    queue.swap(startQueue_);
    std::vector<Ref<Component>> refs(queue.begin(), queue.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c) continue;
        // Cleared even when the component is skipped below, or RunCreateHooks would not queue it
        // again.
        c->queuedForStart_ = false;
        if (c->started_ || c->destroyRequested_ || c->object_->destroyRequested_) continue;
        if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again when enabled
        // RunHookPass requires this flag, so frame hooks do not come before OnStart.
        c->started_ = true;
        Guard(c, "OnStart", [&] { c->OnStart(); });
    }
}

namespace {
// With 20 entries, index 0 asks for entry 8 and index 11 for entry 19; the last eight steps ask
// for none.
constexpr size_t kPrefetchAhead = 8;
}  // namespace

template <class Hook>
void World::RunHookPass(FrameHook which, const char* name, Hook hook) {
    // Indexed, not iterated: hooks may add components, which grows (and may move) the list.
    const std::vector<Component*>& list = hooked_[static_cast<int>(which)];
    size_t count = list.size();
    lastPassLength_[static_cast<int>(which)] = count;
    for (size_t i = 0; i < count; ++i) {
        // Components lie apart in memory: ask for the ones a few steps ahead while this one runs,
        // the line with the flags read here and the next, where a derived class's fields begin.
        if (i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(list[i + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        Component* c = list[i];
        // An earlier hook in this pass may have disabled or destroyed the component, so the flags
        // are read at its turn.
        if (c->started_ && c->enabled_ && !c->destroyed_ && !c->destroyRequested_ && c->objectLive_)
            Guard(c, name, [&] { hook(*c); });
    }
}

void World::RunFixedUpdates() {
    RunHookPass(FrameHook::FixedUpdate, "OnFixedUpdate", [](Component& c) { c.OnFixedUpdate(); });
}

void World::RunUpdates() {
    RunHookPass(FrameHook::Update, "OnUpdate", [](Component& c) { c.OnUpdate(); });
}

void World::RunLateUpdates() {
    RunHookPass(FrameHook::LateUpdate, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });
}

void World::SetApplicationPaused(bool paused) {
    // Goes by created_ alone, so disabled components are told as well.
    for (Component* c : LiveComponents())
        if (c->created_) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void World::RaiseQuit() {
    for (Component* c : LiveComponents())
        if (c->created_) Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    ForEachSystem([&](FrameSystem& s) { s.OnQuit(); });
}

}  // namespace engine
