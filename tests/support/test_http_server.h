#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one request per connection, scripted replies that
// can wait, stop halfway, cut the connection or send garbage. Every wait is bounded, and the
// destructor releases and joins everything.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_net {

// How long a held reply waits for its gate before it is sent anyway, unless it says otherwise.
inline constexpr std::chrono::seconds kGateWait{5};

struct Reply {
    int status = 200;
    std::string body{};
    std::vector<std::pair<std::string, std::string>> headers{};
    // No Content-Length: the body ends when the connection closes.
    bool unsized = false;
    // Replies only once this gate is opened (or the bounded wait runs out).
    std::string holdUntil{};
    // Sends this many body bytes, then waits for pauseGate before sending the rest.
    size_t pauseAfter = std::string::npos;
    std::string pauseGate{};
    // Closes the connection after this many body bytes, though the full length was announced.
    size_t cutAfter = std::string::npos;
    // Answers with bytes that are not HTTP at all.
    bool garbage = false;
    // The body is sent this many times over (and announced so), to serve a huge body from a small one;
    // with a pause, once.
    size_t repeat = 1;
    // Sends the body before pauseAfter one byte at a time, this far apart.
    std::chrono::milliseconds dripEvery{0};
    // How long holdUntil and pauseGate wait for their gate.
    std::chrono::seconds gateWait = kGateWait;
};

class TestHttpServer {
public:
    TestHttpServer();
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    void Route(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    int Port() const { return port_; }

    void OpenGate(const std::string& gate);
    int Requests(const std::string& path) const;
    int Connections() const;
    // Body bytes the client took from the replies to `path`, all requests together.
    size_t BytesSent(const std::string& path) const;

private:
    void AcceptLoop();
    void Serve(int socket);
    bool WaitGate(const std::string& gate, std::chrono::seconds limit);
    // Sends the body as the reply says; false once the client has gone.
    bool SendBody(int socket, const Reply& reply, const std::string& path);
    void CountSent(const std::string& path, size_t bytes);
    bool Stopping() const;

    int listener_ = -1;
    int port_ = 0;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::condition_variable gateChanged_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> requests_;
    std::map<std::string, size_t> bytesSent_;
    std::vector<std::string> openGates_;
    int connections_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace testing_net
