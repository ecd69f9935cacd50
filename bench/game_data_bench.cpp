#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../tests/platform/data/temp_folder.h"
#include "../tests/support/zip_maker.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/bundle_cache.h"
#include "platform/net/http_client.h"
#include "platform/net/reachability_checker.h"
#include "state/asset_manager.h"
#include "state/game_control.h"

namespace tw {
namespace {

// Every parameter of the record, as a deployment's bundle would hold them.
const char* kGameData = R"({"version_game_data":7,"rating_diamond":5000,"rating_gold":1500,
"rating_silver":300,"rating_bronze":100,"suit_change_friend_invite":10,"suit_change_free":5,
"suit_change_1":25,"suit_change_2":60,"suit_change_3":200,"combo_count":12,"combo_count2":15,
"share_count":2,"games_per_ad":5,"share_url":"https://social.example.org/tarnwick",
"contact_url":"https://www.example.org/tarnwick/contact","email":"team@example.org",
"share_url_friends":"https://www.example.org/tarnwick/get","share_domain":"https://www.example.org/s/",
"share_divider":"_","share_extension":"html","minutes_until_fetch_rank":10,
"minutes_until_fetch_friends":10})";

// The start-up load of a cached version: read the file, open the archive, check and read
// the entry, parse it and copy the parameters into the record.
void BM_StartUpLoadFromCache(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    testing::TempFolder folder;
    BundleCache cache(nullptr, folder.path());
    auto made = Bundle::Open(test::MakeZip({{"game_data.json", kGameData}}));
    cache.Keep(7, **made);
    Scene scene;
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
    AssetManager& assets = scene.CreateObject("AssetManager").AddComponent<AssetManager>();
    assets.gameControl = &gc;
    for (auto _ : state) {
        auto request = cache.Request("", 7, AssetManager::kGameDataEntry);
        Bundle::Entry entry = request->bundle->ReadText(AssetManager::kGameDataEntry);
        benchmark::DoNotOptimize(assets.InitGameData(entry.text, 7));
    }
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_StartUpLoadFromCache)->Unit(benchmark::kMicrosecond);

// A network that never answers: each probe fails at the next poll.
class DeadNetwork : public HttpClient {
  public:
    void Send(HttpRequest, HttpCompletion done) override { due_.push_back(std::move(done)); }
    void Poll() override {
        auto due = std::move(due_);
        due_.clear();
        for (auto& d : due) d(HttpResponse{false, 0, {}, "unreachable"});
    }
    size_t InFlight() const override { return due_.size(); }

  private:
    std::vector<HttpCompletion> due_;
};

// A frame (with the HTTP poll) of a scene that holds only the checker: with nothing to do
// (range 0: no address; a verified checker returns as early), and offline (range 1: it
// counts down and probes every 5 s).
void BM_ReachabilityCheckerFrame(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    Scene scene;
    DeadNetwork network;
    ReachabilityChecker& checker =
        scene.CreateObject("Reachability").AddComponent<ReachabilityChecker>();
    if (state.range(0) == 1) {
        checker.http = &network;
        checker.url = "http://127.0.0.1:9/online.txt";
    }
    scene.Tick(1.0f / 60);
    for (auto _ : state) {
        scene.Tick(1.0f / 60);
        network.Poll();
    }
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_ReachabilityCheckerFrame)->Arg(0)->Arg(1);

// The same frame without the checker, for the difference.
void BM_EmptySceneFrame(benchmark::State& state) {
    Scene scene;
    scene.CreateObject("Nothing");
    scene.Tick(1.0f / 60);
    for (auto _ : state) scene.Tick(1.0f / 60);
}
BENCHMARK(BM_EmptySceneFrame);

}  // namespace
}  // namespace tw
