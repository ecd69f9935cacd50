/*
 * Checks BundleCache against a fake HTTP client and a temporary folder. A test calls Request, puts
 * an answer into the fake and lets Poll deliver it; the shared request object then shows how it
 * ended. Download and storage are separate steps, since a bundle reaches the disk only when the
 * requester passes it to Keep. Later requests for that version are read from the file without
 * going through HTTP.
 */
#include "platform/net/bundle_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "../../support/fake_http_client.h"
#include "../../support/zip_maker.h"
#include "../data/temp_folder.h"
#include "platform/core/log.h"

namespace tw {
namespace {

const std::string kUrl = "http://127.0.0.1:9/bundle.zip";
const std::string kEntry = "game_data.json";

// The order of the members matters: cache takes the address of http and a path inside folder, so
// both are declared before it and destroyed after it.
struct BundleCacheTest : ::testing::Test {
    BundleCacheTest() { Log::SetEchoToStderr(false); }
    ~BundleCacheTest() override { Log::SetEchoToStderr(true); }

    testing::TempFolder folder;
    test::FakeHttpClient http;
    LogCapture log;
    BundleCache cache{&http, folder.path() / "cache"};
    std::string zip = test::MakeZip({{kEntry, R"({"version_game_data":7})"}});
};

TEST_F(BundleCacheTest, DownloadsOnceKeptAndThenServesTheCacheWithoutARequest) {
    auto first = cache.Request(kUrl, 7, kEntry);
    ASSERT_EQ(http.sent.size(), 1u);
    EXPECT_EQ(http.sent[0].method, "GET");
    EXPECT_EQ(http.sent[0].url, kUrl);
    EXPECT_FALSE(first->done);
    http.Reply(0, 200, zip);
    http.Poll();
    ASSERT_TRUE(first->done);
    ASSERT_NE(first->bundle, nullptr);
    EXPECT_FALSE(first->fromCache);
    EXPECT_EQ(first->bytesReceived, zip.size());
    // Nothing is cached until the requester keeps it.
    EXPECT_FALSE(std::filesystem::exists(cache.PathOf(7)));
    ASSERT_TRUE(cache.Keep(7, *first->bundle));
    EXPECT_EQ(cache.PathOf(7).filename(), "7.zip");
    EXPECT_EQ(testing::ReadText(cache.PathOf(7)), zip);

    // With a null client only the disk can answer. A hit completes inside Request with zero bytes
    // received, and a miss also completes at once, as a network error.
    BundleCache offline(nullptr, folder.path() / "cache");
    auto again = offline.Request(kUrl, 7, kEntry);
    EXPECT_TRUE(again->done);
    EXPECT_TRUE(again->fromCache);
    EXPECT_EQ(again->bytesReceived, 0u);
    ASSERT_NE(again->bundle, nullptr);
    EXPECT_EQ(again->bundle->ReadText(kEntry).status, Bundle::EntryStatus::Ok);
    // Another version is not there: offline that is a network error.
    auto other = offline.Request(kUrl, 8, kEntry);
    EXPECT_TRUE(other->done);
    EXPECT_TRUE(other->networkError);
}

TEST_F(BundleCacheTest, AnUnreadableCachedFileIsDeletedAndDownloadedAgain) {
    std::filesystem::create_directories(cache.folder());
    const std::pair<const char*, std::string> cases[] = {
        {"not a zip", "garbage"},
        {"without the entry", test::MakeZip({{"other.json", "{}"}})},
    };
    for (const auto& [what, bytes] : cases) {
        testing::WriteText(cache.PathOf(7), bytes);
        log.Clear();
        const size_t before = http.sent.size();
        auto r = cache.Request(kUrl, 7, kEntry);
        EXPECT_FALSE(std::filesystem::exists(cache.PathOf(7))) << what;
        EXPECT_EQ(http.sent.size(), before + 1) << what;
        EXPECT_FALSE(r->done) << what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cached bundle 7.zip cannot be read")) << what;
    }
}

TEST_F(BundleCacheTest, ResponsesThatAreNoBundle) {
    struct Case {
        const char* what;
        bool responded;
        int status;
        std::string body;
        bool networkError;
    };
    const Case cases[] = {
        {"no response", false, 0, "", true},
        {"an error page", true, 404, "<html>The resource you are looking for</html>", false},
        {"a zip with an error status", true, 500, zip, false},
        {"HTML with status 200", true, 200, "<html>portal</html>", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        auto r = cache.Request(kUrl, 9, kEntry);
        // Index 0 counts among the requests still waiting, not among all that were sent. Each
        // round answers its one request, so the next round's request is again the first.
        http.Answer(0, HttpResponse{c.responded, c.status, c.body, c.responded ? "" : "timed out"});
        http.Poll();
        ASSERT_TRUE(r->done) << c.what;
        EXPECT_EQ(r->networkError, c.networkError) << c.what;
        EXPECT_EQ(r->bundle, nullptr) << c.what;
        EXPECT_EQ(r->bytesReceived, c.body.size()) << c.what;
        // The two reasons are kept apart: error is for a request without a response, whyNoBundle
        // for a response that gave no bundle, which includes a good zip sent with status 500.
        EXPECT_FALSE((c.networkError ? r->error : r->whyNoBundle).empty()) << c.what;
    }
    EXPECT_FALSE(std::filesystem::exists(cache.PathOf(9)));
}

TEST_F(BundleCacheTest, ACompletionAfterTheCacheIsGoneIsHarmless) {
    std::shared_ptr<const BundleRequest> r;
    {
        BundleCache shortLived(&http, folder.path());
        // The request is shared, so r keeps it alive after shortLived is destroyed. The completion
        // must therefore work on the request alone and not reach back into the cache.
        r = shortLived.Request(kUrl, 3, kEntry);
    }
    http.Reply(0, 200, zip);
    http.Poll();
    EXPECT_TRUE(r->done);
    EXPECT_NE(r->bundle, nullptr);
}

TEST_F(BundleCacheTest, EvictRemovesOneVersion) {
    auto r = cache.Request(kUrl, 7, kEntry);
    http.Reply(0, 200, zip);
    http.Poll();
    ASSERT_TRUE(cache.Keep(7, *r->bundle));
    // The same bundle is filed under 8 although its JSON says 7: Keep goes by the number it is
    // given and does not compare it with the content.
    ASSERT_TRUE(cache.Keep(8, *r->bundle));
    cache.Evict(7);
    EXPECT_FALSE(std::filesystem::exists(cache.PathOf(7)));
    EXPECT_TRUE(std::filesystem::exists(cache.PathOf(8)));
}

}  // namespace
}  // namespace tw
