/*
 * Runs a decoder function on one background thread that takes jobs from a queue in submission
 * order. Submit adds a job and starts the thread if there is none, Work decodes it, and
 * TakeFinished hands the results back. One mutex guards the queue, the results and the record of
 * the running job; it is released only while waiting and while decoding, so callers never wait for
 * a picture.
 */
#include "engine/net/image_decode_worker.h"

#include <algorithm>
#include <exception>

namespace engine {

ImageDecodeWorker::ImageDecodeWorker(Decoder decode) : decode_(std::move(decode)) {}

ImageDecodeWorker::~ImageDecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        // The lock's scope ends before the join: the worker needs the mutex to see stopping_ and
        // return, so joining while holding it would deadlock.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

uint64_t ImageDecodeWorker::Submit(std::string bytes, const ImageLimits& limits) {
    uint64_t id = 0;
    {
        std::lock_guard lock(mutex_);
        // Counting up before use makes the first number 1, which leaves 0 free to mean that
        // nothing is running.
        id = ++lastJob_;
        queue_.push_back({id, std::move(bytes), limits});
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
    return id;
}

std::vector<ImageDecodeWorker::Result> ImageDecodeWorker::TakeFinished() {
    std::lock_guard lock(mutex_);
    std::vector<Result> taken = std::move(finished_);
    // A moved-from vector has no promised content, so it is emptied explicitly before the worker
    // adds to it again.
    finished_.clear();
    return taken;
}

void ImageDecodeWorker::Cancel(uint64_t job) {
    std::lock_guard lock(mutex_);
    std::erase_if(queue_, [job](const Job& j) { return j.id == job; });
    std::erase_if(finished_, [job](const Result& r) { return r.job == job; });
    // A running decode cannot be interrupted, so it is only marked, and Work drops its result.
    if (running_ == job) runningCancelled_ = true;
}

size_t ImageDecodeWorker::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + finished_.size() + (running_ != 0 && !runningCancelled_ ? 1 : 0);
}

void ImageDecodeWorker::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        // The job is moved out so that its bytes belong to this thread alone while the mutex is
        // released.
        Job job = std::move(queue_.front());
        queue_.pop_front();
        running_ = job.id;
        runningCancelled_ = false;
        lock.unlock();
        Result result;
        result.job = job.id;
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(job.bytes.data()), job.bytes.size());
        try {
            result.image = decode_(bytes, job.limits, &result.error);
        } catch (const std::exception& e) {
            // An exception leaving the thread function would end the process, so it becomes an
            // ordinary failed result.
            result.image.reset();
            result.error = std::string("Image not decoded: ") + e.what();
        }
        lock.lock();
        if (!runningCancelled_) finished_.push_back(std::move(result));
        running_ = 0;
    }
}

}  // namespace engine
