/*
 * Serves canned HTTP replies on the loopback address. One thread accepts connections and gives
 * each its own thread, which reads the request head, records the target, asks the handler for a
 * reply, waits out its delay and sends it. The stop flag ends the accept loop and the delays; the
 * mutex guards the recorded targets.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace platform::test {
namespace {
// Returns what has arrived at the blank line, at the size limit, or when the client closes or
// stays silent for two seconds, so the head may be incomplete.
std::string ReadRequestHead(int connection) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        pollfd ready{connection, POLLIN, 0};
        if (poll(&ready, 1, 2000) <= 0)
            break;
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            break;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    return head;
}

// "GET /a?b=1 HTTP/1.1" gives "/a?b=1"; a head with fewer than two spaces gives an empty target.
std::string TargetOf(const std::string& head) {
    const std::size_t start = head.find(' ');
    const std::size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

void SendAll(int connection, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // One send may take only part of the bytes. MSG_NOSIGNAL turns a client's early close into
        // an error instead of a SIGPIPE that would end the process.
        const ssize_t wrote = send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += static_cast<std::size_t>(wrote);
    }
}
}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener_ >= 0)
            close(listener_);
        listener_ = -1;
        return;
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag lets the threads finish, and joining the acceptor first means
    // nothing can append to connections_ during the loop below. The listener is closed last
    // because the acceptor polls it.
    stop_ = true;
    if (acceptor_.joinable())
        acceptor_.join();
    for (std::thread& connection : connections_)
        connection.join();
    if (listener_ >= 0)
        close(listener_);
}

std::string LoopbackServer::Url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<std::string> LoopbackServer::Targets() const {
    const std::lock_guard lock(mutex_);
    return targets_;
}

void LoopbackServer::AcceptLoop() {
    while (!stop_) {
        pollfd ready{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop goes unnoticed when no client connects.
        if (poll(&ready, 1, 20) <= 0)
            continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0)
            continue;
        const std::lock_guard lock(mutex_);
        connections_.emplace_back([this, connection] {
            Serve(connection);
            close(connection);
        });
    }
}

bool LoopbackServer::SleepUnlessStopped(double seconds) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (stop_)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

void LoopbackServer::Serve(int connection) {
    const std::string target = TargetOf(ReadRequestHead(connection));
    {
        const std::lock_guard lock(mutex_);
        targets_.push_back(target);
    }
    // Called without the lock, so a slow handler does not block Targets(), but handlers of several
    // connections may run at once.
    const Reply reply = handler_(target);
    if (!SleepUnlessStopped(reply.delaySeconds))
        return;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " Status\r\nConnection: close\r\n";
    // Without the length, the client can tell the end of the body only by the connection closing.
    if (reply.sendContentLength)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    for (const auto& [name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    SendAll(connection, head + "\r\n" + reply.body);
}

}  // namespace platform::test
