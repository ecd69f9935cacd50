#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../game/game_flow_scene.h"
#include "../platform/data/temp_folder.h"
#include "game_server_fixture.h"
#include "platform/net/curl_http_client.h"
#include "platform/social/local_social_sdk.h"
#include "state/player_data.h"

namespace tw::test {

// One setup of the online half as a player has it: the program's whole scene (through
// GameFlowScene, so through the program's builder) with the real HTTP client, against
// servers of the test's own on 127.0.0.1: the game server and a probe host that answers
// the connection check. Which of the settings are given is the setup; the player logs in
// through the main window's Log In button and the social stand-in's screen, as on the
// desktop. Frames run at a fixed step with a little wall time each, for the transfers.
class OnlineSetup {
  public:
    static constexpr const char* kSalt = "loopback-salt1";
    static constexpr const char* kProbeFile = "online.txt";

    struct Settings {
        bool profile = true;           // social_profile: Ann's profile file
        bool rememberedLogIn = false;  // the profile says she was logged in before
        bool probe = true;             // reachability_url: the probe host
        bool server = true;            // server_url: the game server
        std::string salt = kSalt;      // request_salt, the game server's too
    };

    explicit OnlineSetup(const Settings& settings, uint64_t seed = 7);
    ~OnlineSetup();
    OnlineSetup(const OnlineSetup&) = delete;
    OnlineSetup& operator=(const OnlineSetup&) = delete;

    GameFlowScene& game() { return *game_; }
    GameServerFixture& server() { return server_; }
    GameServerFixture& probeHost() { return probe_; }
    const std::filesystem::path& folder() const { return folder_.path(); }

    // The probe host answers the connection check, or closes every connection.
    void ProbeAnswers(bool online);
    // Every file of the game server gets this standing reply.
    void ServerAnswersAll(const GameServerFixture::Reply& reply);
    // The game server's standing replies of a player it knows, with one trophy list.
    void ServerAnswersWell();

    // One frame, then a millisecond of wall time for the transfers.
    void Frame();
    void Run(float seconds);
    // Frames until `done`, at most `seconds` of game time; false when it did not hold.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60);
    // Seconds of frame time since the setup was made.
    float Now() const;

    // From launch to the player's first turn; false when the game did not start.
    bool Launch();
    // The player quits and starts the game again: a new scene with the same folder and
    // settings (Launch it). What was seen is noted afresh.
    void Restart();
    // The player opens the menu, presses Log In under the frame and continues as Ann on
    // the stand-in's screen, then closes what the main window shows.
    bool LogIn();
    // The last move of a game, made by the player: two piles of one rank and an empty
    // deck, the right one dragged onto the left; the one pile left is a diamond.
    void PlayToADiamond();
    // Runs until the finished game's trophy reached the header (or `seconds` passed).
    bool TrophyDelivered(float seconds = 60);

    // The record in the save file; none while it cannot be read.
    std::optional<PlayerData> SaveFile() const;
    // What the player saw without asking: windows (sub-window number, help pages as
    // 100 + page) that opened, and whether the stand-in's screen or the loading panel
    // came up. Noted frame by frame from the setup's making.
    const std::set<int32_t>& windowsSeen() const { return windowsSeen_; }
    bool socialScreenSeen() const { return socialScreenSeen_; }
    bool loadingPanelShown() const;
    // The header's internet icon: 0 hidden, 1 red (offline), 2 green (back); noted as it
    // changes.
    int32_t InternetIcon() const;
    const std::vector<int32_t>& internetIconStates() const { return iconStates_; }
    // Game-server requests received for one file.
    size_t Received(const std::string& file) const { return server_.CountOf(file); }
    size_t ReceivedAll() const { return server_.received().size(); }

  private:
    void Note();

    testing::TempFolder folder_;
    uint64_t seed_;
    std::vector<std::string> config_;
    GameServerFixture server_{kSalt};
    GameServerFixture probe_{kSalt};
    CurlHttpClient http_;
    std::unique_ptr<GameFlowScene> game_;
    LocalSocialSdk* sdk_ = nullptr;
    int64_t frames_ = 0;
    bool noting_ = false;  // windows are noted only between the player's own actions
    std::set<int32_t> windowsSeen_;
    bool socialScreenSeen_ = false;
    std::vector<int32_t> iconStates_;
};

}  // namespace tw::test
