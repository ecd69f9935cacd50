/*
 * Runs CurlHttpClient against a server that the fixture starts on this machine. Send does not call
 * back itself; the callback runs from a later Poll, so the tests keep polling until their answer
 * is there. A response means that the server answered, whatever the status, while timeouts, closed
 * connections, oversize replies and refused addresses come back with responded false. The TLS test
 * ends with plain libcurl, to show that the client's refusal is a matter of trust.
 */
#include "platform/net/curl_http_client.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "../../support/game_server_fixture.h"
#include "platform/net/http_address.h"

namespace tw {
namespace {

using Server = test::GameServerFixture;

// Polls until the condition holds or ten seconds have passed.
bool PollUntil(HttpClient& client, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < end) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

HttpRequest Get(const std::string& url, double timeout = 30) {
    HttpRequest r;
    r.url = url;
    r.timeoutSeconds = timeout;
    return r;
}

struct CurlHttpClientTest : ::testing::Test {
    Server server{"test-salt-1234"};
    CurlHttpClient client;

    // Sends one request and blocks until its callback has filled got. If the time runs out first,
    // the expectation fails and an empty optional is returned, which is why callers assert on it
    // before reading.
    std::optional<HttpResponse> Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.Send(std::move(request), [&](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(PollUntil(client, [&] { return got.has_value(); }));
        return got;
    }
};

TEST_F(CurlHttpClientTest, PostsTheFormAndHeadersInOrderAndReadsTheReply) {
    server.Answer("tarn_getrank.php", {Server::Mode::Body, "{\"player_rank\":3}"});
    HttpRequest r;
    r.method = "POST";
    r.url = server.url() + "tarn_getrank.php";
    // The first value holds characters with a meaning in form encoding: a bare & would start a new
    // field and a bare + would be read as a space. The name contains a two-byte UTF-8 letter. Each
    // must arrive exactly as given.
    r.form = {{"fb_id", "x1 2&3=4+5x"}, {"name", "J\xc3\xbcrgen"}, {"empty", ""}, {"hash", "h"}};
    r.headers = {{"fetch_rank", "fetch_rank"}, {"second", "2"}};
    auto got = Fetch(r);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->responded);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "{\"player_rank\":3}");
    ASSERT_EQ(server.received().size(), 1u);
    const Server::Received in = server.received()[0];
    EXPECT_EQ(in.method, "POST");
    ASSERT_EQ(in.form.size(), r.form.size());
    for (size_t i = 0; i < r.form.size(); ++i) {
        EXPECT_EQ(in.form[i].name, r.form[i].name);
        EXPECT_EQ(in.form[i].value, r.form[i].value);
    }
    auto at = [&](const std::string& name) {
        for (size_t i = 0; i < in.headers.size(); ++i) {
            if (in.headers[i].name == name) return static_cast<int>(i);
        }
        return -1;
    };
    // Checked before the comparison below, since at() gives -1 for a missing header and -1 would
    // be less than any index.
    ASSERT_GE(at("fetch_rank"), 0);
    EXPECT_LT(at("fetch_rank"), at("second"));
}

TEST_F(CurlHttpClientTest, WhatCountsAsAResponseAndWhatFails) {
    struct Case {
        const char* name;
        Server::Reply reply;
        double timeout;
        bool responded;
        int status;
        // Searched for inside the error text, and only when no response is expected. Leaving off
        // the first letter lets "imeout" match both Timeout and timeout.
        const char* errorPart;
    };
    const Case cases[] = {
        {"a 500 page is a response", {Server::Mode::Html500}, 30, true, 500, ""},
        {"a redirect is not followed",
         {Server::Mode::Body, "moved", 302, 0, {"Location: /tarn_gettime.php"}},
         30,
         true,
         302,
         ""},
        {"a stalled server times out", {Server::Mode::Stall}, 1, false, 0, "imeout"},
        {"a closed connection", {Server::Mode::Close}, 30, false, 0, ""},
        {"a body over 1 MiB", {Server::Mode::Oversize}, 30, false, 0, "larger than 1 MiB"},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        const size_t before = server.received().size();
        server.AnswerOnce("tarn_getrank.php", tc.reply);
        auto got = Fetch(Get(server.url() + "tarn_getrank.php", tc.timeout));
        ASSERT_TRUE(got);
        EXPECT_EQ(got->responded, tc.responded);
        EXPECT_EQ(got->status, tc.status);
        if (!tc.responded) {
            EXPECT_NE(got->error.find(tc.errorPart), std::string::npos) << got->error;
            EXPECT_TRUE(got->body.empty());
        }
        EXPECT_EQ(server.received().size(), before + 1);  // one request, nothing followed
    }
}

// The cap is the request's own: one that allows more takes the reply the default refuses,
// and one that allows less refuses a reply the default takes.
TEST_F(CurlHttpClientTest, EachRequestHasItsOwnReplyCap) {
    server.Answer("tarn_getfriends.php", {Server::Mode::Oversize});  // 2 MiB
    HttpRequest more = Get(server.url() + "tarn_getfriends.php");
    more.maxReplyBytes = size_t{4} << 20;
    auto got = Fetch(more);
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->responded) << got->error;
    // 2 MiB is over the default cap of 1 MiB but under the 4 MiB set here, so the body arrives
    // whole.
    EXPECT_EQ(got->body.size(), size_t{2} << 20);

    server.Answer("tarn_getrank.php", {Server::Mode::Body, std::string(5000, 'a')});
    HttpRequest less = Get(server.url() + "tarn_getrank.php");
    // The body of 5000 bytes would pass under the default; a cap of 4096 makes it 904 bytes too
    // long.
    less.maxReplyBytes = 4096;
    got = Fetch(less);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->responded);
    EXPECT_NE(got->error.find("larger than 4096 bytes"), std::string::npos) << got->error;
}

TEST_F(CurlHttpClientTest, RefusedAddressesCompleteAtTheNextPollWithoutContact) {
    // The first is plain http to a host that is not loopback; the others use schemes the client
    // does not allow or are no address at all.
    const char* refused[] = {"http://192.0.2.7/tarn_gettime.php", "ftp://127.0.0.1/x",
                             "file:///etc/passwd", "no address", "gopher://127.0.0.1/"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(HttpAddressRefusal(url).empty());
        bool called = false;
        HttpResponse got;
        client.Send(Get(url), [&](const HttpResponse& r) {
            called = true;
            got = r;
        });
        EXPECT_FALSE(called);  // never inside Send
        client.Poll();
        ASSERT_TRUE(called);
        EXPECT_FALSE(got.responded);
        EXPECT_EQ(got.error.rfind("address refused", 0), 0u) << got.error;
    }
    // A header that would be two lines is refused the same way.
    HttpRequest split = Get(server.url() + "tarn_gettime.php");
    // The CR LF inside the value would end the header line and make the rest a header of its own.
    split.headers = {{"server_info", "x\r\nInjected: 1"}};
    std::optional<HttpResponse> got;
    client.Send(split, [&](const HttpResponse& r) { got = r; });
    client.Poll();
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->responded);
    // The split request was aimed at the running server, so a count of zero proves that it was
    // stopped before anything was sent.
    EXPECT_EQ(server.received().size(), 0u);
    for (const char* ok : {"https://game.example/", "http://127.0.0.1:8/", "http://localhost/",
                           "http://[::1]:80/"}) {
        EXPECT_EQ(HttpAddressRefusal(ok), "") << ok;
    }
}

TEST_F(CurlHttpClientTest, RequestsInFlightTogetherEachCompleteWithTheirOwnReply) {
    server.Answer("tarn_getrank.php", {Server::Mode::Body, "rank", 200, 300});
    server.Answer("tarn_getfriends.php", {Server::Mode::Body, "friends", 200, 0});
    server.Answer("tarn_gettime.php", {Server::Mode::Body, "time", 200, 150});
    std::vector<std::string> order;
    for (const char* file : {"tarn_getrank.php", "tarn_getfriends.php", "tarn_gettime.php"}) {
        client.Send(Get(server.url() + file),
                    [&order](const HttpResponse& r) { order.push_back(r.body); });
    }
    EXPECT_EQ(client.InFlight(), 3u);
    ASSERT_TRUE(PollUntil(client, [&] { return order.size() == 3; }));
    // The replies are delayed by 300, 0 and 150, so they finish as friends, time, rank and not in
    // the order sent. A client that handled one request after another would give rank first.
    EXPECT_EQ(order, (std::vector<std::string>{"friends", "time", "rank"}));
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(CurlHttpClientTest, TransfersStillRunningAtTheEndAreDroppedUnanswered) {
    server.Answer("tarn_getrank.php", {Server::Mode::Stall});
    bool called = false;
    {
        CurlHttpClient shortLived;
        shortLived.Send(Get(server.url() + "tarn_getrank.php"),
                        [&](const HttpResponse&) { called = true; });
        // Some 40 ms of polling gets the transfer under way, so the client is destroyed with it
        // still open. Destruction must not run the callback either.
        for (int i = 0; i < 20; ++i) {
            shortLived.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    EXPECT_FALSE(called);
}

TEST(CurlHttpClientTls, ASelfSignedCertificateIsRefused) {
    Server server("test-salt-1234", true);
    server.Answer("tarn_gettime.php", {Server::Mode::Body, "{\"dateTime\":\"now\"}"});
    CurlHttpClient client;
    std::optional<HttpResponse> got;
    client.Send(Get(server.url() + "tarn_gettime.php"), [&](const HttpResponse& r) { got = r; });
    ASSERT_TRUE(PollUntil(client, [&] { return got.has_value(); }));
    EXPECT_FALSE(got->responded);
    EXPECT_NE(got->error.find("certificate"), std::string::npos) << got->error;
    // The handshake fails before any HTTP is sent, so the server counts no request.
    EXPECT_EQ(server.CountOf("tarn_gettime.php"), 0u);

    // The same server with its certificate trusted answers: the refusal was the trust.
    CURL* easy = curl_easy_init();
    // CURL_BLOB_COPY makes libcurl take its own copy of the PEM bytes. The const_cast is there
    // because the struct's data pointer is not const.
    curl_blob blob{const_cast<char*>(server.certificatePem().data()),
                   server.certificatePem().size(), CURL_BLOB_COPY};
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, (server.url() + "tarn_gettime.php").c_str());
    curl_easy_setopt(easy, CURLOPT_CAINFO_BLOB, &blob);
    curl_slist* headers = curl_slist_append(nullptr, "server_info: server_info");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    // curl_easy_setopt is variadic, so the lambda has to become a plain function pointer first,
    // which the unary plus does. Returning a number other than s * n would make libcurl abort the
    // transfer.
    curl_easy_setopt(
        easy, CURLOPT_WRITEFUNCTION, +[](char* d, size_t s, size_t n, void* out) {
            static_cast<std::string*>(out)->append(d, s * n);
            return s * n;
        });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    EXPECT_EQ(curl_easy_perform(easy), CURLE_OK);
    curl_easy_cleanup(easy);
    // Freed only after the handle is gone, because libcurl keeps a pointer to the header list and
    // does not copy it.
    curl_slist_free_all(headers);
    EXPECT_EQ(body, "{\"dateTime\":\"now\"}");
}

}  // namespace
}  // namespace tw
