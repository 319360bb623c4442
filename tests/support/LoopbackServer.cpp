/*
 * Answers HTTP from one background thread, one connection after the other. The constructor is
 * already listening when it starts the thread, so a client may connect as soon as the object
 * exists. The thread waits in short polls, which lets the destructor raise stopping_, join and
 * only then close the listener. Recorded requests pass between the threads under the mutex.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace {

// send may take only part of the bytes, so the rest is offered again. MSG_NOSIGNAL turns a client
// that has hung up into an error, where SIGPIPE would end the test program.
void sendAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(sent);
    }
}

// Without the header the body counts as empty. stoul skips the blank after the colon and stops at
// the line's end.
std::size_t contentLength(const std::string& head) {
    constexpr std::string_view name = "Content-Length:";
    const std::size_t at = head.find(name);
    return at == std::string::npos ? 0 : std::stoul(head.substr(at + name.size()));
}

}  // namespace

LoopbackServer::LoopbackServer(std::vector<Reply> replies)
    : replies_(std::move(replies)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port is left at 0, so the system picks a free one; getsockname then writes it into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        // Kept before close can overwrite errno. The listener is closed by hand because a throwing
        // constructor gets no destructor call.
        const int error = errno;
        close(listener_);
        throw std::system_error(error, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    std::vector<int> unanswered;
    for (std::size_t served = 0; awaitInput(listener_); ++served) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        Request request = receive(client);
        {
            const std::scoped_lock lock(mutex_);
            requests_.push_back(std::move(request));
        }
        if (served >= replies_.size()) {
            // Kept open until the server stops, so the client sees silence and not a closed
            // connection. With two replies this begins at the third request.
            unanswered.push_back(client);
            continue;
        }
        const auto& [status, body, headers] = replies_[served];
        sendAll(client, fmt::format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                                    body.size(), headers, body));
        close(client);
    }
    for (const int client : unanswered) close(client);
}

bool LoopbackServer::awaitInput(int socket) const {
    constexpr int patienceMilliseconds = 10;
    pollfd watched{socket, POLLIN};
    while (!stopping_) {
        // A hang-up also counts as input; the read that follows then returns 0.
        if (poll(&watched, 1, patienceMilliseconds) > 0) return true;
    }
    return false;
}

LoopbackServer::Request LoopbackServer::receive(int socket) const {
    constexpr std::string_view endOfHead = "\r\n\r\n";
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (awaitInput(socket)) {
        const ssize_t count = read(socket, buffer.data(), buffer.size());
        if (count <= 0) break;
        bytes.append(buffer.data(), count);
        // Searched in all the bytes so far, since the blank line may be split between two reads.
        const std::size_t split = bytes.find(endOfHead);
        if (split == std::string::npos) continue;
        Request request{bytes.substr(0, split), bytes.substr(split + endOfHead.size())};
        if (request.body.size() >= contentLength(request.head)) return request;
    }
    // The client hung up or the server is stopping before the request was whole: what came is kept
    // as the head, with no body.
    return {bytes};
}
