/*
 * Checks the queue that hands tasks from other threads to the thread calling Drain. Post only
 * stores a task; Drain runs what was waiting, in posting order on its own thread, and returns how
 * many it ran.
 */
#include "engine/ads/main_thread_queue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, RunsOnTheDrainingThreadInPostingOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) {
            // i is copied because the task runs long after the loop has moved on and ended.
            queue.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    });
    // Joining first guarantees that all 100 tasks are posted, so both the emptiness check and the
    // count are certain.
    producer.join();
    EXPECT_TRUE(order.empty()) << "nothing may run before Drain";

    EXPECT_EQ(queue.Drain(), 100u);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    MainThreadQueue queue;
    int runs = 0;
    // The task posts itself again whenever it runs. A Drain that went on until the queue was empty
    // would not return.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueueTest, AThrowingTaskIsLoggedAndTheRestStillRun) {
    LogCapture log;
    MainThreadQueue queue;
    std::vector<int> ran;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post(nullptr);
    queue.Post([&] { ran.push_back(3); });

    // Four posts but a count of 3: the throwing task is counted, the null one is not.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace engine
