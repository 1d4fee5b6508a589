#pragma once
// One asynchronous GET. Shared between the caller and the client while in flight; every state
// change happens on the main thread inside WebClient::Pump, so reading it needs no locking.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/decoded_image.h"

namespace engine {

enum class WebResult {
    InProgress,
    Done,          // 2xx or 3xx final reply, body (and image) available
    NetworkError,  // refused URL, connection, TLS, time-out, redirect or abort failure
    HttpError,     // the server answered with status 400 or above; its body is still readable
    DataError,     // body over the size cap, or an image that cannot be decoded or is too large
};

const char* WebResultName(WebResult result);

struct WebRequestOptions {
    static constexpr size_t kDefaultMaxBodyBytes = 8 * 1024 * 1024;

    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds totalTimeout{30'000};
    int maxRedirects = 5;
    int maxImageWidth = 4096;
    int maxImageHeight = 4096;
    // When above 0, a decoded image is scaled down until its longer side fits (see ImageLimits).
    int fitImageSide = 0;
};

class WebRequest {
public:
    using Callback = std::function<void(WebRequest&)>;

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }
    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult Result() const { return result_; }
    // Empty on success.
    const std::string& Error() const { return error_; }
    // The last HTTP status received; 0 when no reply came.
    long StatusCode() const { return statusCode_; }
    std::string_view Text() const { return body_; }
    std::span<const uint8_t> Bytes() const;
    // Present only for a successful image request.
    const std::optional<DecodedImage>& Image() const { return image_; }
    // Fraction of the body received, 0 while the size is unknown, 1 once done.
    float Progress() const;
    // Stops the transfer; the request ends as a network error and its callback never runs.
    void Abort();

    const WebRequestOptions& Options() const { return options_; }

private:
    friend class WebClient;
    friend struct WebTransfer;

    WebRequest(std::string url, bool decodeImage, const WebRequestOptions& options, Callback onComplete);
    void Finish(WebResult result, std::string error);
    void RunCallback();

    std::string url_;
    bool decodeImage_;
    WebRequestOptions options_;
    Callback onComplete_;

    WebResult result_ = WebResult::InProgress;
    std::string error_;
    long statusCode_ = 0;
    std::string body_;
    std::optional<DecodedImage> image_;
    uint64_t bytesReceived_ = 0;
    uint64_t bytesExpected_ = 0;
};

using WebRequestHandle = std::shared_ptr<WebRequest>;

}  // namespace engine
