#pragma once
// Starts web requests and drives them. All calls belong on the main thread; the frame loop calls
// Pump once a frame, and completions (with their callbacks) happen only there. Image bodies are
// decoded off the main thread: such a request completes at a pump after its decode has finished.
// What a callback throws is logged with the request's URL and the other completions of the pump go on.

#include <string>

#include "engine/net/web_request.h"

namespace engine {

class WebClient {
public:
    // GET whose body is read as text or bytes.
    static WebRequestHandle Get(std::string url, WebRequest::Callback onComplete = {},
                                const WebRequestOptions& options = {});
    // GET whose body is also decoded to RGBA; an undecodable body is a data error.
    static WebRequestHandle GetImage(std::string url, WebRequest::Callback onComplete = {},
                                     const WebRequestOptions& options = {});

    // Advances every transfer without blocking and completes the finished ones.
    static void Pump();
    // Requests not yet complete: on the network or decoding.
    static size_t InFlight();
    // Ends every request still in flight (their callbacks do not run).
    static void AbortAll();

private:
    friend class WebRequest;
    static WebRequestHandle Start(std::string url, bool decodeImage, WebRequest::Callback onComplete,
                                  const WebRequestOptions& options);
    static void Cancel(WebRequest& request);
};

}  // namespace engine
