#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/social/local_social_sdk.h"
#include "platform/ui/text.h"
#include "state/asset_manager.h"
#include "state/main_loading.h"
#include "web_scene.h"

namespace tw {
namespace {

using WebControlTest = WebTest;

constexpr const char* kSaveReply =
    "{\"current_rating\":50,\"rating_version\":3,\"trophy_type_added\":2,"
    "\"already_saved\":false,\"version_game_data\":5}";
constexpr const char* kUserReply =
    "{\"trophies_gold\":4,\"games_played\":9,\"games_played_current\":2,\"player_rank\":0}";

TEST_F(WebControlTest, HashesAreTheMd5OfTheKeyValueAndTheSalt) {
    Online();
    g().gc->saves = 12;
    web().SaveUser(2);
    const HttpRequest save = Last("save_user");
    EXPECT_EQ(Field(save, "saves"), "12");
    EXPECT_EQ(Field(save, "hash"), Md5Hex("x5x12test-salt-1234"));
    EXPECT_EQ(web().Md5Sum("x5x12"), Md5Hex("x5x12test-salt-1234"));

    // No friends: an empty id string, and the friends hash is that of the salt alone.
    web().FetchFriends();
    EXPECT_EQ(Field(Last("fetch_friends"), "id_string"), "");
    EXPECT_EQ(Field(Last("fetch_friends"), "hash"), Md5Hex(kSalt));
    web().FetchUserData();
    EXPECT_EQ(Field(Last("fetch_user_data"), "id_string"), "");

    g().gc->friend_list = {"xax", "xbx", "xcx"};
    web().FetchFriends();
    EXPECT_EQ(Field(Last("fetch_friends"), "id_string"), "'xax','xbx','xcx'");
    EXPECT_EQ(Field(Last("fetch_friends"), "hash"), Hash("'xax','xbx','xcx'"));
}

TEST_F(WebControlTest, EveryRequestGoesToItsFileWithItsKindAndSignedKeyValue) {
    Online();
    GameControl& gc = *g().gc;
    gc.saves = 3;
    gc.trophies_gold = 6;
    gc.trophies_bronze_other = 2;
    gc.games_played_current = 4;
    gc.gameData.rating_version = 7;
    g().engine->last_trophy_earned = 3;
    g().engine->suitChangePracticeString = "5-2,1-4|";
    g().engine->practice_string_difficulty = 2;
    struct Case {
        const char* kind;
        std::function<void()> call;
        const char* file;
        const char* method;
        std::string hashKey;
        double timeout;
        std::vector<std::pair<const char*, std::string>> values;
    };
    const Case cases[] = {
        {"save_user",
         [&] {
             web().save_id = "aB3dE";
             web().SaveUser(2);
         },
         "tarn_saveuser2.php",
         "POST",
         "x5x3",
         30,
         {{"fb_id", "x5x"},
          {"trophies_gold", "6"},
          {"trophy_type", "2"},
          {"trophies_bronze_other", "2"},
          {"games_played_current", "4"},
          {"rating_version", "7"},
          {"save_id", "aB3dE"}}},
        {"fetch_user_data",
         [&] { web().FetchUserData(); },
         "tarn_getuser2.php",
         "POST",
         "x5x",
         15,
         {{"saves", "3"}, {"last_trophy_earned", "3"}, {"id_string", ""}}},
        {"fetch_friends", [&] { web().FetchFriends(); }, "tarn_getfriends.php", "POST", "", 30, {}},
        {"fetch_rank",
         [&] { web().FetchRank(); },
         "tarn_getrank.php",
         "POST",
         "x5x",
         30,
         {{"fb_id", "x5x"}}},
        {"update_friend_count",
         [&] { web().UpdateFriendCountServer(); },
         "tarn_update_friend_count.php",
         "POST",
         "x5x",
         30,
         {{"fb_id", "x5x"}}},
        {"save_practice",
         [&] { web().SavePracticeString(); },
         "tarn_practice.php",
         "POST",
         "5-2,1-4|",
         30,
         {{"practice_string", "5-2,1-4|"}, {"difficulty", "2"}}},
        {"server_info", [&] { web().GetServerInfo(); }, "tarn_gettime.php", "GET", "", 30, {}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.kind);
        const size_t before = g().http.sent.size();
        tc.call();
        ASSERT_EQ(g().http.sent.size(), before + 1);
        const HttpRequest& r = g().http.sent.back();
        EXPECT_EQ(r.url, std::string("http://127.0.0.1:9/") + tc.file);
        EXPECT_EQ(r.method, tc.method);
        ASSERT_EQ(r.headers.size(), 1u);
        EXPECT_EQ(r.headers[0].name, tc.kind);
        EXPECT_EQ(r.headers[0].value, tc.kind);
        EXPECT_EQ(r.timeoutSeconds, tc.timeout);
        if (r.method == "POST") {
            ASSERT_FALSE(r.form.empty());
            EXPECT_EQ(r.form.back().name, "hash");
            EXPECT_EQ(r.form.back().value, Hash(tc.hashKey));
        } else {
            EXPECT_TRUE(r.form.empty());
        }
        for (const auto& [name, value] : tc.values) EXPECT_EQ(Field(r, name), value) << name;
    }
}

TEST_F(WebControlTest, RepliesAnsweredInReverseOrderEachReachTheirOwnHandler) {
    Online();
    web().fetching_rank_data = true;
    web().fetching_friend_data = true;
    web().FetchRank();
    web().FetchFriends();
    // The friends request was built last; the rank's reply still goes to the rank.
    g().http.Reply(1, 200, "[{\"fb_id\":\"xa1x\",\"trophies_gold\":1},{\"fb_id\":\"xb2x\"}]");
    g().http.Reply(0, 200, "{\"player_rank\":7,\"total_players\":100,\"version_game_data\":5}");
    g().Frame();
    EXPECT_EQ(g().gc->player_rank, 7);
    EXPECT_EQ(g().gc->total_players_ranked, 100);
    ASSERT_EQ(g().gc->friendsBox.size(), 2u);
    EXPECT_EQ(g().gc->friendsBox[0]->rating, g().gc->gameData.rating_gold);
    EXPECT_EQ(g().social->picFetchList, (std::vector<std::string>{"a1", "b2"}));
    // The social client takes the pictures' list in the frame the reply came.
    EXPECT_FALSE(g().gc->get_facebook_pics);
    EXPECT_FALSE(web().fetching_rank_data);
    EXPECT_FALSE(web().fetching_friend_data);
    EXPECT_TRUE(web().first_fetch_friends_facebook_success);
}

struct RetryCase {
    const char* name;
    const char* kind;
    bool noResponse;  // else an error text
    float wait;
    bool sameRequest;  // the very request again, else one built anew
};

TEST_F(WebControlTest, RetriesWaitTheirTimeInGameTimeAndRepeatWithoutLimit) {
    const RetryCase cases[] = {
        {"save, error text", "save_user", false, 1, true},
        {"save, no response", "save_user", true, 1, true},
        {"user, error text", "fetch_user_data", false, 1, false},
        {"server time, error text", "server_info", false, 5, false},
        {"server time, no response", "server_info", true, 5, false},
    };
    for (const RetryCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Online();
        web().first_fetch_success = true;  // no user fetch after a missing response
        const std::string kind = tc.kind;
        if (kind == "save_user") {
            web().BuildSaveId();
            web().SaveUser(1);
        } else if (kind == "fetch_user_data") {
            web().FetchUserData();
        } else {
            web().GetServerInfo();
        }
        for (int round = 0; round < 3; ++round) {
            const HttpRequest failed = Last(kind);
            const size_t before = Count(kind);
            g().gc->saves += 1;  // a request built anew shows it
            if (tc.noResponse) {
                Fail(kind);
            } else {
                Reply(kind, "Wrong hash");
            }
            if (kind == "save_user") {
                EXPECT_TRUE(g().engine->server_save_error);
            }
            g().Run(tc.wait - 0.1f);
            EXPECT_EQ(Count(kind), before) << "round " << round;
            g().Run(0.2f);
            ASSERT_EQ(Count(kind), before + 1) << "round " << round;
            const HttpRequest again = Last(kind);
            if (kind != "server_info") {  // the server time has no fields
                EXPECT_EQ(Field(again, "saves") == Field(failed, "saves"), tc.sameRequest);
            }
            if (tc.sameRequest) {
                EXPECT_EQ(Field(again, "save_id"), Field(failed, "save_id"));
                EXPECT_EQ(Field(again, "hash"), Field(failed, "hash"));
            }
        }
    }
}

TEST_F(WebControlTest, ASaveBuiltWhileOneIsOutGoesAfterItAndARetrySendsTheLatest) {
    Online();
    web().first_fetch_success = true;
    web().BuildSaveId();
    web().SaveUser(4);
    const std::string firstId = web().save_id;
    web().BuildSaveId();
    web().SaveUser(2);
    EXPECT_EQ(Count("save_user"), 1u);  // one save out at a time
    EXPECT_TRUE(web().SaveOnItsWay());
    g().http.Fail(0);
    g().Frame();
    g().Run(1.1f);
    ASSERT_EQ(Count("save_user"), 2u);
    EXPECT_NE(Field(Last("save_user"), "save_id"), firstId);
    EXPECT_EQ(Field(Last("save_user"), "save_id"), web().save_id);
    EXPECT_EQ(Field(Last("save_user"), "trophy_type"), "2");

    // Taken, it leaves nothing on its way; a save built while one is out follows a good
    // reply, built again from what the reply left.
    web().SaveUser(3);
    EXPECT_EQ(Count("save_user"), 2u);
    g().gc->trophies_silver_other = 1;
    Reply("save_user", kSaveReply);
    ASSERT_EQ(Count("save_user"), 3u);
    EXPECT_EQ(Field(Last("save_user"), "trophy_type"), "3");
    EXPECT_EQ(Field(Last("save_user"), "trophies_silver_other"), "1");
    Reply("save_user", kSaveReply);
    EXPECT_FALSE(web().SaveOnItsWay());
    g().Run(2);
    EXPECT_EQ(Count("save_user"), 3u);
}

TEST_F(WebControlTest, AgainstAServerThatRefusesEverySaveOneSaveGoesOutPerRetryInterval) {
    Online();
    web().first_fetch_success = true;
    // Five games finish over 20 s; the server answers every save with an error in the
    // frame after it arrives.
    size_t mostInOneSecond = 0;
    std::vector<float> sentAt;
    float now = 0;
    for (int frame = 0; frame < 20 * 60; ++frame, now += GameFlowScene::kFrame) {
        if (frame % (4 * 60) == 0) {
            web().BuildSaveId();
            web().SaveUser(1);
        }
        const size_t before = Count("save_user");
        for (size_t i = g().http.pending.size(); i-- > 0;) g().http.Reply(i, 200, "ERROR");
        g().Frame();
        for (size_t k = before; k < Count("save_user"); ++k) sentAt.push_back(now);
        size_t inWindow = 0;
        for (float t : sentAt) inWindow += t > now - 1.0f ? 1 : 0;
        mostInOneSecond = std::max(mostInOneSecond, inWindow);
    }
    EXPECT_LE(mostInOneSecond, 1u);
    // About one a second for 20 s, whatever the number of games.
    EXPECT_GE(sentAt.size(), 17u);
    EXPECT_LE(sentAt.size(), 21u);
    RecordProperty("saves_sent_in_20_s", static_cast<int>(sentAt.size()));
    // The latest save is the one retried.
    EXPECT_EQ(Field(Last("save_user"), "save_id"), web().save_id);
}

TEST_F(WebControlTest, TheUserFetchsLoadingPanelEndsWithTheRequestsTimeOut) {
    Online();
    web().first_fetch_success = true;  // a later fetch shows the panel
    MainLoading& loading = *g().refs->mainLoadingScript;
    web().FetchUserData();
    g().Frame();
    EXPECT_TRUE(loading.panel_shown);
    // The server stays silent: the client ends the request at its time-out, without a
    // response, and the panel goes with it.
    EXPECT_EQ(Last("fetch_user_data").timeoutSeconds, WebControl::kUserFetchTimeoutSeconds);
    g().Run(3);
    EXPECT_TRUE(loading.panel_shown);
    Fail("fetch_user_data");
    g().Frame();
    EXPECT_FALSE(loading.panel_shown);
}

TEST_F(WebControlTest, OfflineNothingIsSentAndNobodyIsLeftWaiting) {
    Online();
    g().social->internet_verified = false;
    web().first_fetch_success = true;  // later requests show the loading panel
    web().first_fetch_friends_facebook_success = true;
    web().fetching_friend_data = true;
    web().fetching_rank_data = true;
    web().SaveUser(1);
    web().FetchUserData();
    web().FetchFriends();
    web().FetchRank();
    web().UpdateFriendCountServer();
    web().SavePracticeString();
    web().GetServerInfo();
    EXPECT_FALSE(web().fetching_friend_data);
    EXPECT_TRUE(web().fetch_friends_null);
    EXPECT_FALSE(web().fetching_rank_data);
    EXPECT_FALSE(web().getting_server_info);
    EXPECT_FALSE(web().fetching_user_data);
    EXPECT_FALSE(g().gc->connecting);  // no loading panel that nothing would hide
    g().Run(6);
    EXPECT_TRUE(g().http.sent.empty());
    // Back online, the server time is asked for again.
    g().social->internet_verified = true;
    web().GetServerInfo();
    EXPECT_EQ(Count("server_info"), 1u);
    EXPECT_TRUE(web().getting_server_info);
    web().FetchRank();
    EXPECT_TRUE(g().gc->connecting);
    EXPECT_EQ(g().refs->mainLoadingScript->loadingText->text, "Updating...");
}

TEST_F(WebControlTest, UnusableSettingsAreLoggedOnceAndNothingIsSent) {
    const std::vector<std::vector<std::string>> cases = {
        {"server_url="},
        {"server_url=http://game.example/"},
        {"server_url=https://game.example/api"},
        {"server_url=ftp://127.0.0.1/"},
        {"request_salt=short"},
        {"request_salt=fifteen-chars!!"},
        // 14 bytes of 13 characters; a broken UTF-8 text of 14 bytes; 15 characters.
        {"request_salt=test-salt-12\u00e4"},
        {"request_salt=test-salt-123\xe4"},
        {"request_salt=test-salt-1234\u00e4"},
    };
    for (const auto& settings : cases) {
        SCOPED_TRACE(settings[0]);
        log.Clear();
        Online(settings);
        for (int i = 0; i < 3; ++i) {
            web().SaveUser(1);
            web().FetchRank();
            web().GetServerInfo();
        }
        EXPECT_TRUE(g().http.sent.empty());
        EXPECT_FALSE(web().getting_server_info);
        int lines = 0;
        for (const LogLine& l : log.lines()) {
            if (l.text.find("the game server is not used") != std::string::npos) ++lines;
        }
        EXPECT_EQ(lines, 1);
    }
    // A plain http loopback address with a 14-character salt is used, also when one
    // character takes two bytes; it is hashed as its UTF-8 bytes.
    Online({"server_url=http://localhost:8/"});
    web().FetchRank();
    EXPECT_EQ(Count("fetch_rank"), 1u);
    Online({"server_url=http://localhost:8/", "request_salt=test-salt-123\u00e4"});
    web().FetchRank();
    ASSERT_EQ(Count("fetch_rank"), 1u);
    EXPECT_EQ(Field(Last("fetch_rank"), "hash"), Md5Hex("x5xtest-salt-123\u00e4"));
}

struct MalformedCase {
    const char* kind;
    const char* body;
};

TEST_F(WebControlTest, AReplyThatIsNoRecordReachesNoHandlerAndTakesTheErrorPath) {
    const char* html500 =
        "<html><head><title>500 Internal Server Error</title></head><body></body></html>";
    const MalformedCase cases[] = {
        {"fetch_user_data", ""},        {"fetch_user_data", html500},
        {"fetch_user_data", "{}"},      {"fetch_user_data", "[]"},
        {"fetch_user_data", "null"},    {"fetch_user_data", "{\"unknown\":1}"},
        {"save_user", html500},         {"save_user", ""},
        {"fetch_rank", html500},        {"fetch_friends", html500},
        {"fetch_friends", "{\"a\":1}"}, {"fetch_friends", "[{\"fb_id\":\"xa1x\"},]"},
        {"server_info", html500},
    };
    for (const MalformedCase& tc : cases) {
        SCOPED_TRACE(std::string(tc.kind) + ": " + tc.body);
        Online();
        GameControl& gc = *g().gc;
        web().first_fetch_success = true;
        gc.trophies_gold = 4;
        gc.friendsBox.push_back(std::make_shared<FriendData>());
        const int32_t saves = gc.saves;
        const std::string kind = tc.kind;
        if (kind == "fetch_user_data") web().FetchUserData();
        if (kind == "save_user") web().SaveUser(2);
        if (kind == "fetch_rank") {
            web().fetching_rank_data = true;
            web().FetchRank();
        }
        if (kind == "fetch_friends") {
            web().fetching_friend_data = true;
            web().FetchFriends();
        }
        if (kind == "server_info") web().GetServerInfo();
        // A loading panel shown for the request is hidden again by every failure.
        MainLoading& loading = *g().refs->mainLoadingScript;
        gc.connecting = true;
        g().Frame();
        ASSERT_TRUE(loading.panel_shown);
        Reply(kind, tc.body);
        EXPECT_TRUE(log.Contains("Malformed reply to " + kind));
        EXPECT_EQ(gc.trophies_gold, 4);  // nothing zeroed
        EXPECT_EQ(gc.saves, saves);      // nothing saved
        EXPECT_EQ(gc.friendsBox.size(), 1u);
        EXPECT_EQ(loading.panel_shown, kind == "server_info");
        if (kind == "save_user") {
            EXPECT_TRUE(g().engine->server_save_error);
        }
        if (kind == "fetch_rank") {
            EXPECT_TRUE(web().fetch_rank_null);
            EXPECT_FALSE(web().fetching_rank_data);
        }
        if (kind == "fetch_friends") {
            EXPECT_FALSE(web().fetching_friend_data);
            EXPECT_TRUE(web().fetch_friends_null);
        }
        if (kind == "server_info") {
            // Not handed to the game-data manager, which would log its own word on it.
            EXPECT_FALSE(log.Contains("Server time reply"));
            EXPECT_FALSE(gc.first_time_server_fetch);
            EXPECT_TRUE(log.Contains("ErrorServerInfo"));
        }
        // The save and the user fetch are retried after 1 s, the server time after 5 s.
        const size_t before = Count(kind);
        g().Run(kind == "server_info" ? 5.1f : 1.1f);
        const bool retried =
            kind == "save_user" || kind == "fetch_user_data" || kind == "server_info";
        EXPECT_EQ(Count(kind), before + (retried ? 1 : 0));
    }
}

TEST_F(WebControlTest, ErrorTextsFileNotFoundPagesAndWhatIsOnlyLogged) {
    Online();
    web().first_fetch_success = true;
    // "error" inside a JSON value counts as an error reply.
    web().FetchUserData();
    Reply("fetch_user_data", "{\"trophies_gold\":1,\"last_server_update\":\"terror\"}");
    EXPECT_EQ(g().gc->trophies_gold, 0);
    EXPECT_TRUE(log.Contains("Error text: "));

    // A friends error ends the opener's wait; nothing else happens.
    web().fetching_friend_data = true;
    web().FetchFriends();
    Reply("fetch_friends", "Failed to connect to MySQL");
    EXPECT_FALSE(web().fetching_friend_data);
    EXPECT_TRUE(web().fetch_friends_null);
    EXPECT_FALSE(web().first_fetch_friends_facebook_success);

    // A page that is both "not found" and "ERROR" takes the file-not-found path only: a
    // failed fetch for the opener that waits, which shows page 53 itself.
    web().fetching_rank_data = true;
    web().FetchRank();
    Reply("fetch_rank", "ERROR: the resource you are looking for has been removed");
    EXPECT_TRUE(log.Contains("FILE NOT FOUND"));
    EXPECT_FALSE(web().fetching_rank_data);
    EXPECT_TRUE(web().fetch_rank_null);
    g().Run(0.5f);
    EXPECT_FALSE(g().mainWindow->window_is_active) << "no opener waited: no page";
    web().fetch_rank_null = false;

    // The server time's missing file stops asking for it in this run.
    web().GetServerInfo();
    Reply("server_info", "The resource you are looking for has been removed.");
    EXPECT_TRUE(web().getting_server_info);
    web().GetServerInfo();
    EXPECT_EQ(Count("server_info"), 1u);

    web().UpdateFriendCountServer();
    Reply("update_friend_count", "x9x,x10x");
    EXPECT_EQ(g().gc->newFriendsList, (std::vector<std::string>{"9", "10"}));
    web().SavePracticeString();
    Reply("save_practice", "saved");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR no matching header found"));
}

TEST_F(WebControlTest, ASaveReplyTakesOffOnlyTheResultsItsRequestCarried) {
    struct Case {
        const char* name;
        int32_t goldAtSend, goldAtReply, gamesAtSend, gamesAtReply;
        bool alreadySaved;
        int32_t goldAfter, gamesAfter, seasonGold;
    };
    const Case cases[] = {
        {"a game finished meanwhile keeps its count", 1, 2, 1, 2, false, 1, 1, 1},
        {"nothing left to take stays at zero", 1, 0, 3, 0, false, 0, 0, 1},
        {"already saved takes nothing", 1, 2, 1, 2, true, 2, 2, 0},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Online();
        GameControl& gc = *g().gc;
        gc.trophies_gold_other = tc.goldAtSend;
        gc.games_played_other = tc.gamesAtSend;
        web().SaveUser(2);
        gc.trophies_gold_other = tc.goldAtReply;
        gc.games_played_other = tc.gamesAtReply;
        Reply("save_user", std::string("{\"current_rating\":50,\"trophy_type_added\":2,") +
                               "\"version_game_data\":5,\"already_saved\":" +
                               (tc.alreadySaved ? "true}" : "false}"));
        EXPECT_EQ(gc.trophies_gold_other, tc.goldAfter);
        EXPECT_EQ(gc.games_played_other, tc.gamesAfter);
        EXPECT_EQ(gc.trophies_gold_current, tc.seasonGold);
        EXPECT_EQ(gc.current_rating, 50);
        EXPECT_TRUE(g().engine->server_save_success);
    }
}

TEST_F(WebControlTest, MissingResponsesBeforeTheFirstUserReplyAskAgainOncePerSecond) {
    Online();
    // A refused connection: every request fails in the frame after it was sent.
    web().FetchRank();
    size_t mostUserFetchesWaiting = 0;
    for (int frame = 0; frame < 5 * 60; ++frame) {
        size_t userWaiting = 0;
        for (const auto& p : g().http.pending) {
            if (p.request.headers[0].name == "fetch_user_data") ++userWaiting;
        }
        mostUserFetchesWaiting = std::max(mostUserFetchesWaiting, userWaiting);
        while (!g().http.pending.empty()) g().http.Fail(0);
        g().Frame();
    }
    EXPECT_EQ(mostUserFetchesWaiting, 1u);
    EXPECT_GE(Count("fetch_user_data"), 4u);
    EXPECT_LE(Count("fetch_user_data"), 5u);

    // After the first user reply a missing response asks for nothing more.
    g().Run(1.1f);
    Reply("fetch_user_data", kUserReply);
    EXPECT_TRUE(web().first_fetch_success);
    const size_t users = Count("fetch_user_data");
    web().FetchFriends();
    Fail("fetch_friends");
    g().Run(2);
    EXPECT_EQ(Count("fetch_user_data"), users);
}

TEST_F(WebControlTest, TheSaltNeverReachesTheLogAndReplyTextsAreCutAndEscaped) {
    Online();
    web().first_fetch_success = true;
    web().SaveUser(1);
    Reply("save_user", "ERROR " + std::string(1000, 'E') + "\nforged line\x01");
    web().FetchRank();
    Fail("fetch_rank");
    web().FetchUserData();
    Reply("fetch_user_data", "<html>bad</html>");
    for (const LogLine& l : log.lines()) {
        EXPECT_EQ(l.text.find(kSalt), std::string::npos) << l.text;
        EXPECT_EQ(l.text.find('\n'), std::string::npos) << l.text;
        EXPECT_LE(l.text.size(), 240u) << l.text;
    }
    EXPECT_TRUE(log.Contains("Error text: ERROR EEE"));
}

TEST_F(WebControlTest, ASaveAskedForByThePlayerStateIsSentInTheNextFrame) {
    Online();
    g().gc->invoke_save_user = true;
    g().Frame();
    EXPECT_FALSE(g().gc->invoke_save_user);
    ASSERT_EQ(Count("save_user"), 1u);
    EXPECT_EQ(Field(Last("save_user"), "trophy_type"), "0");
}

TEST_F(WebControlTest, AUserFetchWithoutASocialIdSendsNothingAndAsksNothing) {
    Online();
    LocalSocialSdk& sdk = *g().scene.FindComponent<LocalSocialSdk>(true);
    sdk.Init(nullptr, nullptr);
    sdk.LogOut();
    g().gc->fb_token = "";
    web().FetchUserData();
    // A missing response before the first user reply asks for no user either.
    web().GetServerInfo();
    Fail("server_info");
    g().Run(3);
    EXPECT_EQ(Count("fetch_user_data"), 0u);
    EXPECT_TRUE(sdk.queries.empty());
    EXPECT_FALSE(sdk.loginWaiting());
    EXPECT_FALSE(g().gc->connecting);
    EXPECT_FALSE(log.Contains("FB_LOGIN"));
}

}  // namespace
}  // namespace tw
