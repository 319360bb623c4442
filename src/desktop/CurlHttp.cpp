/*
 * Sends POST requests from one worker thread that drives its transfers through a single curl multi
 * handle. A post queues a transfer under the mutex and wakes the worker, which starts it, moves it
 * to running_ and polls until curl reports it done. The callback then runs on the worker thread,
 * with the reply on success and empty text otherwise. Transfers still queued or running when the
 * worker stops are dropped without a callback.
 */
#include "desktop/CurlHttp.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

namespace desktop {
namespace {

struct Transfer {
    engine::HttpRequest request;
    std::function<void(engine::HttpResponse)> done;
    std::string reply;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
};

// Returning less than count makes curl end the transfer with a write error, so a reply over 4 MiB
// fails as a whole rather than arriving cut.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& reply = *static_cast<std::string*>(target);
    if (reply.size() + count > CurlHttp::largestReply) return 0;
    reply.append(bytes, count);
    return count;
}

bool succeeded(const CURLMsg& outcome) {
    long status = 0;
    curl_easy_getinfo(outcome.easy_handle, CURLINFO_RESPONSE_CODE, &status);
    // Curl reports CURLE_OK for a 404 too, so the status is tested as well: 204 / 100 is 2, 301 /
    // 100 is 3.
    return outcome.data.result == CURLE_OK && status / 100 == 2;
}

}  // namespace

class CurlHttp::Worker {
public:
    explicit Worker(std::chrono::milliseconds timeout) : timeout_(timeout) {
        curl_share_setopt(cookies_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
    }

    void add(Transfer transfer) {
        const std::scoped_lock lock(mutex_);
        arrived_.push_back(std::move(transfer));
        // A wake-up sent while the worker is not polling is kept and ends its next poll at once,
        // so a transfer added just after startArrived does not wait out the sleep.
        curl_multi_wakeup(multi_.get());
    }

private:
    void run(const std::stop_token& stop) {
        constexpr int longestSleepMilliseconds = 60'000;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            startArrived();
            int count = 0;
            curl_multi_perform(multi_.get(), &count);
            while (const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &count)) finish(*outcome);
            curl_multi_poll(multi_.get(), nullptr, 0, longestSleepMilliseconds, nullptr);
        }
        for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_.get(), transfer.handle.get());
    }

    void startArrived() {
        const std::scoped_lock lock(mutex_);
        for (Transfer& transfer : arrived_) start(transfer);
        // Splicing relinks the list nodes without moving the Transfers, so the pointers to body
        // and reply that curl got in start stay valid.
        running_.splice(running_.end(), arrived_);
    }

    void start(Transfer& transfer) {
        transfer.handle.reset(curl_easy_init());
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, transfer.request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pellucor");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, transfer.request.body.data());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer.request.body.size()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.reply);
        curl_easy_setopt(handle, CURLOPT_SHARE, cookies_.get());
        curl_easy_setopt(handle, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise neither the time-out nor quitting could cut a slow name look-up short.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi_.get(), handle);
    }

    void finish(const CURLMsg& outcome) {
        const auto transfer = std::ranges::find(running_, outcome.easy_handle, [](auto& t) { return t.handle.get(); });
        // Read before the handle is removed, since curl_multi_remove_handle invalidates the
        // message.
        const bool success = succeeded(outcome);
        curl_multi_remove_handle(multi_.get(), transfer->handle.get());
        transfer->done({success, success ? std::move(transfer->reply) : std::string()});
        running_.erase(transfer);
    }

    std::chrono::milliseconds timeout_;
    std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> cookies_{curl_share_init(), curl_share_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::list<Transfer> running_;
    std::mutex mutex_;
    std::list<Transfer> arrived_;  ///< Guarded by the mutex.
    // Declared last so that it is destroyed first: that stops and joins the thread before the
    // lists, multi_ and cookies_ that it uses go.
    std::jthread thread_;
};

CurlHttp::CurlHttp(std::chrono::milliseconds timeout) : timeout_(timeout) {}

// Defined here, where Worker is complete, as unique_ptr needs in order to delete it.
CurlHttp::~CurlHttp() = default;

void CurlHttp::post(engine::HttpRequest request, std::function<void(engine::HttpResponse)> done) {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (!worker_) worker_ = std::make_unique<Worker>(timeout_);
    worker_->add({std::move(request), std::move(done)});
}

}  // namespace desktop
