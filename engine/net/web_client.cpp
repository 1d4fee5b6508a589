/*
 * Runs web requests on libcurl's multi interface without blocking the caller. Start checks a URL,
 * sets up a transfer and adds it to the multi handle; Pump then moves all transfers along, settles
 * those that ended and runs the completion callbacks. An image body takes one more step: it goes
 * to the decode worker, and a later look at the worker's results settles the request. All of this
 * shares one ClientState, in which a live request sits either in transfers or in decoding. Nothing
 * progresses unless Pump is called repeatedly.
 */
#include "engine/net/web_client.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/image_decode_worker.h"
#include "engine/net/web_pump.h"
#include "engine/tree/world.h"

namespace engine {
namespace {

// URLs come from content and from servers: keep control bytes out of the log.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast matters where char is signed: bytes of 0x80 and above would be negative there,
        // and every non-ASCII letter would turn into '?'.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    }
    return out;
}

}  // namespace

// The libcurl side of one request; the body and progress callbacks write into the request.
struct WebTransfer {
    WebRequestHandle request;
    CURL* easy = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool overCap = false;

    ~WebTransfer() {
        // The handle must have left the multi handle by now, as libcurl requires removal before
        // clean-up. It is null when easy_init failed.
        if (easy) Curl()->easy_cleanup(easy);
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto* transfer = static_cast<WebTransfer*>(user);
        WebRequest& request = *transfer->request;
        const size_t length = size * count;
        // libcurl calls this for each piece of the body. Comparing with the room left avoids a sum
        // that could overflow, and the subtraction cannot wrap because the body never grows past
        // the cap. With a cap of 100 and 90 bytes held, a piece of 20 is refused whole.
        if (length > request.options_.maxBodyBytes - request.body_.size()) {
            transfer->overCap = true;
            return 0;  // makes libcurl stop with a write error
        }
        request.body_.append(data, length);
        return length;
    }

    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t,
                          curl_off_t) {
        WebRequest& request = *static_cast<WebTransfer*>(user)->request;
        // libcurl reports a total of 0 while the size is unknown, so 0 expected bytes does not
        // mean an empty body. Returning 0 lets the transfer go on.
        request.bytesExpected_ = static_cast<uint64_t>(std::max<curl_off_t>(downloadTotal, 0));
        request.bytesReceived_ = static_cast<uint64_t>(std::max<curl_off_t>(downloadNow, 0));
        return 0;
    }

    // Settles the request from the transfer's outcome; false when its body is still to be decoded.
    bool Complete(CURLcode code) {
        WebRequest& r = *request;
        const CurlLibrary& curl = *Curl();
        // libcurl writes a long through this pointer, so statusCode_ must be one.
        curl.easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &r.statusCode_);
        // This test comes first because a stop by OnBody reaches here as a write error, which the
        // next branch would report as a network failure.
        if (overCap || code == CURLE_FILESIZE_EXCEEDED) {
            r.Finish(WebResult::DataError,
                     "Body larger than " + std::to_string(r.options_.maxBodyBytes) + " bytes");
        } else if (code != CURLE_OK) {
            r.Finish(WebResult::NetworkError, errorText[0] ? errorText : curl.easy_strerror(code));
        } else if (r.statusCode_ >= 400) {
            // An HTTP error status still counts as a completed transfer for libcurl, so it needs a
            // test of its own. It precedes the image branch, so an error page is never sent to the
            // decoder.
            r.Finish(WebResult::HttpError, "HTTP " + std::to_string(r.statusCode_));
        } else if (r.decodeImage_) {
            return false;
        } else {
            r.Finish(WebResult::Done, "");
        }
        LogIfFailed(r);
        return true;
    }

    static void LogIfFailed(const WebRequest& r) {
        // Reads the result, so the request has to be finished before this is called.
        if (r.result_ == WebResult::Done) return;
        Log::Warning("Web request to '" + Printable(r.url_) + "' failed (" + WebResultName(r.result_) +
                     "): " + r.error_);
    }
};

namespace {

constexpr const char* kUserAgent = "Arcade/1.0";
constexpr const char* kAllowedProtocols = "http,https";

struct ClientState {
    const CurlLibrary* curl = nullptr;
    CURLM* multi = nullptr;  // made at the first request, with the library
    bool opened = false;
    std::vector<std::unique_ptr<WebTransfer>> transfers;
    // Requests that failed before touching the network; completed at the next pump like any other.
    std::vector<WebRequestHandle> failedEarly;
    // Image bodies off the network, decoding on the worker, by job.
    ImageDecodeWorker decoder;
    // Pairs a job number with its request. An entry goes when its result is taken or the request
    // is cancelled.
    std::vector<std::pair<uint64_t, WebRequestHandle>> decoding;

    // Opens libcurl and the multi handle, once; false when requests cannot be made.
    bool Open() {
        if (!opened) {
            // Set before the attempt, so a failed one is not repeated and later requests fail at
            // once.
            opened = true;
            curl = Curl();
            if (curl) multi = curl->multi_init();
        }
        return multi != nullptr;
    }
    ~ClientState() {
        if (!multi) return;
        // libcurl wants this order: take each easy handle out of the multi handle, clean up the
        // easy handles (by clearing transfers), then clean up the multi handle.
        for (auto& transfer : transfers) curl->multi_remove_handle(multi, transfer->easy);
        transfers.clear();
        curl->multi_cleanup(multi);
    }
};

ClientState& State() {
    static ClientState state;
    return state;
}

// Only absolute http(s) URLs with a host; anything else never reaches libcurl's transfer code.
bool CheckUrl(const CurlLibrary& curl, const std::string& url, std::string& why) {
    // A std::string can hold a NUL, but libcurl reads the C string only up to it, so the rest of
    // the URL would be dropped unnoticed.
    if (url.find('\0') != std::string::npos) {
        why = "URL contains a NUL byte";
        return false;
    }
    // The deleter frees the parsed URL on every return below.
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl.url(), curl.url_cleanup);
    if (!parsed) {
        why = "Out of memory parsing URL";
        return false;
    }
    // Without flags libcurl guesses no scheme, so text that lacks one is refused here.
    if (CURLUcode rc = curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0); rc != CURLUE_OK) {
        why = std::string("Malformed URL: ") + curl.url_strerror(rc);
        return false;
    }
    char* scheme = nullptr;
    curl.url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0);
    // The text is copied because libcurl allocated the original, which has to go back through
    // curl_free.
    const std::string schemeText = scheme ? scheme : "";
    curl.free(scheme);
    if (schemeText != "http" && schemeText != "https") {
        why = "Only http and https URLs are fetched, not '" + schemeText + "'";
        return false;
    }
    char* host = nullptr;
    const bool hasHost = curl.url_get(parsed.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK && host && *host;
    curl.free(host);
    if (!hasHost) {
        why = "URL has no host";
        return false;
    }
    return true;
}

// Logs the refusal and queues the request so that its callback runs from Pump and never inside
// Start, before the caller has its handle. It does not settle the request: the caller must call
// Finish first, or the callback would find no outcome.
void FailEarly(const WebRequestHandle& request, std::string why) {
    Log::Warning("Web request to '" + Printable(request->Url()) + "' refused: " + why);
    State().failedEarly.push_back(request);
}

}  // namespace

WebRequestHandle WebClient::Get(std::string url, WebRequest::Callback onComplete,
                                const WebRequestOptions& options) {
    return Start(std::move(url), false, std::move(onComplete), options);
}

WebRequestHandle WebClient::GetImage(std::string url, WebRequest::Callback onComplete,
                                     const WebRequestOptions& options) {
    return Start(std::move(url), true, std::move(onComplete), options);
}

WebRequestHandle WebClient::Start(std::string url, bool decodeImage, WebRequest::Callback onComplete,
                                  const WebRequestOptions& options) {
    // The live runtime pumps requests from now on.
    if (World* rt = World::TryCurrent()) rt->System<WebPump>();
    ClientState& state = State();
    WebRequestHandle request(new WebRequest(std::move(url), decodeImage, options, std::move(onComplete)));
    // Refers to the request's own options, so the corrections below leave the caller's untouched.
    WebRequestOptions& opts = request->options_;
    // Zero or negative time-outs would mean "wait forever" to libcurl.
    const WebRequestOptions defaults;
    if (opts.connectTimeout.count() <= 0) opts.connectTimeout = defaults.connectTimeout;
    if (opts.totalTimeout.count() <= 0) opts.totalTimeout = defaults.totalTimeout;
    // libcurl takes -1 as no limit on redirects, whereas 0 refuses the first one.
    opts.maxRedirects = std::max(0, opts.maxRedirects);

    if (!state.Open()) {
        request->Finish(WebResult::NetworkError, "Web requests are off: libcurl could not be opened");
        FailEarly(request, request->error_);
        return request;
    }
    const CurlLibrary& curl = *state.curl;
    std::string why;
    if (!CheckUrl(curl, request->url_, why)) {
        request->Finish(WebResult::NetworkError, why);
        FailEarly(request, why);
        return request;
    }

    auto transfer = std::make_unique<WebTransfer>();
    transfer->request = request;
    transfer->easy = curl.easy_init();
    if (!transfer->easy) {
        request->Finish(WebResult::NetworkError, "Could not create a transfer");
        FailEarly(request, request->error_);
        return request;
    }
    CURL* easy = transfer->easy;
    // libcurl copies string options such as this URL, but keeps only the address of the error
    // buffer and the callback data set below.
    curl.easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // CheckUrl sees only the first URL; this list holds for every address a redirect leads to.
    curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // easy_setopt is variadic and reads a long here, so an int passed without the cast could be
    // misread.
    curl.easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(opts.maxRedirects));
    // The first setting verifies the certificate chain, the second that the certificate names the
    // host being contacted. Each is needed for the other to mean anything.
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(opts.connectTimeout.count()));
    curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(opts.totalTimeout.count()));
    // Stops a transfer early when the server announces too large a body. OnBody enforces the same
    // cap on the bytes that actually arrive, announced or not.
    curl.easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(opts.maxBodyBytes));
    // Keeps libcurl from using signals for time-outs, which would affect the whole process.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
    // The transfer lives on the heap behind a unique_ptr, so this address and those passed below
    // stay valid when the pointer moves into the vector or the vector grows.
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    // Progress reports are off by default, and OnProgress would not be called without this.
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());

    // Adding the handle only registers it; the transfer advances in Pump. If adding fails, the
    // local transfer cleans up its handle on return.
    if (CURLMcode rc = curl.multi_add_handle(state.multi, easy); rc != CURLM_OK) {
        request->Finish(WebResult::NetworkError, curl.multi_strerror(rc));
        FailEarly(request, request->error_);
        return request;
    }
    state.transfers.push_back(std::move(transfer));
    return request;
}

void WebClient::Pump() {
    ClientState& state = State();
    // Early failures move to a local list, so one that a callback causes below lands in the
    // emptied member and waits for the next pump.
    std::vector<WebRequestHandle> finished = std::move(state.failedEarly);
    state.failedEarly.clear();

    if (!state.transfers.empty()) {
        const CurlLibrary& curl = *state.curl;
        int running = 0;
        // Does what the sockets allow at this moment and returns without waiting for more.
        curl.multi_perform(state.multi, &running);
        // Results are copied out before any handle is removed, because a message from
        // multi_info_read does not survive the removal of its handle.
        std::vector<std::pair<CURL*, CURLcode>> done;
        int queued = 0;
        while (CURLMsg* message = curl.multi_info_read(state.multi, &queued)) {
            if (message->msg == CURLMSG_DONE) done.emplace_back(message->easy_handle, message->data.result);
        }
        for (auto [easy, code] : done) {
            // A copy, as clang 14 cannot capture a structured binding.
            CURL* handle = easy;
            auto it = std::find_if(state.transfers.begin(), state.transfers.end(),
                                   [handle](const auto& transfer) { return transfer->easy == handle; });
            if (it == state.transfers.end()) continue;
            // Ownership moves to this local, which keeps the easy handle alive for Complete and
            // cleans it up at the end of the pass, after its removal from the multi handle.
            std::unique_ptr<WebTransfer> transfer = std::move(*it);
            state.transfers.erase(it);
            curl.multi_remove_handle(state.multi, easy);
            if (transfer->Complete(code)) {
                finished.push_back(transfer->request);
                continue;
            }
            WebRequest& r = *transfer->request;
            const ImageLimits limits{r.options_.maxImageWidth, r.options_.maxImageHeight, r.options_.fitImageSide};
            // Submit gets a copy of the body, so the request keeps the downloaded bytes. From here
            // the request counts under decoding, no longer under transfers.
            state.decoding.emplace_back(state.decoder.Submit(r.body_, limits), transfer->request);
        }
    }

    // A job submitted above may already be finished here, but usually its result is picked up by a
    // later pump.
    for (ImageDecodeWorker::Result& decoded : state.decoder.TakeFinished()) {
        auto it = std::find_if(state.decoding.begin(), state.decoding.end(),
                               [&decoded](const auto& entry) { return entry.first == decoded.job; });
        if (it == state.decoding.end()) continue;
        WebRequestHandle request = std::move(it->second);
        state.decoding.erase(it);
        request->image_ = std::move(decoded.image);
        if (request->image_)
            request->Finish(WebResult::Done, "");
        else
            request->Finish(WebResult::DataError, decoded.error);
        WebTransfer::LogIfFailed(*request);
        finished.push_back(std::move(request));
    }

    // Callbacks last: they may start or abort requests freely, and one that throws leaves the others.
    for (const WebRequestHandle& request : finished) {
        const std::string what =
            "the completion callback of the web request to '" + Printable(request->Url()) + "'";
        Guard(nullptr, what.c_str(), [&] { request->RunCallback(); });
    }
}

size_t WebClient::InFlight() {
    // Requests that failed early and await their callback are not counted.
    return State().transfers.size() + State().decoding.size();
}

void WebClient::AbortAll() {
    // Handles are gathered first, so aborting never walks a list that Cancel may be erasing from.
    std::vector<WebRequestHandle> live;
    for (const auto& transfer : State().transfers) live.push_back(transfer->request);
    for (const auto& entry : State().decoding) live.push_back(entry.second);
    for (const WebRequestHandle& request : live) request->Abort();
}

void WebClient::Cancel(WebRequest& request) {
    ClientState& state = State();
    // The request is in one list at most, so a match here ends the search. One found in neither
    // list has nothing left to stop, and the call does nothing.
    auto decoding = std::find_if(state.decoding.begin(), state.decoding.end(),
                                 [&request](const auto& entry) { return entry.second.get() == &request; });
    if (decoding != state.decoding.end()) {
        state.decoder.Cancel(decoding->first);
        state.decoding.erase(decoding);
        return;
    }
    auto it = std::find_if(state.transfers.begin(), state.transfers.end(),
                           [&request](const auto& transfer) { return transfer->request.get() == &request; });
    if (it == state.transfers.end()) return;
    // Removal comes before the erase, which destroys the transfer and cleans up its easy handle.
    state.curl->multi_remove_handle(state.multi, (*it)->easy);
    state.transfers.erase(it);
}

}  // namespace engine
