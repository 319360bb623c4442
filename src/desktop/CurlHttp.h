#pragma once

#include <chrono>
#include <memory>

#include "engine/Services.h"

namespace desktop {

/// POST requests over http and https, on a thread that starts with the first one. Only a 2xx reply is a success;
/// redirections are not followed. Cookies last for the run. Destruction abandons what is under way.
class CurlHttp : public engine::Http {
public:
    static constexpr std::size_t largestReply = 4 << 20;

    explicit CurlHttp(std::chrono::milliseconds timeout = std::chrono::seconds(5));
    ~CurlHttp() override;

    void post(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) override;

private:
    class Worker;

    std::chrono::milliseconds timeout_;
    std::unique_ptr<Worker> worker_;
};

}  // namespace desktop
