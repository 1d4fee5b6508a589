#pragma once
// Hands work between worker threads and the main thread.
//
//   ThreadDispatcher::RunAsync([] {                         // on a worker, at most 8 at once
//       Result r = Compute();                                // when workers start them
//       ThreadDispatcher::QueueOnMainThread([r] { Show(r); });       // next frame, main thread
//       ThreadDispatcher::QueueOnMainThread([] { Hint(); }, 2.0f);   // after 2 s of game time
//   });
//
// Actions queued for the main thread run in the next frame in which the current dispatcher updates,
// each on its own: one that throws is logged and the rest still run. Delayed ones wait for scaled
// game time, so a paused game holds them; those queued with QueueDelayed (main thread only) run
// last-queued first, those queued with a delay by QueueOnMainThread in queueing order.
//
// Threads: QueueOnMainThread and RunAsync may be called from any thread; everything else belongs
// to the main thread. The dispatcher in use is an atomic snapshot and workers read the engine's GameTime,
// and the two cross-thread queues are locked only while copied or changed, never while actions run.
// Objects are made on the main thread only: a worker that finds no dispatcher logs
// "Missing ThreadDispatcher GO" and its action is dropped.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/component.h"

namespace helper {

class ThreadDispatcher : public engine::Component {
public:
    using Action = std::function<void()>;

    struct DelayedQueueItem {
        float time;  // scaled game time from which it is due
        Action action;
    };

    static constexpr int MAX_THREADS = 8;
    static constexpr const char* kMissing = "Missing ThreadDispatcher GO";

    // The dispatcher in use, made if there is none (main thread).
    static ThreadDispatcher* Current();
    // On the main thread, while the game runs: the first dispatcher of the loaded scenes becomes
    // current, or a new one on an object "ThreadDispatcher".
    static void Initialize();

    static void QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), 0); }
    static void QueueOnMainThread(Action action, float time);
    // The main thread's own delayed queue: no lock.
    static void QueueDelayed(Action action, float time);
    // Runs a on a thread of its own. Unless fromMainThread, the caller waits while 8 run already.
    static void RunAsync(Action a, bool fromMainThread = false);
    // The worker side: runs the action, swallowing what it throws, and frees its slot.
    static void RunAction(const Action& action);
    // Worker actions started and not yet finished.
    static int RunningWorkers() { return numThreads.load(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    // What workers reach: kept alive by a snapshot even while the dispatcher goes.
    struct Queues {
        std::mutex actionsLock;
        std::vector<Action> actions;
        std::mutex delayedLock;
        std::vector<DelayedQueueItem> delayed;
    };

    static float Now();
    void MakeCurrent();
    static void RunIsolated(const Action& action);

    std::shared_ptr<Queues> queues_ = std::make_shared<Queues>();
    std::vector<Action> currentActions_;
    std::vector<DelayedQueueItem> currentDelayed_;
    std::vector<DelayedQueueItem> otherDelayed_;

    static inline std::atomic<int> numThreads{0};
    static inline std::atomic<std::shared_ptr<Queues>> current_;
    static inline engine::Ref<ThreadDispatcher> currentDispatcher_;  // main thread
};

}  // namespace helper
