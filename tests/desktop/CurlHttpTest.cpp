/*
 * Drives CurlHttp over real sockets on this machine. A LoopbackServer either answers with prepared
 * replies or stays silent, and `exchange` turns the callback interface into a blocking call, so a
 * test can check one response at a time and then ask the server what it received.
 */
#include "desktop/CurlHttp.h"

#include <gmock/gmock.h>

#include <future>

#include "support/LoopbackServer.h"
#include "support/Patience.h"
#include "support/TempFolder.h"

using desktop::CurlHttp;
using testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

// The callback shares ownership of the promise, because a promise cannot be copied. `get` blocks
// until the callback has run, so a request that is never answered hangs the test.
engine::HttpResponse exchange(CurlHttp& http, engine::HttpRequest request) {
    const auto promise = std::make_shared<std::promise<engine::HttpResponse>>();
    auto future = promise->get_future();
    http.post(std::move(request),
              [promise](engine::HttpResponse response) { promise->set_value(std::move(response)); });
    return future.get();
}

TEST(Http, PostsTheBodyAsItIsAndSendsCookiesBack) {
    const LoopbackServer server({{.body = "41", .headers = "Set-Cookie: visit=1\r\n"}, {.status = 204}});
    CurlHttp http(1min);
    const auto first = exchange(http, {.url = server.url() + "/version"});
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.body, "41");
    // The length is spelled out because the body holds a zero byte, at which the constructor
    // without a length would stop: 7 + 3 + 3 + 1 + 1 = 15 bytes.
    const std::string body("<d_syd>夢&a=\0b", 15);
    EXPECT_TRUE(exchange(http, {.url = server.url() + "/save", .body = body}).succeeded);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_THAT(requests[0].head, HasSubstr("POST /version "));
    EXPECT_THAT(requests[1].head, HasSubstr("Cookie: visit=1"));
    EXPECT_EQ(requests[1].body, body);
}

TEST(Http, ErrorsRedirectionsAndOversizedRepliesAreFailures) {
    const std::vector<LoopbackServer::Reply> replies{{404, "not here"},
                                                     {500, "99"},
                                                     {302, "", "Location: /elsewhere\r\n"},
                                                     {200, std::string(CurlHttp::largestReply + 1, 'x')}};
    const LoopbackServer server(replies);
    CurlHttp http(1min);
    for (const auto& reply : replies) EXPECT_FALSE(exchange(http, {server.url()}).succeeded) << reply.status;
    // One request per reply shows that the redirection was not followed, which would have cost a
    // fifth.
    EXPECT_EQ(server.requests().size(), replies.size());
}

TEST(Http, SilenceARefusalAndOtherProtocolsAreFailures) {
    const LoopbackServer silent({});
    // The temporary server is gone at the end of this statement, so its address now refuses
    // connections.
    const std::string closed = LoopbackServer({}).url();
    const TempFolder folder;
    folder.write("secret", "1");
    CurlHttp http(100ms);
    for (const std::string& url : {silent.url(), closed, "file://" + folder / "secret"}) {
        const auto response = exchange(http, {url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "");
    }
}

TEST(Http, QuittingAbandonsARequest) {
    const LoopbackServer silent({});
    CurlHttp http(1h);
    http.post({silent.url()}, [](const engine::HttpResponse&) { ADD_FAILURE() << "The request was waited for"; });
    // Leaving before the request has arrived would not test a quit in the middle of one. `http` is
    // destroyed before `silent`, with its hour still running.
    EXPECT_TRUE(eventually([&] { return !silent.requests().empty(); }));
}

}  // namespace
