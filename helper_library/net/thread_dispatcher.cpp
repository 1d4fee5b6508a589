/*
 * Moves work between threads through one pair of shared queues. A dispatcher publishes its queues
 * as an atomic snapshot when it becomes current; producers append to that snapshot under a lock,
 * and OnUpdate drains it on the main thread. Workers are detached threads counted in numThreads,
 * so each slot taken in RunAsync has to be given back by RunAction.
 */
#include "helper_library/net/thread_dispatcher.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <string>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/object_host.h"
#include "engine/time/time.h"

namespace helper {
namespace {

// Static initialisation runs on the thread that runs main().
const std::thread::id kMainThread = std::this_thread::get_id();

bool OnMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

}  // namespace

float ThreadDispatcher::Now() {
    // OnUpdate compares due times with TimeSinceStartup, so both branches must be readings of one
    // time line.
    return OnMainThread() ? engine::Time::TimeSinceStartup() : engine::Time::GameTime();
}

void ThreadDispatcher::RunIsolated(const Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("A ThreadDispatcher action failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("A ThreadDispatcher action failed");
    }
}

ThreadDispatcher* ThreadDispatcher::Current() {
    Initialize();
    return currentDispatcher_.get();
}

void ThreadDispatcher::Initialize() {
    // The thread test comes first, so a worker calling through RunAsync returns before it touches
    // currentDispatcher_, which has no lock.
    if (!OnMainThread() || currentDispatcher_ || !engine::Application::IsPlaying() ||
        !engine::ObjectHost::TryCurrent())
        return;
    if (ThreadDispatcher* found = engine::FindObjectOfType<ThreadDispatcher>()) {
        found->MakeCurrent();
        return;
    }
    engine::Object::Create("ThreadDispatcher")->AddComponent<ThreadDispatcher>();
}

void ThreadDispatcher::MakeCurrent() {
    currentDispatcher_ = this;
    current_.store(queues_);
}

void ThreadDispatcher::OnEnable() {
    MakeCurrent();
}

void ThreadDispatcher::OnDisable() {
    // A dispatcher that was already replaced must not clear its successor's registration.
    if (currentDispatcher_.get() != this) return;
    currentDispatcher_.reset();
    current_.store(nullptr);
}

void ThreadDispatcher::QueueOnMainThread(Action action, float time) {
    // Loaded once and held for the whole call: the mutexes and vectors outlive an OnDisable that
    // happens meanwhile.
    const std::shared_ptr<Queues> queues = current_.load();
    if (!queues) {
        engine::Log::Error(kMissing);
        return;
    }
    // A negative time also takes the delayed queue and is due at the next update.
    if (time != 0) {
        const float due = Now() + time;
        std::lock_guard lock(queues->delayedLock);
        queues->delayed.push_back({due, std::move(action)});
    } else {
        std::lock_guard lock(queues->actionsLock);
        queues->actions.push_back(std::move(action));
    }
}

void ThreadDispatcher::QueueDelayed(Action action, float time) {
    ThreadDispatcher* dispatcher = currentDispatcher_.get();
    if (!dispatcher) {
        engine::Log::Error(kMissing);
        return;
    }
    dispatcher->otherDelayed_.push_back({Now() + time, std::move(action)});
}

void ThreadDispatcher::RunAsync(Action a, bool fromMainThread) {
    Initialize();
    if (fromMainThread) {
        // Never waits, so the count can pass MAX_THREADS: with 8 running it becomes 9, and waiting
        // callers then need it to drop to 7.
        numThreads.fetch_add(1);
    } else {
        // Take a slot only while fewer than MAX_THREADS run, as one step, so no two callers share one.
        int running = numThreads.load();
        // A failed exchange reloads running, so the retry tests the fresh count.
        while (running >= MAX_THREADS || !numThreads.compare_exchange_weak(running, running + 1)) {
            if (running >= MAX_THREADS) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                running = numThreads.load();
            }
        }
    }
    std::thread([a = std::move(a)] { RunAction(a); }).detach();
}

void ThreadDispatcher::RunAction(const Action& action) {
    try {
        action();
    } catch (...) {
        // A worker's failure is its own; the slot is freed all the same.
    }
    numThreads.fetch_sub(1);
}

void ThreadDispatcher::OnUpdate() {
    const float now = engine::Time::TimeSinceStartup();

    // Emptied before the swap, otherwise last frame's actions would go back into the queue and run
    // again.
    currentActions_.clear();
    {
        std::lock_guard lock(queues_->actionsLock);
        currentActions_.swap(queues_->actions);
    }
    // Runs with the lock released, so an action may itself call QueueOnMainThread without
    // deadlock.
    for (const Action& action : currentActions_) RunIsolated(action);

    currentDelayed_.clear();
    {
        std::lock_guard lock(queues_->delayedLock);
        auto& delayed = queues_->delayed;
        auto due = [now](const DelayedQueueItem& item) { return item.time <= now; };
        // Copy and erase share one predicate and one lock. With now at 5, items due at 4, 7 and 5
        // give 4 and 5 to run, while 7 stays.
        std::copy_if(delayed.begin(), delayed.end(), std::back_inserter(currentDelayed_), due);
        std::erase_if(delayed, due);
    }
    for (const DelayedQueueItem& item : currentDelayed_) RunIsolated(item.action);

    // Last queued first; an action may queue more, which waits for a later frame.
    for (int i = static_cast<int>(otherDelayed_.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(otherDelayed_.size()) || otherDelayed_[i].time > now) continue;
        // Taken out before it runs, because an action that calls QueueDelayed can reallocate the
        // vector.
        const Action action = std::move(otherDelayed_[i].action);
        otherDelayed_.erase(otherDelayed_.begin() + i);
        RunIsolated(action);
    }
}

}  // namespace helper
