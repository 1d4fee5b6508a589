/*
 * Serves scripted replies over loopback HTTP so that tests can hold, slow, cut or corrupt a
 * response. One thread accepts connections and starts a worker for each one within the limit; the
 * worker reads the request, copies the matching reply, waits on named gates and sends. Routes,
 * open gates, counters and the stop flag are shared under one mutex, with a condition variable to
 * wake gate waits. Destruction raises the flag, wakes the waiters and joins the threads.
 */
#include "support/test_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>
#include <stdexcept>

namespace testing_net {
namespace {

constexpr int kMaxConnections = 200;
constexpr size_t kMaxRequestBytes = 16 * 1024;

// The bytes that reached the socket.
size_t SendAll(int socket, std::string_view data) {
    size_t total = 0;
    while (!data.empty()) {
        // A send may take only part of the data, so the loop drops what went out and repeats.
        // MSG_NOSIGNAL makes a closed peer an error return instead of a SIGPIPE that would end the
        // test process.
        const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent <= 0) break;
        data.remove_prefix(static_cast<size_t>(sent));
        total += static_cast<size_t>(sent);
    }
    return total;
}

// The request target of "GET /path HTTP/1.1", or empty if the head never arrived.
std::string ReadRequestPath(int socket) {
    std::string head;
    char buffer[1024];
    // The head may arrive in several pieces, so reading goes on to the blank line or the size
    // limit.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestBytes) {
        const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
        if (got <= 0) return {};
        head.append(buffer, static_cast<size_t>(got));
    }
    const size_t start = head.find(' ');
    // A missing first space carries npos into the end, so one test covers both failures. For "GET
    // /a HTTP/1.1" the spaces are at 3 and 6, giving the two characters "/a".
    const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    if (end == std::string::npos) return {};
    return head.substr(start + 1, end - start - 1);
}

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

}  // namespace

TestHttpServer::TestHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener_ < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        // A throwing constructor gets no destructor call, so the socket has to be closed before
        // this.
        throw std::runtime_error("bind/listen failed");
    }
    port_ = ntohs(address.sin_port);
    // Started last, once the listener and port are set.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    gateChanged_.notify_all();
    // The acceptor goes first because it appends to the worker list; afterwards the list can be
    // walked without the lock. Holding the lock while joining would deadlock with threads that
    // need it.
    acceptor_.join();
    for (std::thread& worker : workers_) worker.join();
    ::close(listener_);
}

void TestHttpServer::Route(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(reply);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::OpenGate(const std::string& gate) {
    {
        std::lock_guard lock(mutex_);
        // Gates are never closed again, so one opened before a request reaches it lets that
        // request straight through.
        openGates_.push_back(gate);
    }
    gateChanged_.notify_all();
}

int TestHttpServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = requests_.find(path);
    return it == requests_.end() ? 0 : it->second;
}

size_t TestHttpServer::BytesSent(const std::string& path) const {
    std::lock_guard lock(mutex_);
    auto it = bytesSent_.find(path);
    return it == bytesSent_.end() ? 0 : it->second;
}

bool TestHttpServer::Stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

void TestHttpServer::CountSent(const std::string& path, size_t bytes) {
    std::lock_guard lock(mutex_);
    bytesSent_[path] += bytes;
}

int TestHttpServer::Connections() const {
    std::lock_guard lock(mutex_);
    return connections_;
}

void TestHttpServer::AcceptLoop() {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        pollfd watch{listener_, POLLIN, 0};
        // The 20 ms timeout brings the loop back to the stop flag even when no client connects.
        if (::poll(&watch, 1, 20) <= 0) continue;
        const int socket = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (socket < 0) continue;
        std::lock_guard lock(mutex_);
        // Connections past the limit still count, but are closed without a worker: with a limit of
        // 200, the 201st gets no reply.
        if (++connections_ > kMaxConnections) {
            ::close(socket);
            continue;
        }
        workers_.emplace_back([this, socket] { Serve(socket); });
    }
}

bool TestHttpServer::WaitGate(const std::string& gate, std::chrono::seconds limit) {
    std::unique_lock lock(mutex_);
    // Stopping also ends the wait with true; false means the limit ran out. The callers ignore the
    // result and carry on sending either way.
    return gateChanged_.wait_for(lock, limit, [&] {
        return stopping_ || std::find(openGates_.begin(), openGates_.end(), gate) != openGates_.end();
    });
}

void TestHttpServer::Serve(int socket) {
    // Limits a single blocking receive or send to two seconds, so a silent client cannot hold up
    // the join for good.
    timeval timeout{2, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);

    const std::string path = ReadRequestPath(socket);
    Reply reply;
    {
        std::lock_guard lock(mutex_);
        // A request whose head never arrived is counted under the empty path.
        ++requests_[path];
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            // Copied so that the lock is free during gate waits and sends.
            reply = it->second;
        } else {
            reply.status = 404;
            reply.body = "no route";
        }
    }
    if (!reply.holdUntil.empty()) WaitGate(reply.holdUntil, reply.gateWait);

    if (reply.garbage) {
        static constexpr char kGarbage[] = "\x01\x02\xff garbage \x00\x7f\r\n\r\nmore";
        // The explicit size keeps the embedded zero byte and leaves out only the terminator.
        SendAll(socket, std::string_view(kGarbage, sizeof kGarbage - 1));
        ::close(socket);
        return;
    }

    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    head += "Connection: close\r\n";
    // Announces the full length even when the body will be cut: 10 bytes with a cut after 4
    // promise 10 and deliver 4, which the client sees as a broken transfer.
    if (!reply.unsized) head += "Content-Length: " + std::to_string(reply.body.size() * reply.repeat) + "\r\n";
    for (const auto& [name, value] : reply.headers) head += name + ": " + value + "\r\n";
    head += "\r\n";
    SendAll(socket, head);
    SendBody(socket, reply, path);
    ::shutdown(socket, SHUT_WR);
    ::close(socket);
}

bool TestHttpServer::SendBody(int socket, const Reply& reply, const std::string& path) {
    std::string_view body = reply.body;
    auto send = [&](std::string_view part) {
        const size_t sent = SendAll(socket, part);
        CountSent(path, sent);
        return sent == part.size();
    };
    // A cut takes precedence over a pause. Either takes effect only when its offset lies inside
    // the body.
    if (reply.cutAfter < body.size()) return send(body.substr(0, reply.cutAfter));
    if (reply.pauseAfter < body.size()) {
        const bool drip = reply.dripEvery.count() > 0;
        // Without dripping, the step equals the whole part before the pause, so the loop runs
        // once; with dripping it sends single bytes. A pause at 0 skips the loop and goes straight
        // to the gate.
        for (size_t i = 0; i < reply.pauseAfter; i += drip ? 1 : reply.pauseAfter) {
            if (!send(body.substr(i, drip ? 1 : reply.pauseAfter)) || Stopping()) return false;
            if (drip) std::this_thread::sleep_for(reply.dripEvery);
        }
        WaitGate(reply.pauseGate, reply.gateWait);
        return send(body.substr(reply.pauseAfter));
    }
    // Repeats one stored body, so a large download needs no equally large string.
    for (size_t i = 0; i < reply.repeat; ++i)
        if (!send(body)) return false;
    return true;
}

}  // namespace testing_net
