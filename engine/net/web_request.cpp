/*
 * Holds one request's state and outcome. Finish records the result and RunCallback reports it as a
 * separate step, so Abort can end a request silently.
 */
#include "engine/net/web_request.h"

#include <algorithm>

#include "engine/net/web_client.h"

namespace engine {

const char* WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress:
            return "in progress";
        case WebResult::Done:
            return "done";
        case WebResult::NetworkError:
            return "network error";
        case WebResult::HttpError:
            return "HTTP error";
        case WebResult::DataError:
            return "data error";
    }
    return "?";
}

WebRequest::WebRequest(std::string url, bool decodeImage, const WebRequestOptions& options,
                       Callback onComplete)
    : url_(std::move(url)),
      decodeImage_(decodeImage),
      options_(options),
      onComplete_(std::move(onComplete)) {}

std::span<const uint8_t> WebRequest::Bytes() const {
    return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
}

float WebRequest::Progress() const {
    if (IsDone()) return 1.0f;
    // Catches the unknown size before it becomes a divisor. With 300 of 1200 bytes the result is
    // 0.25, and the cap holds it at 1 if more arrives than expected.
    if (bytesExpected_ == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(bytesReceived_) / static_cast<float>(bytesExpected_));
}

void WebRequest::Abort() {
    // A finished request keeps its result.
    if (IsDone()) return;
    WebClient::Cancel(*this);
    onComplete_ = nullptr;
    Finish(WebResult::NetworkError, "Request aborted");
}

void WebRequest::Finish(WebResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
}

void WebRequest::RunCallback() {
    // Moved out first: it runs once, and a callback holding its own handle does not keep it alive.
    Callback callback = std::move(onComplete_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly to keep a
    // second call from running it.
    onComplete_ = nullptr;
    if (callback) callback(*this);
}

}  // namespace engine
