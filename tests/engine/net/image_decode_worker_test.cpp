/*
 * Checks that ImageDecodeWorker decodes submitted bytes on its own thread and hands results back
 * when the caller polls TakeFinished. A decoder that blocks until released lets the tests hold one
 * job in progress and look at the worker's state around it. Results are matched to submissions by
 * job number, and cancelled jobs yield none.
 */
#include "engine/net/image_decode_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "image_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// A decoder that holds every job until the test lets it go, and notes the thread it ran on.
class HeldDecoder {
public:
    // The returned function keeps a pointer to this object, so the object must outlive the worker.
    // The tests declare it before the worker, which makes it the last to be destroyed.
    ImageDecodeWorker::Decoder Decoder() {
        return [this](std::span<const uint8_t> bytes, const ImageLimits& limits, std::string* error) {
            std::unique_lock lock(mutex_);
            thread_ = std::this_thread::get_id();
            ++calls_;
            // Wakes a test blocked in WaitForCalls. Both sides wait on the same condition
            // variable, each with its own predicate.
            changed_.notify_all();
            // Waiting gives up the mutex, so the test can still read the counters and call
            // Release. The flag is never cleared, so later jobs pass straight through.
            changed_.wait(lock, [this] { return released_; });
            return DecodeImage(bytes, limits, error);
        };
    }
    void Release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // False when fewer calls came within a bounded wait.
    bool WaitForCalls(int calls) {
        std::unique_lock lock(mutex_);
        // Comparing with at least the wanted count still succeeds if further calls arrive before
        // this thread wakes.
        return changed_.wait_for(lock, 5s, [&] { return calls_ >= calls; });
    }
    int Calls() {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::thread::id Thread() {
        std::lock_guard lock(mutex_);
        return thread_;
    }

private:
    // Guards the flag, the counter and the thread id, which the worker and test threads share.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    int calls_ = 0;
    std::thread::id thread_;
};

// Collects results until there are `count` of them or a bounded wait runs out.
std::vector<ImageDecodeWorker::Result> Collect(ImageDecodeWorker& worker, size_t count) {
    std::vector<ImageDecodeWorker::Result> results;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (results.size() < count && std::chrono::steady_clock::now() < deadline) {
        for (auto& r : worker.TakeFinished()) results.push_back(std::move(r));
        std::this_thread::sleep_for(1ms);
    }
    // May hold fewer than count after a timeout, or more if one batch brought extra, so callers
    // check the size.
    return results;
}

TEST(ImageDecodeWorkerTest, DecodesOnAThreadOfItsOwnWhileTheCallerGoesOn) {
    HeldDecoder held;
    ImageDecodeWorker worker(held.Decoder());
    const uint64_t job = worker.Submit(testing_net::MakePng(4, 3), {});
    // Without this wait the job might not have started, and the thread id below would still be the
    // default one.
    ASSERT_TRUE(held.WaitForCalls(1));
    EXPECT_NE(held.Thread(), std::this_thread::get_id());
    EXPECT_TRUE(worker.TakeFinished().empty()) << "a held decode cannot have finished";
    // A job counts as pending while it is being decoded, not just while it is queued.
    EXPECT_EQ(worker.Pending(), 1u);
    held.Release();
    auto results = Collect(worker, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].job, job);
    ASSERT_TRUE(results[0].image);
    EXPECT_EQ(results[0].image->width, 4);
    EXPECT_EQ(worker.Pending(), 0u);
}

TEST(ImageDecodeWorkerTest, CancelledJobsNeverReportAndQueuedOnesNeverRun) {
    HeldDecoder held;
    ImageDecodeWorker worker(held.Decoder());
    const uint64_t running = worker.Submit(testing_net::MakePng(2, 2), {});
    // The first job has to be inside the decoder before the others are submitted, so that one is
    // certainly running and the rest are certainly queued.
    ASSERT_TRUE(held.WaitForCalls(1));
    const uint64_t queued = worker.Submit(testing_net::MakePng(3, 3), {});
    const uint64_t kept = worker.Submit(testing_net::MakePng(5, 5), {});
    worker.Cancel(running);
    worker.Cancel(queued);
    // Only the kept job counts: a cancelled job leaves the count at once, even while its decode is
    // still held.
    EXPECT_EQ(worker.Pending(), 1u);
    held.Release();
    auto results = Collect(worker, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].job, kept);
    // The two calls are the running job, whose result is discarded, and the kept one.
    EXPECT_EQ(held.Calls(), 2) << "the queued job was never decoded";
    EXPECT_TRUE(worker.TakeFinished().empty());
}

TEST(ImageDecodeWorkerTest, BytesThatAreNoPictureComeBackWithTheReason) {
    // No decoder is passed, so this goes through the worker's default one.
    ImageDecodeWorker worker;
    worker.Submit("<html>not an image</html>", {});
    auto results = Collect(worker, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].image);
    EXPECT_FALSE(results[0].error.empty());
}

}  // namespace
}  // namespace engine
