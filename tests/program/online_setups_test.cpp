// Every setup of the online half a player can have, each played to a finished game
// through the program's own scene against servers of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "../support/online_setup.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

using test::OnlineSetup;
using Server = test::GameServerFixture;

enum class GameServer { Answers, Silent, Errors, LostMidGame };

struct Row {
    const char* name;
    OnlineSetup::Settings settings;
    bool logIn;  // the player logs in through the Log In button
    GameServer server;
    int32_t unsentAfter;        // the diamond still to be sent, in the save file at the end
    size_t savesAtLeast;        // saves the game server received over the whole run,
    size_t savesAtMost;         // each with the diamond and one save id
    size_t requestsPer10s;      // at most this many requests in 10 s after the finish
    std::set<int32_t> shown;    // what the main window may show (100 + help page)
    std::vector<int32_t> icon;  // the internet icon's states, in order (0 hidden, 1 red,
                                // 2 green)
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

// The finish of a first diamond shows its popup and the first-medal page (20); the
// connection window shows while the save of a logged-in player waits.
const std::set<int32_t> kDiamond = {4, 120};
const std::set<int32_t> kDiamondAndConnection = {4, 11, 120};

// Everything: the profile, the probe and the game server with the shared salt.
OnlineSetup::Settings Online() {
    return {};
}
OnlineSetup::Settings Offline() {
    return {.profile = false, .probe = false, .server = false};
}
OnlineSetup::Settings ProfileOnly() {
    return {.profile = true, .probe = false, .server = false};
}
// The README's stand-in example: the profile and the probe, no game server.
OnlineSetup::Settings NoServer() {
    return {.server = false};
}
OnlineSetup::Settings SaltOf13() {
    return {.salt = "loopback-salt"};
}
// 14 characters, one of them two bytes long in UTF-8.
OnlineSetup::Settings NonAsciiSalt() {
    return {.salt = "loopback-salt\u00e4"};
}
OnlineSetup::Settings Remembered() {
    return {.rememberedLogIn = true};
}

struct OnlineSetups : ::testing::TestWithParam<Row> {
    OnlineSetups() { Log::SetEchoToStderr(false); }
    ~OnlineSetups() override { Log::SetEchoToStderr(true); }
    LogCapture log;
};

void PlayRow(const Row& row) {
    OnlineSetup s(row.settings);
    if (row.server == GameServer::Silent) s.ServerAnswersAll({Server::Mode::Stall});
    if (row.server == GameServer::Errors) {
        s.ServerAnswersAll({Server::Mode::Body, "ERROR: the server is busy"});
    }
    ASSERT_TRUE(s.Launch());
    if (row.logIn) {
        ASSERT_TRUE(s.LogIn());
    }
    s.Run(3);  // the start-up's requests come and go
    if (row.server == GameServer::LostMidGame) {
        s.ProbeAnswers(false);
        s.ServerAnswersAll({Server::Mode::Close});
        s.Run(12);  // more than two connection checks
    }

    s.PlayToADiamond();
    const float finished = s.Now();
    if (row.server == GameServer::LostMidGame) {
        s.Run(12);
        s.ProbeAnswers(true);
        s.ServerAnswersWell();
    }
    // A silent server keeps the save on its way until the client's time-out.
    ASSERT_TRUE(s.TrophyDelivered(row.server == GameServer::Silent ? 900 : 90));
    EXPECT_EQ(s.game().gc->trophies_diamond, 1);

    // The rate once the game is over.
    s.Run(2);
    const size_t before = s.ReceivedAll();
    s.Run(10);
    EXPECT_LE(s.ReceivedAll() - before, row.requestsPer10s)
        << "requests in the 10 s from " << s.Now() - 10 - finished << " s after the finish";
    const size_t saves = s.Received("tarn_saveuser2.php");
    EXPECT_GE(saves, row.savesAtLeast);
    EXPECT_LE(saves, row.savesAtMost);
    std::set<std::string> saveIds;
    for (const Server::Received& r : s.server().received()) {
        if (r.path != "tarn_saveuser2.php") continue;
        EXPECT_EQ(r.Field("trophy_type"), "1");
        saveIds.insert(r.Field("save_id"));
    }
    EXPECT_LE(saveIds.size(), 1u) << "one game, one save id";
    if (row.savesAtMost == 0) {
        EXPECT_EQ(s.ReceivedAll(), 0u) << "nothing reaches the game server";
    }
    EXPECT_EQ(s.server().Problems(), std::vector<std::string>{});
    EXPECT_EQ(s.game().header->textTrophiesDiamond->text, "1");

    const std::optional<PlayerData> saved = s.SaveFile();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->trophies_diamond, 1);
    EXPECT_EQ(saved->trophies_diamond_other, row.unsentAfter);

    // Nothing the player did not ask for: no page, no log-in screen, no veil left up.
    for (int32_t w : s.windowsSeen()) {
        EXPECT_TRUE(row.shown.contains(w)) << "the main window showed " << w;
    }
    EXPECT_FALSE(s.socialScreenSeen());
    EXPECT_FALSE(s.loadingPanelShown());
    EXPECT_FALSE(s.game().mainWindow->window_is_active && s.game().mainWindow->current_window == 11)
        << "the connection window stayed";
    EXPECT_EQ(s.internetIconStates(), row.icon);

    // The next game deals as after any finish.
    EXPECT_TRUE(s.RunUntil([&] { return s.game().engine->game_started && s.game().Idle(); }, 30));
    EXPECT_FALSE(s.game().engine->deckList.empty());
}

TEST_P(OnlineSetups, PlaysToAFinishedGame) {
    PlayRow(GetParam());
}

// One row per setup. Columns: name, settings, the player logs in, the game server,
// the diamond still to send at the end, saves received (least, most), requests in 10 s
// after the finish, what the main window may show, the internet icon's states.
// clang-format off
const Row kSetups[] = {
    {"FullyOffline",             Offline(),     false, GameServer::Answers, 1, 0, 0,   0,  kDiamond, {0}},
    {"AProfileWithoutAnyServer", ProfileOnly(), false, GameServer::Answers, 1, 0, 0,   0,  kDiamond, {0}},
    {"FullyOnline",              Online(),      true,  GameServer::Answers, 0, 1, 1,   2,  kDiamond, {0}},
    {"FullyOnlineWithASaltNotAllAscii",
                                 NonAsciiSalt(), true, GameServer::Answers, 0, 1, 1,   2,  kDiamond, {0}},
    // A save and a user request a second each, the server time every five seconds.
    {"AServerAnsweringErrors",   Remembered(),  false, GameServer::Errors,  1, 1, 100, 24, kDiamondAndConnection, {0}},
    // The finish waits only for a save actually sent; the loading panel hides when its
    // log-in ends without a request.
    {"ALogInWithSettingsThatSendNothing",
                                 SaltOf13(),    true,  GameServer::Answers, 1, 0, 0,   0,  kDiamond, {0}},
    {"ALogInWithoutAGameServer", NoServer(),    true,  GameServer::Answers, 1, 0, 0,   0,  kDiamond, {0}},
    // A game's finish sends one save: it is on its way until the client's time-out, then
    // its one retry goes.
    {"ASilentServer",            Remembered(),  false, GameServer::Silent,  1, 1, 2,   3,  kDiamondAndConnection, {0}},
    // The connection is checked while verified too, and nothing is sent while it is lost.
    {"AConnectionLostMidGameAndRestored",
                                 Remembered(),  false, GameServer::LostMidGame, 0, 1, 1, 2, kDiamondAndConnection, {0, 1, 2, 0}},
};
// clang-format on

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Setups, OnlineSetups, ::testing::ValuesIn(kSetups), RowName);

}  // namespace
}  // namespace tw
