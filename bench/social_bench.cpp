#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "state/facebook_s.h"
#include "state/game_control.h"

namespace tw {
namespace {

// A social SDK that keeps every picture query until the benchmark answers it, so only
// the client's own work is measured.
class QueuedSdk : public SocialSdk {
  public:
    bool IsInitialized() const override { return true; }
    bool IsLoggedIn() const override { return true; }
    void Init(InitDone, GameShown) override {}
    void ActivateApp() override {}
    std::optional<SocialAccessToken> CurrentAccessToken() const override {
        return SocialAccessToken{"1", {}};
    }
    void LogInWithReadPermissions(std::vector<std::string>,
                                  std::function<void(const SocialLoginResult&)>) override {}
    void GraphQuery(std::string, std::function<void(const SocialGraphResult&)> done) override {
        pending.push_back(std::move(done));
    }
    void FeedShare(SocialFeedShare, std::function<void(const SocialShareResult&)>) override {}

    std::vector<std::function<void(const SocialGraphResult&)>> pending;
};

SocialTextureRef Texture() {
    auto t = std::make_shared<SocialTexture>();
    t->width = 128;
    t->height = 128;
    t->pixels.assign(128 * 128, 0xFF336699u);
    return t;
}

// The whole picture walk of `n` friends: one query at a time, each answer restarting the
// walk from the start of the list. With `known` the first half of the pictures are there
// already (a refill after a partial walk), so every restart passes them again.
void BM_PictureWalk(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    const int n = static_cast<int>(state.range(0));
    const bool known = state.range(1) != 0;
    Scene scene;
    GameControl& gc = scene.CreateObject("GameControl").AddComponent<GameControl>();
    FacebookS& social = scene.CreateObject("FacebookS").AddComponent<FacebookS>();
    QueuedSdk sdk;
    social.sdk = &sdk;
    SocialGraphResult answer;
    answer.texture = Texture();
    const SpriteRef picture = FacebookS::PictureSprite(*answer.texture, "p");
    for (int i = 0; i < n; ++i) {
        auto f = std::make_shared<FriendData>();
        f->fb_id = "x" + std::to_string(1000 + i) + "x";
        gc.friendsBox.push_back(f);
        gc.id_list.push_back(std::to_string(1000 + i));
    }
    for (auto _ : state) {
        state.PauseTiming();
        gc.pic_dict.clear();
        if (known) {
            for (int i = 0; i < n / 2; ++i) gc.pic_dict[gc.id_list[i]] = picture;
        }
        state.ResumeTiming();
        social.RetryProfilePics();
        while (!sdk.pending.empty()) {
            auto done = std::move(sdk.pending.back());
            sdk.pending.pop_back();
            done(answer);
        }
    }
    Log::SetEchoToStderr(true);
}
BENCHMARK(BM_PictureWalk)->Args({500, 0})->Args({500, 1})->Unit(benchmark::kMillisecond);

// Received textures turned into the sprites the lists show.
void BM_TexturesToSprites(benchmark::State& state) {
    std::vector<SocialTextureRef> textures(static_cast<size_t>(state.range(0)), Texture());
    for (auto _ : state) {
        for (const SocialTextureRef& t : textures) {
            benchmark::DoNotOptimize(FacebookS::PictureSprite(*t, "picture"));
        }
    }
}
BENCHMARK(BM_TexturesToSprites)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw
