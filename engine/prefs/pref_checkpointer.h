#pragma once
// Copies the write-ahead log of the store file back into the file on a worker thread, so that the
// frame whose commit fills the log does not pay for the copy and its syncs.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class PrefCheckpointer {
public:
    // The worker has its own connection to `file`; the store's connection stays on the main thread.
    explicit PrefCheckpointer(std::filesystem::path file);
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once.
    void Request();
    // False once the worker could not do its job; the caller then checkpoints itself.
    bool Working() const { return working_; }

private:
    void Run(std::stop_token stop);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    std::atomic<bool> working_{true};
    // Last, so that it stops and is joined before the rest goes.
    std::jthread worker_;
};

}  // namespace engine
