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

    // How long a held reply waits for its gate before it is sent anyway.
    static constexpr std::chrono::seconds kGateWait{5};

private:
    void AcceptLoop();
    void Serve(int socket);
    bool WaitGate(const std::string& gate);

    int listener_ = -1;
    int port_ = 0;
    bool stopping_ = false;
    mutable std::mutex mutex_;
    std::condition_variable gateChanged_;
    std::map<std::string, Reply> routes_;
    std::map<std::string, int> requests_;
    std::vector<std::string> openGates_;
    int connections_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace testing_net
