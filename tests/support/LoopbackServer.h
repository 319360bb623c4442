#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free port of this machine. It gives its replies in order, one to each request, and then
/// keeps silent.
class LoopbackServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        /// Further header lines, each ending in "\r\n".
        std::string headers;
    };

    struct Request {
        /// The request line and the headers.
        std::string head;
        std::string body;
    };

    explicit LoopbackServer(std::vector<Reply> replies);
    ~LoopbackServer();

    /// Without a slash at the end.
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<Request> requests() const;

private:
    void serve();
    bool awaitInput(int socket) const;
    Request receive(int socket) const;

    std::vector<Reply> replies_;
    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
