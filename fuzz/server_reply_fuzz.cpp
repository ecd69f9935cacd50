// Any text as the game server's answer to each of the seven requests: no crash, the
// player's counts change only for a reply that is the user record, and the log holds no
// line break of the reply and never the salt (unless the reply itself shows it there).
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/core/scene.h"
#include "platform/data/json_shape.h"
#include "platform/net/http_client.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/user_info.h"
#include "state/web_control.h"

namespace {

constexpr const char* kSalt = "fuzz-salt-1234";

// Keeps what was sent; the target answers it.
struct HeldClient : tw::HttpClient {
    std::vector<std::pair<tw::HttpRequest, tw::HttpCompletion>> held;
    void Send(tw::HttpRequest r, tw::HttpCompletion done) override {
        held.emplace_back(std::move(r), std::move(done));
    }
    void Poll() override {}
    size_t InFlight() const override { return held.size(); }
};

bool TakenAsUserRecord(std::string_view text) {
    for (std::string_view e : {"ERROR", "error", "Failed to connect to MySQL", "Wrong hash",
                               "resource you are looking for"}) {
        if (text.find(e) != std::string_view::npos) return false;
    }
    return tw::IsJsonRecordText<tw::UserInfo>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    HeldClient client;
    tw::Scene scene;
    scene.CreateObject("Main_References").AddComponent<tw::Main_References>();
    auto& social = scene.CreateObject("FacebookS").AddComponent<tw::FacebookS>();
    auto& gc = scene.CreateObject("GameControl").AddComponent<tw::GameControl>();
    auto& web = scene.CreateObject("WebControl").AddComponent<tw::WebControl>();
    web.http = &client;
    web.server_url = "http://127.0.0.1:9/";
    web.hash_salt = kSalt;
    scene.Tick(1.0f / 60);
    social.internet_verified = true;  // without a social SDK, so the player counts as logged out
    gc.fb_token = "x5x";
    gc.trophies_gold = 7;
    gc.friend_count = 1;

    tw::LogCapture log;
    web.SaveUser(2);
    web.FetchUserData();
    web.FetchFriends();
    web.FetchRank();
    web.UpdateFriendCountServer();
    web.SavePracticeString();
    web.GetServerInfo();
    auto answers = std::move(client.held);
    for (auto& [request, done] : answers) done(tw::HttpResponse{true, 200, text, {}});
    for (int i = 0; i < 3; ++i) scene.Tick(1.0f / 60);

    if (gc.trophies_gold != 7 && !TakenAsUserRecord(text)) std::abort();
    // The reply as a log line shows it, escapes and all: an escape's letters next to the
    // reply's own (`\x0f` before "uzz-salt-1234") may spell the salt without any leak.
    const bool replyShowsSalt = tw::LogSafeText(text, text.size()).find(kSalt) != std::string::npos;
    for (const tw::LogLine& line : log.lines()) {
        // Only a reply that shows the salt itself may bring it into the log.
        if (line.text.find(kSalt) != std::string::npos && !replyShowsSalt) std::abort();
        if (line.text.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
