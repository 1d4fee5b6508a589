#pragma once
// Decodes downloaded pictures on a thread of its own, one at a time, so a large or hostile picture
// never holds up a frame. Jobs are submitted, collected and cancelled from the main thread; the
// worker touches nothing but a job's own bytes and result. The thread starts with the first job and
// is joined when the worker goes (queued jobs are dropped, a running one is waited for).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/decoded_image.h"
#include "engine/net/image_decoder.h"

namespace engine {

class ImageDecodeWorker {
public:
    using Decoder =
        std::function<std::optional<DecodedImage>(std::span<const uint8_t>, const ImageLimits&, std::string*)>;

    struct Result {
        uint64_t job = 0;
        std::optional<DecodedImage> image;
        std::string error;  // why there is no image
    };

    explicit ImageDecodeWorker(Decoder decode = DecodeImage);
    ~ImageDecodeWorker();
    ImageDecodeWorker(const ImageDecodeWorker&) = delete;
    ImageDecodeWorker& operator=(const ImageDecodeWorker&) = delete;

    // Returns the job's number, never 0.
    uint64_t Submit(std::string bytes, const ImageLimits& limits);
    // Jobs finished since the last call, in the order they finished.
    std::vector<Result> TakeFinished();
    // A queued job never runs; a running one's result is thrown away.
    void Cancel(uint64_t job);
    // Jobs queued, running, or finished and not yet taken.
    size_t Pending() const;

private:
    struct Job {
        uint64_t id;
        std::string bytes;
        ImageLimits limits;
    };
    void Work();

    Decoder decode_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    std::vector<Result> finished_;
    uint64_t running_ = 0;
    bool runningCancelled_ = false;
    uint64_t lastJob_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
