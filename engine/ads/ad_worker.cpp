/*
 * Runs posted tasks one at a time on a single thread that sleeps on wake_ until there is work or a
 * stop. One mutex guards the queue, the errors and both flags; it is released while a task runs,
 * so a task can itself post.
 */
#include "engine/ads/ad_worker.h"

#include <exception>
#include <utility>

namespace engine {

AdWorker::AdWorker() : thread_([this] { Run(); }) {}

void AdWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void AdWorker::Post(std::function<void()> task) {
    if (!task) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void AdWorker::Flush() {
    if (OnWorkerThread()) return;
    std::unique_lock lock(mutex_);
    // Stopping also ends the wait, because the thread may exit without another idle signal.
    idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !busy_); });
}

std::vector<std::string> AdWorker::TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

void AdWorker::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (stopping_) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set under the same lock as the pop; otherwise Flush could see an empty queue and return
        // before the last task has run.
        busy_ = true;
        lock.unlock();
        std::string error;
        try {
            task();
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown exception";
        }
        task = nullptr;  // release what the task holds before reporting idle
        lock.lock();
        if (!error.empty()) errors_.push_back(std::move(error));
        busy_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
