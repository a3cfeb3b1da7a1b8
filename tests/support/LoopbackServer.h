#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::test {

// A tiny HTTP/1.1 server on 127.0.0.1 with a port of its own, for the tests of real requests.
// Each connection gets one reply from the handler and is closed.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        double delaySeconds = 0.0;
        bool sendContentLength = true;
    };
    using Handler = std::function<Reply(const std::string& target)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool IsListening() const { return listener_ >= 0; }
    std::string Url(const std::string& pathAndQuery) const;
    // The request targets seen so far, in order.
    std::vector<std::string> Targets() const;

private:
    void AcceptLoop();
    void Serve(int connection);
    bool SleepUnlessStopped(double seconds) const;

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptor_;
    mutable std::mutex mutex_;
    std::vector<std::thread> connections_;
    std::vector<std::string> targets_;
};

}  // namespace platform::test
