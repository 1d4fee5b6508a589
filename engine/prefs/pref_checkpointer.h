#pragma once
// Copies the write-ahead log of the store file back into the file on a worker thread, and starts the
// log over there, so that no frame pays for the copy or for the syncs that go with it.
//
// The log starts over only once a copy has caught up with every commit, which a copy racing
// back-to-back commits never does. So the worker copies the bulk while the store goes on committing,
// then closes the gate (the store puts its commits off while it is closed), copies the little that came
// in meanwhile and starts the log over with a write of its own.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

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

    // Held by the store around a commit, and by the worker while it starts the log over. PassGate waits
    // for the worker; TryPassGate does not (check owns_lock()).
    std::unique_lock<std::mutex> PassGate() { return std::unique_lock(gate_); }
    std::unique_lock<std::mutex> TryPassGate() { return std::unique_lock(gate_, std::try_to_lock); }
    // Waits until the worker is not copying, and keeps it from starting while held; the holder's own
    // checkpoint then copies all of the log.
    std::unique_lock<std::mutex> HoldCopies() { return std::unique_lock(copying_); }

private:
    void Run(std::stop_token stop);
    bool CopyAndStartOver(sqlite3* db);

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    std::mutex gate_;     // always taken before copying_
    std::mutex copying_;  // held by the worker while it checkpoints
    std::atomic<bool> working_{true};
    // Last, so that it stops and is joined before the rest goes.
    std::jthread worker_;
};

}  // namespace engine
