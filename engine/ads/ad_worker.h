#pragma once
// The network's own thread: it runs the deliveries that become due, in the order they were posted.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class AdWorker {
public:
    AdWorker();
    ~AdWorker() { Stop(); }
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Post(std::function<void()> task);
    // Lets the task under way finish, drops the rest and ends the thread; later posts are dropped.
    void Stop();
    // Blocks until every posted task has run. On the worker itself it returns at once,
    // since waiting there would wait for itself.
    void Flush();
    bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    // What tasks threw since the last call, for the main thread to log: the log is not thread-safe.
    std::vector<std::string> TakeErrors();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    std::vector<std::string> errors_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last, so it starts once the members above exist
};

}  // namespace engine
