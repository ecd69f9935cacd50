#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../game/game_flow_scene.h"
#include "../support/game_server_fixture.h"
#include "../support/probe_server.h"
#include "../support/social_session.h"
#include "platform/net/curl_http_client.h"
#include "platform/ui/loading_effect.h"

namespace tw {

// The program's scene with the real HTTP client and reachability checker, talking to the
// test's own probe server and game server on 127.0.0.1. The social stand-in answers from
// a session profile; the social client's own start-up logs the player in.
struct ConnectedTest : GameFlowTest {
    using Server = test::GameServerFixture;
    static constexpr const char* kSalt = "test-salt-1234";
    static constexpr const char* kUserReply =
        "{\"saves\":3,\"trophies_diamond\":1,\"trophies_gold\":0,\"trophies_silver\":0,"
        "\"trophies_bronze\":0,\"games_played\":4,\"games_played_current\":2,"
        "\"friend_count_server\":\"\",\"trophyJson\":\"\",\"last_server_update\":\"\","
        "\"player_rank\":0,\"total_players\":0}";
    static constexpr const char* kSaveReply =
        "{\"result\":\"ok\",\"current_rating\":5100,\"rating_version\":1,"
        "\"trophy_type_added\":1,\"already_saved\":false,\"trophyJson\":\"\","
        "\"version_game_data\":0,\"is_rolling\":0,\"rolled_over\":false}";
    static constexpr const char* kTimeReply =
        "{\"dateTime\":\"2026-12-31 00:00:00\",\"version_game_data\":0,"
        "\"seasonal_active\":true,\"rating_version\":1,"
        "\"dateSeasonEnd\":\"2027-01-31 00:00:00\",\"version_build\":1}";

    test::ProbeServer probe;
    Server server{kSalt};
    CurlHttpClient http;
    test::SocialSession session{"77", "Ann"};

    ConnectedTest() {
        server.Answer("tarn_gettime.php", {Server::Mode::Body, kTimeReply});
        server.Answer("tarn_getuser2.php", {Server::Mode::Body, kUserReply});
        server.Answer("tarn_saveuser2.php", {Server::Mode::Body, kSaveReply});
        server.Answer("tarn_getfriends.php", {Server::Mode::Body, ""});
    }

    ~ConnectedTest() override { game.reset(); }  // the scene leaves before the client

    // The first game under way, with the stand-in's profile file of a player who was
    // logged in before (or, with `loggedIn` false, has never logged in). `settings` come
    // after the default online settings.
    GameFlowScene& Connect(bool loggedIn, std::vector<std::string> settings = {}) {
        settings.insert(settings.begin(),
                        {"reachability_url=" + probe.url(), "server_url=" + server.url()});
        game.reset();
        game = std::make_unique<GameFlowScene>(folder.path(), 7, settings, &http);
        if (!loggedIn) {
            const size_t at = session.profileJson.find("true");
            if (at != std::string::npos) session.profileJson.replace(at, 4, "false");
        }
        session.Set(game->scene, true);
        EXPECT_TRUE(game->StartFirstGame());
        return *game;
    }
    bool Spinning() const {
        const LoadingEffect* e = LoadingEffect::Find(game->scene, InternetRetry::kLoadingEffectId);
        return e != nullptr && e->running();
    }
    // The trophy counts the header shows for its view.
    int32_t HeaderDiamonds() const {
        const GameControl& gc = *game->gc;
        return game->header->medalStats == 1 ? gc.trophies_diamond_current : gc.trophies_diamond;
    }
    // Frames, with the real time the loopback transfers need, until the condition holds or
    // `seconds` of game time have passed.
    bool RunUntil(const std::function<bool()>& done, float seconds = 30) {
        for (float t = 0; t < seconds; t += GameFlowScene::kFrame) {
            if (done()) return true;
            game->Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    void Run(float seconds) {
        RunUntil([] { return false; }, seconds);
    }
    bool Online() const { return game->social->HasInternet(); }
    // The header's internet icon in view and red.
    bool IconRed() const {
        const Image* icon = game->header->iconInternet;
        return icon->object().activeInHierarchy() && icon->color.r == 1 && icon->color.g == 0;
    }
    bool IconHidden() const { return !game->header->iconInternet->object().activeInHierarchy(); }
    std::vector<Server::Received> Received(const std::string& file) const {
        std::vector<Server::Received> found;
        for (const Server::Received& r : server.received()) {
            if (r.path == file) found.push_back(r);
        }
        return found;
    }
    // The last move of a game, as the player drags it: two piles of one rank and the deck
    // out; the game ends with a diamond.
    void PlayLastMove() {
        game->Lay({{1, 1}, {1, 2}});
        ASSERT_TRUE(game->WaitIdle());
        game->Drag(1, 0);
    }
};

}  // namespace tw
