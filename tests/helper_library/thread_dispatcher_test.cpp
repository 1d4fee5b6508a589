// The dispatcher with real worker threads: work handed back to the main thread, delayed by game
// time, isolated failures, the cap of eight running workers, and what happens with no dispatcher.
// Waits on workers are bounded; no assertion depends on how fast a thread runs.

#include "helper_library/net/thread_dispatcher.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/time/time.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using engine::LogLevel;
using namespace std::chrono_literals;

// A quarter of a second is exact in binary, so sums of frames meet delays such as 0.5 and 2
// without rounding.
constexpr float kDt = 0.25f;

// True once the condition holds, false if it never does within a generous limit.
bool WaitFor(const std::function<bool()>& condition) {
    // The steady clock keeps the limit right even if the system time changes. The condition runs
    // on the calling thread about every millisecond, so whatever it shares with workers needs to
    // be atomic or locked.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(1ms);
    }
    return false;
}

// A gate that worker actions wait at until the test opens it (or a generous limit passes).
class Gate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers both a spurious wake-up and a gate that was opened before the
        // worker got here; in the second case the wait returns at once.
        changed_.wait_for(lock, 10s, [this] { return open_; });
    }
    // The flag changes under the lock, so a worker between its check and its sleep cannot miss the
    // opening. The lock is released before the notification, so woken workers need not wait for
    // this thread.
    void Open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

// The join means that the work is over when this returns, so it may capture the caller's locals by
// reference, and what it queued is already in place.
void OnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

class ThreadDispatcherTest : public engine::test::CoreTest {
protected:
    // The count of running workers is static, so a worker left over from one test would take up a
    // slot in the next.
    ~ThreadDispatcherTest() override { EXPECT_TRUE(WaitFor([] { return ThreadDispatcher::RunningWorkers() == 0; })); }
    // This runs on the main thread before the test body, so workers find a dispatcher that already
    // exists.
    ThreadDispatcher* dispatcher_ = ThreadDispatcher::Current();
};

TEST_F(ThreadDispatcherTest, CurrentMakesOneNamedObjectOnceAndAPlacedOneIsFound) {
    ASSERT_NE(dispatcher_, nullptr);
    EXPECT_EQ(dispatcher_->object().Name(), "ThreadDispatcher");
    EXPECT_EQ(ThreadDispatcher::Current(), dispatcher_);
    EXPECT_EQ(engine::FindObjectsOfType<ThreadDispatcher>().size(), 1u);
    dispatcher_->SetEnabled(false);
    auto* placed = engine::Object::Create("Placed")->AddComponent<ThreadDispatcher>();
    EXPECT_EQ(ThreadDispatcher::Current(), placed) << "a newly enabled one becomes the current one";
}

TEST_F(ThreadDispatcherTest, AWorkersActionRunsOnTheMainThreadInTheNextFrameExactlyOnce) {
    std::vector<std::thread::id> ranOn;
    // The inner action runs later, during Step, and writes to ranOn by reference, so the vector
    // has to outlive that frame. The check for an empty vector shows that the worker did not run
    // the action itself.
    OnWorker([&] { ThreadDispatcher::QueueOnMainThread([&] { ranOn.push_back(std::this_thread::get_id()); }); });
    EXPECT_TRUE(ranOn.empty());
    rt_.Step(kDt);
    ASSERT_EQ(ranOn.size(), 1u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    rt_.RunFrames(3, kDt);
    EXPECT_EQ(ranOn.size(), 1u);
}

TEST_F(ThreadDispatcherTest, ADelayedActionWaitsForGameTimeSoAPauseHoldsIt) {
    rt_.Step(kDt);
    int ran = 0;
    OnWorker([&] { ThreadDispatcher::QueueOnMainThread([&] { ++ran; }, 2); });
    engine::Time::SetTimeScale(0);
    // Forty frames are ten seconds of real time, far past the delay of two. Once time runs again,
    // seven frames give 1.75 seconds and nine give 2.25, so the action falls due in between.
    rt_.RunFrames(40, kDt);
    EXPECT_EQ(ran, 0) << "paused: no game time passes";
    engine::Time::SetTimeScale(1);
    rt_.RunFrames(7, kDt);
    EXPECT_EQ(ran, 0);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(ran, 1);
}

TEST_F(ThreadDispatcherTest, MainThreadDelaysRunLastQueuedFirstAndLockedOnesInQueueingOrder) {
    std::vector<std::string> order;
    // All four actions fall due in the second frame, 2 * 0.25 = 0.5. The ones from
    // QueueOnMainThread run first and in order, then those from QueueDelayed in reverse, so
    // callers must not rely on queueing order there.
    ThreadDispatcher::QueueDelayed([&] { order.push_back("delayed 1"); }, 0.5f);
    ThreadDispatcher::QueueDelayed([&] { order.push_back("delayed 2"); }, 0.5f);
    ThreadDispatcher::QueueOnMainThread([&] { order.push_back("queued 1"); }, 0.5f);
    ThreadDispatcher::QueueOnMainThread([&] { order.push_back("queued 2"); }, 0.5f);
    rt_.Step(kDt);
    EXPECT_TRUE(order.empty());
    rt_.Step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"queued 1", "queued 2", "delayed 2", "delayed 1"}));
}

TEST_F(ThreadDispatcherTest, AFailingActionIsLoggedAndTheRestOfTheFramesQueueStillRuns) {
    std::vector<int> ran;
    ThreadDispatcher::QueueOnMainThread([&] { ran.push_back(1); });
    // The failure sits between two good actions, so 3 shows that the queue goes on after it. Among
    // the delayed ones the last queued runs first, so 4 comes before the late failure.
    ThreadDispatcher::QueueOnMainThread([] { throw std::runtime_error("no texture"); });
    ThreadDispatcher::QueueOnMainThread([&] { ran.push_back(3); });
    ThreadDispatcher::QueueDelayed([] { throw std::runtime_error("late failure"); }, 0);
    ThreadDispatcher::QueueDelayed([&] { ran.push_back(4); }, 0);
    rt_.Step(kDt);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "no texture"));
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "late failure"));
}

TEST_F(ThreadDispatcherTest, ANinthWorkerWaitsForAFreeSlotAndTheMainThreadNeverWaits) {
    // The gate and the counters are shared pointers copied into each worker's action, so they stay
    // alive even if a failed assertion leaves the test while workers are still waiting.
    auto gate = std::make_shared<Gate>();
    auto running = std::make_shared<std::atomic<int>>(0);
    auto most = std::make_shared<std::atomic<int>>(0);
    auto work = [gate, running, most] {
        int now = ++*running;
        int seen = most->load();
        // Raises the recorded maximum without a lock. A failed exchange reloads seen, and the loop
        // ends once this value is stored or another worker has recorded one at least as high.
        while (now > seen && !most->compare_exchange_weak(seen, now)) {
        }
        gate->Wait();
        --*running;
    };
    std::vector<std::thread> starters;
    for (int i = 0; i < 8; ++i) starters.emplace_back([work] { ThreadDispatcher::RunAsync(work); });
    for (auto& s : starters) s.join();
    // A return from RunAsync does not say that the action has begun, so the test waits until all
    // eight are counted and held at the gate.
    ASSERT_TRUE(WaitFor([&] { return running->load() == 8; }));

    std::atomic<bool> ninthStarted = false;
    // This call needs a thread of its own, because it blocks until a slot is free and would
    // otherwise hold up the test that has to open the gate.
    std::thread ninth([&] {
        ThreadDispatcher::RunAsync(work);
        ninthStarted = true;
    });
    // The empty action does not touch the counters, so running stays at eight although one more
    // worker was started.
    ThreadDispatcher::RunAsync([] {}, true);  // returns at once, past the cap
    EXPECT_FALSE(ninthStarted) << "eight hold every slot";
    EXPECT_EQ(running->load(), 8);

    // The gate opens before the ninth thread is joined, since that thread can only finish once one
    // of the eight gives up its slot.
    gate->Open();
    ASSERT_TRUE(WaitFor([&] { return ninthStarted.load(); }));
    ninth.join();
    // An action lowers running before its worker has given back the slot, so both counts are
    // awaited.
    ASSERT_TRUE(WaitFor([&] { return running->load() == 0 && ThreadDispatcher::RunningWorkers() == 0; }));
    EXPECT_EQ(most->load(), 8) << "never more than eight of the workers' actions at once";
}

TEST_F(ThreadDispatcherTest, AWorkersFailureFreesItsSlotSilently) {
    // Unlike a failure on the main thread, this one leaves nothing in the log. The slot count
    // falling to zero is the only sign that the worker has ended.
    ThreadDispatcher::RunAsync([] { throw std::runtime_error("worker broke"); }, true);
    ASSERT_TRUE(WaitFor([] { return ThreadDispatcher::RunningWorkers() == 0; }));
    EXPECT_FALSE(capture_.Contains("worker broke"));
}

// This fixture does not ask for Current, so its tests begin without a dispatcher.
class NoDispatcherTest : public engine::test::CoreTest {};

TEST_F(NoDispatcherTest, AWorkerFindsNoneLogsItAndMakesNoObject) {
    int ran = 0;
    OnWorker([&] {
        ThreadDispatcher::Initialize();
        ThreadDispatcher::QueueOnMainThread([&] { ++ran; });
    });
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Missing ThreadDispatcher GO"));
    EXPECT_EQ(engine::FindObject("ThreadDispatcher"), nullptr) << "objects are made on the main thread only";
    // Queueing from the main thread does not make a dispatcher either: the call adds to the
    // errors, and the action is dropped, as ran shows after two frames.
    ThreadDispatcher::QueueDelayed([&] { ++ran; }, 0);
    EXPECT_EQ(capture_.Count(LogLevel::Error), 2u);
    rt_.RunFrames(2, kDt);
    EXPECT_EQ(ran, 0);
}

TEST_F(NoDispatcherTest, ADisabledDispatcherIsNotCurrent) {
    ThreadDispatcher* dispatcher = ThreadDispatcher::Current();
    // The object still exists, but queueing neither uses a disabled dispatcher nor makes another,
    // so the action is refused with the same error as when there is none.
    dispatcher->SetEnabled(false);
    ThreadDispatcher::QueueOnMainThread([] {});
    EXPECT_TRUE(capture_.Contains(LogLevel::Error, "Missing ThreadDispatcher GO"));
}

}  // namespace
}  // namespace helper
