/*
 * Times three network costs of the program: a poll of the HTTP client with nothing pending, the
 * same poll with seven requests waiting on a local port that never replies, and the handling of a
 * large friends reply. The two poll benchmarks run the same loop, so their difference is the price
 * of the waiting requests. The friends benchmark uses no network: it builds the reply text once
 * and hands it to the handler in every iteration.
 */
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/json_shape.h"
#include "platform/net/curl_http_client.h"
#include "state/game_control.h"

namespace tw {
namespace {

// A port on 127.0.0.1 that takes connections (the kernel's backlog) and never answers,
// so requests stay in flight for as long as the benchmark runs.
struct SilentPort {
    int fd = -1;
    // In host byte order; 0 until the constructor has asked the kernel which port it gave.
    uint16_t port = 0;
    SilentPort() {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so sin_port stays 0 and bind picks a free port; a fixed number could clash with
        // another program.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, 64);
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~SilentPort() { ::close(fd); }
};

void BM_HttpPollIdle(benchmark::State& state) {
    CurlHttpClient client;
    for (auto _ : state) client.Poll();
}
BENCHMARK(BM_HttpPollIdle)->Unit(benchmark::kNanosecond);

void BM_HttpPollSevenInFlight(benchmark::State& state) {
    // Declared before the client, so it is destroyed after it and the port still listens while the
    // client shuts down.
    SilentPort silent;
    CurlHttpClient client;
    const std::string base = "http://127.0.0.1:" + std::to_string(silent.port) + "/";
    for (int i = 0; i < 7; ++i) {
        HttpRequest r;
        r.method = "POST";
        r.url = base + "tarn_getrank.php";
        r.form = {{"fb_id", "x1x"}, {"hash", std::string(32, 'a')}};
        r.headers = {{"fetch_rank", "fetch_rank"}};
        // An hour, far longer than the run, so that no request times out and leaves the poll with
        // less to do.
        r.timeoutSeconds = 3600;
        client.Send(r, [](const HttpResponse&) {});
    }
    for (int i = 0; i < 100; ++i) client.Poll();  // connected and sent
    for (auto _ : state) client.Poll();
    // The empty completion above hides a failed request, so the count is checked here: with fewer
    // than seven in flight the time would be too low.
    if (client.InFlight() != 7) state.SkipWithError("the requests did not stay in flight");
}
BENCHMARK(BM_HttpPollSevenInFlight)->Unit(benchmark::kMicrosecond);

// A friends reply of 500 friends, each with a trophy list: about 1 MB.
std::string FriendsReply() {
    // This list goes inside a JSON string, so its quotes carry a backslash in the text itself: the
    // reply holds \"type\":2, and the reader gets "type":2 after the first parse. All the friends
    // share this one list of 12 trophies.
    std::string trophies = "[";
    for (int t = 0; t < 12; ++t) {
        if (t > 0) trophies += ",";
        trophies += "{\\\"type\\\":2,\\\"dateTime\\\":\\\"2026-03-01 12:00:00\\\",\\\"rank\\\":" +
                    std::to_string(100 + t) +
                    ",\\\"total_players\\\":25000,\\\"season\\\":" + std::to_string(t) +
                    ",\\\"edition\\\":0,\\\"season_string\\\":\\\"Season " + std::to_string(t) +
                    "\\\"}";
    }
    trophies += "]";
    std::string text = "[";
    for (int i = 0; i < 500; ++i) {
        if (i > 0) text += ",";
        text += "{\"saves\":" + std::to_string(i) + ",\"fb_name\":\"Friend " + std::to_string(i) +
                "\",\"fb_id\":\"x10000" + std::to_string(i) +
                "x\",\"trophies_diamond\":3,\"trophies_gold\":14,\"trophies_silver\":20,"
                "\"trophies_bronze\":31,\"trophies_diamond_current\":1,"
                "\"trophies_gold_current\":2,\"trophies_silver_current\":3,"
                "\"trophies_bronze_current\":4,\"rating\":0,\"rating_current\":55,"
                "\"rating_version\":7,\"games_played\":400,\"games_played_current\":40,"
                "\"trophyJson\":\"" +
                trophies + "\"}";
    }
    return text + "]";
}

void BM_FriendsReplyOf500Friends(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Scene scene;
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
    const std::string text = FriendsReply();
    for (auto _ : state) {
        // What a friends reply costs in the frame it arrives: the outline check, the handler.
        if (!LooksLikeJsonArray(text)) state.SkipWithError("not an array");
        gc.HandleFetchFriends(text);
    }
    // Every iteration handles the same 500 friends, so a handler that appended instead of
    // replacing would show here as 1000 after two.
    if (gc.friendsBox.size() != 500) state.SkipWithError("not 500 friends");
    state.counters["reply_bytes"] = static_cast<double>(text.size());
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_FriendsReplyOf500Friends)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
