/*
 * Collects tasks under a mutex and runs them outside it. Drain swaps the whole list into a local
 * batch, so a task can post without deadlock and other threads never wait for a running task.
 */
#include "engine/ads/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> task) {
    if (!task) return;
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(tasks_);
    }
    for (const auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread task failed with an unknown exception");
        }
    }
    // Tasks that threw are counted too.
    return batch.size();
}

}  // namespace engine
