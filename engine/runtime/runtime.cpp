#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/input/input.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
float g_fixedDeltaTime = 0.02f;
// Frame times are float steps summed in double; a due time this close counts as reached.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

Runtime::Runtime() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    if (g_current) Log::Error("A second runtime was created while another is live");
    g_current = this;
}

Runtime::~Runtime() {
    // Objects go first, with their hooks, while the systems they talk to still exist.
    UnloadActiveScene();
    for (Object* root : persistent_->RootObjects()) DestroyNow(root);
    for (auto& s : routines_)
        if (!s->done && s->handle) {
            s->handle.destroy();
            s->done = true;
        }
    routines_.clear();
    objectGraveyard_.clear();
    componentGraveyard_.clear();
    orderedSystems_.clear();
    systems_.clear();
    if (g_current == this) g_current = nullptr;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        Log::Error("No runtime is live");
        std::abort();
    }
    return *g_current;
}

Runtime* Runtime::TryCurrent() {
    return g_current;
}

void Runtime::ReportException(Component* c, const char* what, const char* message) {
    std::string where = c && c->object_ ? c->object().Path() + " (" + c->TypeName() + ")" : "a callback";
    Log::Error(std::string("Exception in ") + what + " of " + where + ": " + message);
}

void Runtime::AddSystem(std::type_index type, std::unique_ptr<FrameSystem> system) {
    FrameSystem* raw = system.get();
    systems_.emplace(type, std::move(system));
    orderedSystems_.push_back(raw);
    std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                     [](FrameSystem* a, FrameSystem* b) { return a->Order() < b->Order(); });
}

void Runtime::ForEachSystem(const std::function<void(FrameSystem&)>& fn) {
    std::vector<FrameSystem*> snapshot = orderedSystems_;
    for (FrameSystem* s : snapshot) {
        try {
            fn(*s);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a frame system: ") + e.what());
        }
    }
}

float Runtime::FixedDeltaTime() { return g_fixedDeltaTime; }

void Runtime::SetFixedDeltaTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        Log::Error("Fixed step must be positive");
        return;
    }
    g_fixedDeltaTime = seconds;
}

// ---- scenes ---------------------------------------------------------------

bool Runtime::Start(const std::string& sceneName) {
    int index = SceneList::IndexOf(sceneName);
    if (index < 0) {
        Log::Error("Scene '" + sceneName + "' is not in the build's scene list");
        return false;
    }
    return Start(index);
}

bool Runtime::Start(int buildIndex) {
    if (!SceneList::At(buildIndex)) {
        Log::Error("No scene at build index " + std::to_string(buildIndex));
        return false;
    }
    BuildScene(buildIndex);
    return true;
}

void Runtime::RequestLoad(int buildIndex, std::shared_ptr<AsyncLoad> async) {
    if (buildIndex != pendingLoad_) {
        // A held load replaced by another scene ends as done without activating.
        for (auto& op : pendingAsync_) op->isDone = true;
        pendingAsync_.clear();
    }
    pendingLoad_ = buildIndex;
    if (async) pendingAsync_.push_back(std::move(async));  // repeated requests all complete
}

int Runtime::AddLoadedListener(SceneManager::LoadedCallback cb) {
    int token = nextListenerToken_++;
    loadedListeners_[token] = std::move(cb);
    return token;
}

void Runtime::RemoveLoadedListener(int token) {
    loadedListeners_.erase(token);
}

void Runtime::UnloadActiveScene() {
    if (!active_) return;
    ForEachSystem([&](FrameSystem& s) { s.OnSceneUnloading(*active_); });
    // Destruction hooks may create objects in the scene being unloaded; they go with it too.
    for (int round = 0; round < 16 && !active_->roots_.empty(); ++round)
        for (Object* root : active_->RootObjects()) DestroyNow(root);
    if (!active_->roots_.empty())
        Log::Error("Objects kept being created while scene '" + active_->Name() + "' unloaded");
}

void Runtime::BuildScene(int buildIndex) {
    const SceneList::Entry* entry = SceneList::At(buildIndex);
    UnloadActiveScene();
    active_ = std::make_unique<Scene>(entry->name, buildIndex);
    building_ = active_.get();
    BeginBatch();
    try {
        entry->build();
    } catch (const std::exception& e) {
        Log::Error("Building scene '" + entry->name + "' failed: " + e.what());
    }
    building_ = nullptr;
    EndBatch();
    time_.levelLoadTime = time_.time;
    auto listeners = loadedListeners_;
    for (auto& [token, cb] : listeners) {
        if (!loadedListeners_.count(token)) continue;
        try {
            cb(*active_, LoadMode::Single);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a scene-loaded listener: ") + e.what());
        }
    }
}

void Runtime::ApplyPendingLoad() {
    if (pendingLoad_ < 0) return;
    bool held = false;
    for (auto& op : pendingAsync_) {
        op->progress = std::max(op->progress, 0.9f);
        held = held || !op->allowActivation;
    }
    if (held) return;
    int index = pendingLoad_;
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

void Runtime::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    std::vector<Component*> pending;
    pending.swap(batchPending_);
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& r : refs)
        if (Component* c = r.get()) c->awaitingBatch_ = false;
    for (auto& r : refs)
        if (Component* c = r.get()) RunCreateHooks(c);
}

void Runtime::ComponentAttached(Component* c) {
    components_.push_back(c);
    if (InBatch()) {
        c->awaitingBatch_ = true;
        batchPending_.push_back(c);
        return;
    }
    RunCreateHooks(c);
}

void Runtime::RunCreateHooks(Component* c) {
    Object& o = c->object();
    if (c->destroyed_ || !o.ActiveInHierarchy() || o.destroyed_) return;
    Ref<Component> alive(c);
    if (!c->created_) {
        c->created_ = true;
        Guard(c, "OnCreate", [&] { c->OnCreate(); });
    }
    if (!alive || c->destroyed_ || !c->enabled_ || !o.ActiveInHierarchy() || c->enabledHookRan_) return;
    c->enabledHookRan_ = true;
    Guard(c, "OnEnable", [&] { c->OnEnable(); });
    if (alive && !c->started_ && !c->queuedForStart_) {
        c->queuedForStart_ = true;
        startQueue_.push_back(c);
    }
}

void Runtime::ObjectActivated(Object* o) {
    std::vector<Ref<Component>> list;
    for (auto& c : o->components_) list.emplace_back(c.get());
    for (auto& r : list) {
        Component* c = r.get();
        if (!c || c->awaitingBatch_ || !o->ActiveInHierarchy()) continue;
        RunCreateHooks(c);
    }
}

void Runtime::ObjectDeactivated(Object* o) {
    std::vector<Ref<Component>> list;
    for (auto& c : o->components_) list.emplace_back(c.get());
    for (auto& r : list) {
        Component* c = r.get();
        if (!c) continue;
        if (c->enabledHookRan_) {
            c->enabledHookRan_ = false;
            Guard(c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    StopRoutinesOf(o);
}

void Runtime::ComponentEnabledChanged(Component* c) {
    if (c->awaitingBatch_ || c->destroyed_) return;
    if (c->enabled_) {
        RunCreateHooks(c);
    } else if (c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

std::vector<Component*> Runtime::LiveComponents() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (Component* c : components_)
        if (!c->destroyed_) out.push_back(c);
    return out;
}

// ---- destruction ------------------------------------------------------------

void Runtime::RequestDestroy(Object* o, float seconds) {
    if (o->destroyed_) return;
    if (seconds > 0) {
        timedDestroys_.push_back({Ref<Object>(o), time_.time + seconds});
        return;
    }
    if (o->destroyRequested_) return;
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        x->destroyRequested_ = true;
        for (auto& c : x->children_) stack.push_back(c.get());
    }
    destroyQueue_.emplace_back(o);
}

void Runtime::RequestDestroy(Component* c) {
    if (c->destroyed_ || c->destroyRequested_) return;
    c->destroyRequested_ = true;
    componentDestroyQueue_.emplace_back(c);
}

void Runtime::DestroyNow(Object* o) {
    if (o->destroyed_) return;
    std::vector<Object*> subtree;
    std::vector<Object*> stack{o};
    while (!stack.empty()) {
        Object* x = stack.back();
        stack.pop_back();
        subtree.push_back(x);
        x->destroyed_ = true;
        x->destroyRequested_ = true;
        for (auto it = x->children_.rbegin(); it != x->children_.rend(); ++it) stack.push_back(it->get());
    }
    for (Object* x : subtree) {
        StopRoutinesOf(x);
        for (size_t i = 0; i < x->components_.size(); ++i) {
            Component* c = x->components_[i].get();
            if (c->enabledHookRan_) {
                c->enabledHookRan_ = false;
                Guard(c, "OnDisable", [&] { c->OnDisable(); });
            }
        }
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
        StopRoutinesOf(x);
        for (auto& c : x->components_) {
            c->destroyed_ = true;
            c->MarkDead();
        }
        x->MarkDead();
    }
    componentsDirty_ = true;
    // Detach from the parent or scene; memory lives until the frame ends so passes stay valid.
    auto take = [&](std::vector<std::unique_ptr<Object>>& list) {
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == o; });
        if (it == list.end()) return false;
        objectGraveyard_.push_back(std::move(*it));
        list.erase(it);
        return true;
    };
    if (o->parent_)
        take(o->parent_->children_);
    else if (o->scene_)
        take(o->scene_->roots_);
}

void Runtime::DestroyNow(Component* c) {
    if (c->destroyed_) return;
    if (c->enabledHookRan_) {
        c->enabledHookRan_ = false;
        Guard(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (c->created_ && !c->destroyHookRan_) {
        c->destroyHookRan_ = true;
        Guard(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    if (c->destroyed_) return;
    StopRoutinesOf(c);
    CancelInvoke(c, nullptr);
    c->destroyed_ = true;
    c->MarkDead();
    componentsDirty_ = true;
    auto& list = c->object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Runtime::RunTimedDestroys() {
    if (timedDestroys_.empty()) return;
    auto list = std::move(timedDestroys_);
    timedDestroys_.clear();
    for (auto& t : list) {
        Object* o = t.object.get();
        if (!o) continue;
        if (time_.time + kTimeTolerance >= t.due)
            RequestDestroy(o, 0);
        else
            timedDestroys_.push_back(t);
    }
}

void Runtime::RunDeferredDestruction() {
    // Destruction hooks may queue more; keep going until the queues settle.
    for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (Object* o = r.get()) DestroyNow(o);
    }
}

void Runtime::CompactComponents() {
    if (!componentsDirty_) return;
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(startQueue_, [](Component* c) { return c->destroyed_; });
    componentsDirty_ = false;
}

// ---- routines ---------------------------------------------------------------

RoutineHandle Runtime::StartRoutine(Component* owner, Routine routine) {
    return RoutineHandle(StartRoutineHandle(owner, routine.Release()));
}

std::shared_ptr<RoutineState> Runtime::StartRoutineHandle(Component* owner, Routine::Handle handle) {
    if (!handle) return nullptr;
    if (!owner || owner->destroyed_ || !owner->object().ActiveInHierarchy()) {
        Log::Warning("A routine could not start because its owner is inactive or destroyed" +
                     (owner && owner->object_ ? ": " + owner->object().Path() : std::string()));
        handle.destroy();
        return nullptr;
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = handle;
    state->owner = owner;
    state->ownerLife = owner->lifeline();
    handle.promise().state = state;
    routines_.push_back(state);
    ResumeOne(state);
    return state;
}

bool Runtime::ResumeOne(const std::shared_ptr<RoutineState>& s) {
    if (s->done) return false;
    if (!s->ownerLife->alive) {
        StopRoutine(s);
        return false;
    }
    s->running = true;
    s->handle.promise().wait = RoutineWait{};
    s->handle.resume();
    s->running = false;
    auto& promise = s->handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& e) {
            ReportException(s->ownerLife->alive ? s->owner : nullptr, "a routine", e.what());
        } catch (...) {
            ReportException(s->ownerLife->alive ? s->owner : nullptr, "a routine", "unknown exception");
        }
    }
    if (s->handle.done() || promise.error || s->stopRequested) {
        s->done = true;
        s->handle.destroy();
        s->handle = {};
        ResumeWaitersOf(s);
    }
    return true;
}

void Runtime::ResumeWaitersOf(const std::shared_ptr<RoutineState>& finished) {
    // A routine waiting on another carries on in the frame the other ends, wherever that happens.
    auto snapshot = routines_;
    for (auto& s : snapshot)
        if (!s->done && !s->running && s->handle && s->handle.promise().wait.kind == WaitKind::Routine &&
            s->handle.promise().wait.other == finished)
            ResumeOne(s);
}

void Runtime::StopRoutine(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    s->done = true;
    if (s->handle) s->handle.destroy();
    s->handle = {};
}

void Runtime::StopRoutinesOf(Component* owner) {
    auto list = routines_;
    for (auto& s : list)
        if (s->owner == owner && !s->done) StopRoutine(s);
}

void Runtime::StopRoutinesOf(Object* object) {
    auto list = routines_;
    for (auto& s : list)
        if (!s->done && (!s->ownerLife->alive || &s->owner->object() == object)) StopRoutine(s);
}

void Runtime::ResumeRoutines(WaitKind phase) {
    if (routines_.empty()) return;
    auto snapshot = routines_;
    for (auto& s : snapshot) {
        if (s->done || s->running) continue;
        if (!s->ownerLife->alive) {
            StopRoutine(s);
            continue;
        }
        const RoutineWait& w = s->handle.promise().wait;
        bool later = time_.frameCount > w.frame;
        bool ready = false;
        if (phase == WaitKind::EndOfFrame) {
            ready = w.kind == WaitKind::EndOfFrame;
        } else if (phase == WaitKind::FixedStep) {
            ready = w.kind == WaitKind::FixedStep && time_.fixedStepCount > w.fixedStep;
        } else {
            switch (w.kind) {
                case WaitKind::Frame:
                    ready = later;
                    break;
                case WaitKind::ScaledSeconds:
                    ready = later && time_.time + kTimeTolerance >= w.until;
                    break;
                case WaitKind::UnscaledSeconds:
                    ready = later && time_.unscaledTime + kTimeTolerance >= w.until;
                    break;
                case WaitKind::Until:
                case WaitKind::While: {
                    if (!later) break;
                    bool value = false;
                    Guard(s->owner, "a routine's wait condition",
                          [&] { value = w.predicate && w.predicate(); });
                    ready = w.kind == WaitKind::Until ? value : !value;
                    break;
                }
                case WaitKind::Routine:
                    ready = !w.other || w.other->done;
                    break;
                default:
                    break;
            }
        }
        if (ready) ResumeOne(s);
    }
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

// ---- delayed calls ----------------------------------------------------------

void Runtime::Invoke(Component* owner, const std::string& name, float delay, float rate) {
    if (std::isnan(delay)) {
        Log::Warning("A delayed call of NaN seconds is taken as 0: " + name);
        delay = 0;
    }
    invocations_.push_back({owner, owner->lifeline(), name, time_.time + std::max(0.0f, delay), rate});
}

void Runtime::CancelInvoke(Component* owner, const std::string* name) {
    for (auto& inv : invocations_)
        if (inv.owner == owner && (!name || inv.name == *name)) inv.cancelled = true;
}

bool Runtime::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& inv : invocations_)
        if (!inv.cancelled && inv.life->alive && inv.owner == owner && (!name || inv.name == *name))
            return true;
    return false;
}

void Runtime::RunInvocations() {
    if (invocations_.empty()) return;
    // Calls added while running wait for a later pass, so a zero delay never runs inside its call.
    size_t count = invocations_.size();
    for (size_t i = 0; i < count; ++i) {
        Invocation& inv = invocations_[i];
        if (inv.cancelled || !inv.life->alive || time_.time + kTimeTolerance < inv.due) continue;
        Component* owner = inv.owner;
        std::string name = inv.name;
        if (inv.rate >= 0)
            inv.due += std::max(inv.rate, 1e-4f);
        else
            inv.cancelled = true;
        if (!owner->CallMethod(name))
            Log::Warning("Delayed call '" + name + "' has no method on " + owner->object().Path());
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || !inv.life->alive; });
}

// ---- the frame --------------------------------------------------------------

void Runtime::RunFixedSteps() {
    if (time_.timeScale <= 0) return;
    accumulator_ += time_.deltaTime;
    // A tiny tolerance keeps float round-off from dropping a step.
    while (accumulator_ + 1e-7 >= g_fixedDeltaTime) {
        float step = g_fixedDeltaTime;
        accumulator_ -= step;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        size_t count = components_.size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = components_[i];
            if (c->started_ && c->enabled_ && !c->destroyed_ && !c->destroyRequested_ &&
                c->object_->activeInHierarchy_ && !c->object_->destroyRequested_)
                Guard(c, "OnFixedUpdate", [&] { c->OnFixedUpdate(); });
        }
        ForEachSystem([&](FrameSystem& s) { s.OnFixedStep(step); });
        ResumeRoutines(WaitKind::FixedStep);
        time_.inFixedStep = false;
        if (accumulator_ < 0) accumulator_ = 0;
    }
}

void Runtime::RunStarts() {
    if (startQueue_.empty()) return;
    std::vector<Component*> queue;
    queue.swap(startQueue_);
    std::vector<Ref<Component>> refs(queue.begin(), queue.end());
    for (auto& r : refs) {
        Component* c = r.get();
        if (!c) continue;
        c->queuedForStart_ = false;
        if (c->started_ || c->destroyRequested_ || c->object_->destroyRequested_) continue;
        if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;  // queued again when enabled
        c->started_ = true;
        Guard(c, "OnStart", [&] { c->OnStart(); });
    }
}

void Runtime::RunUpdates() {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyed_ && !c->destroyRequested_ &&
            c->object_->activeInHierarchy_ && !c->object_->destroyRequested_)
            Guard(c, "OnUpdate", [&] { c->OnUpdate(); });
    }
}

void Runtime::RunLateUpdates() {
    size_t count = components_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->started_ && c->enabled_ && !c->destroyed_ && !c->destroyRequested_ &&
            c->object_->activeInHierarchy_ && !c->object_->destroyRequested_)
            Guard(c, "OnLateUpdate", [&] { c->OnLateUpdate(); });
    }
}

void Runtime::Step(float realDeltaTime) {
    if (quitting_) return;
    if (!(realDeltaTime >= 0) || !std::isfinite(realDeltaTime)) realDeltaTime = 0;
    ++time_.frameCount;

    // 1. Input.
    if (inputSource_) inputSource_(time_.frameCount);
    Input::BeginFrame(realDeltaTime);
    ForEachSystem([&](FrameSystem& s) { s.OnFrameStart(realDeltaTime); });

    // 2. Time.
    time_.unscaledDeltaTime = realDeltaTime;
    time_.deltaTime = std::min(realDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
    time_.smoothDeltaTime =
        time_.frameCount == 1 ? time_.deltaTime : time_.smoothDeltaTime * 0.8f + time_.deltaTime * 0.2f;
    time_.time += time_.deltaTime;
    time_.unscaledTime += realDeltaTime;
    time_.realtimeSinceStartup += realDeltaTime;

    // 3. Fixed steps.
    RunFixedSteps();
    // 4. First-frame hooks.
    RunStarts();
    // 5. Per-frame hooks, routines, delayed calls, timed destruction, tweens.
    RunUpdates();
    ResumeRoutines(WaitKind::Frame);
    RunInvocations();
    RunTimedDestroys();
    ForEachSystem([&](FrameSystem& s) { s.OnAfterUpdate(time_.deltaTime, time_.unscaledDeltaTime); });
    // 6. After-frame hooks.
    RunLateUpdates();
    // 7. Render.
    ForEachSystem([&](FrameSystem& s) { s.OnRender(); });
    // 8. End of frame.
    ResumeRoutines(WaitKind::EndOfFrame);
    // 9. Deferred destruction.
    RunDeferredDestruction();
    // 10. Scene load.
    ApplyPendingLoad();

    ForEachSystem([&](FrameSystem& s) { s.OnFrameEnd(); });
    CompactComponents();
    componentGraveyard_.clear();
    objectGraveyard_.clear();
}

void Runtime::SetApplicationPaused(bool paused) {
    for (Component* c : LiveComponents())
        if (c->created_) Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (quitting_) return;
    for (Component* c : LiveComponents())
        if (c->created_) Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    ForEachSystem([&](FrameSystem& s) { s.OnQuit(); });
    quitting_ = true;
}

}  // namespace engine
