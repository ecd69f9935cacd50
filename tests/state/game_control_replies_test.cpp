#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "state/asset_manager.h"
#include "state/main_loading.h"
#include "web_scene.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

using ServerRepliesTest = WebTest;

WindowRanking& Ranking(GameFlowScene& g) {
    return *g.refs->windowRankingScript;
}

TEST_F(ServerRepliesTest, SaveRepliesCountTheRollOverAndThenTheNewSeason) {
    Online();
    GameControl& gc = *g().gc;
    Ranking(g());
    gc.trophies_gold_current = 3;
    web().SaveUser(2);
    Reply("save_user",
          "{\"current_rating\":120,\"trophy_type_added\":2,\"is_rolling\":1,"
          "\"rolled_over\":false,\"already_saved\":false,\"version_game_data\":5}");
    EXPECT_EQ(gc.trophies_gold_rolling, 1);
    EXPECT_EQ(gc.trophies_gold_current, 4);
    EXPECT_EQ(gc.current_rating, 120);

    gc.games_played_current = 9;
    web().SaveUser(4);
    // The season that ended left its division trophy in the list the reply carries.
    Reply("save_user",
          "{\"trophy_type_added\":4,\"is_rolling\":1,\"rolled_over\":true,\"rating_version\":8,"
          "\"already_saved\":true,\"version_game_data\":5,\"trophyJson\":"
          "\"[{\\\"type\\\":2,\\\"season\\\":7,\\\"rank\\\":10,\\\"total_players\\\":100}]\"}");
    EXPECT_EQ(gc.trophies_gold_current, 1);
    EXPECT_EQ(gc.trophies_bronze_current, 1);
    EXPECT_EQ(gc.trophies_gold_rolling + gc.trophies_bronze_rolling, 0);
    EXPECT_EQ(gc.games_played_current, 1);
    EXPECT_EQ(gc.gameData.rating_version, 8);
    const auto& queue = g().mainWindow->pending_popup_window;
    EXPECT_EQ(std::count(queue.begin(), queue.end(), 46), 1);  // the roll-over popup
    // Absent keys read as zero: the rating of this reply is 0.
    EXPECT_EQ(gc.current_rating, 0);
}

TEST_F(ServerRepliesTest, ASaveReplyKeepsOrReplacesTheTrophyListAndAsksForNewGameData) {
    struct Case {
        const char* name;
        std::string trophyJson;  // as a JSON value
        size_t trophies;
    };
    const Case cases[] = {
        {"empty keeps the list", "\"\"", 1},
        {"a list replaces it", std::string("\"") + "[{\\\"type\\\":1},{\\\"type\\\":2}]" + "\"", 2},
        {"a broken list keeps it", "\"[{\\\"type\\\":\"", 1},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Online();
        GameControl& gc = *g().gc;
        Ranking(g()).not_ranked = true;
        gc.trophyList = {std::make_shared<TrophyInfo>()};
        const int32_t saves = gc.saves;
        web().SaveUser(1);
        Reply("save_user", "{\"trophyJson\":" + tc.trophyJson + ",\"version_game_data\":6}");
        EXPECT_EQ(gc.trophyList.size(), tc.trophies);
        EXPECT_TRUE(log.Contains("Downloading New Version : 6"));  // the game data follows
        EXPECT_TRUE(log.Contains("FetchNewServerInfo"));
        EXPECT_EQ(gc.timer_fetch_rank, gc.gameData.minutes_until_fetch_rank * 60.0f);
        // The reply's own save, and the one that ends the game-data update (its download
        // fails at once: this scene has no bundle address).
        EXPECT_EQ(gc.saves, saves + 2);
        EXPECT_TRUE(g().engine->server_save_success);
    }
}

TEST_F(ServerRepliesTest, TheUserRecordReplacesTheCountsAndIsSaved) {
    Online();
    GameControl& gc = *g().gc;
    WindowRanking& ranking = Ranking(g());
    gc.global_score = 640;
    ranking.last_global_score = 1;
    gc.trophies_gold_other = 2;
    gc.current_rating = 77;
    gc.friend_count = 0;
    const int32_t saves = gc.saves;
    MainLoading& loading = *g().refs->mainLoadingScript;
    web().FetchUserData();
    gc.connecting = true;
    g().Frame();
    ASSERT_TRUE(loading.panel_shown);
    Reply("fetch_user_data",
          std::string("{\"trophies_diamond\":1,\"trophies_gold\":5,\"games_played\":30,"
                      "\"games_played_current\":4,\"trophies_silver_current\":2,"
                      "\"last_server_update\":\"Mon 10:00\",\"player_rank\":12,"
                      "\"total_players\":900,\"friend_count_server\":\"12\",\"trophyJson\":\"") +
              "[{\\\"type\\\":1}]\"}");
    EXPECT_EQ(gc.trophies_diamond, 1);
    EXPECT_EQ(gc.trophies_gold, 5);
    EXPECT_EQ(gc.games_played, 30);
    EXPECT_EQ(gc.trophies_silver_current, 2);
    EXPECT_EQ(gc.trophies_gold_other, 0);
    EXPECT_EQ(gc.last_server_update, "Mon 10:00");
    EXPECT_EQ(gc.player_rank, 12);
    EXPECT_EQ(gc.total_players_ranked, 900);
    EXPECT_TRUE(gc.first_time_rank_fetch);
    EXPECT_TRUE(ranking.was_updated);
    EXPECT_FALSE(ranking.not_ranked);
    EXPECT_EQ(ranking.last_global_score, gc.global_score);  // the last rank info refreshed
    EXPECT_EQ(gc.trophyList.size(), 1u);
    EXPECT_EQ(gc.current_rating, 77);  // the record's rating keys are not the client's
    EXPECT_EQ(gc.saves, saves + 1);
    EXPECT_TRUE(gc.timer_fetch_rank_active);
    EXPECT_TRUE(web().first_fetch_success);
    // The header took the view and shows the record's counts.
    EXPECT_EQ(g().header->textTrophiesGold->text, "5");
    EXPECT_EQ(g().header->textTrophiesDiamond->text, "1");
    EXPECT_FALSE(loading.panel_shown);  // no friends to fetch: the loading ends
    EXPECT_EQ(Count("update_friend_count"), 0u);
    EXPECT_EQ(Count("fetch_friends"), 0u);
}

TEST_F(ServerRepliesTest, AFriendCountWithASocialIdAsksForTheFriendCountUpdate) {
    const std::pair<const char*, size_t> cases[] = {{"x12x", 1}, {"12", 0}, {"", 0}};
    for (const auto& [text, updates] : cases) {
        SCOPED_TRACE(text);
        Online();
        web().FetchUserData();
        Reply("fetch_user_data", std::string("{\"friend_count_server\":\"") + text + "\"}");
        EXPECT_EQ(Count("update_friend_count"), updates);
    }
}

TEST_F(ServerRepliesTest, AnUnknownPlayerCountsTheLastTrophyAndStillFetchesTheFriends) {
    Online();
    GameControl& gc = *g().gc;
    Ranking(g());
    g().engine->last_trophy_earned = 2;
    gc.friend_count = 3;
    const int32_t saves = gc.saves;
    web().FetchUserData();
    Reply("fetch_user_data", "user does not exist");
    EXPECT_EQ(gc.trophies_gold_current, 1);
    EXPECT_EQ(gc.saves, saves);  // nothing saved
    EXPECT_TRUE(gc.timer_fetch_rank_active);
    EXPECT_TRUE(web().first_fetch_success);
    EXPECT_TRUE(g().refs->windowRankingScript->not_ranked);
    EXPECT_EQ(Count("fetch_friends"), 1u);
}

// However many replies say so, the server not knowing the player counts the trophy just
// won once; the next trophy counts again.
TEST_F(ServerRepliesTest, AnUnknownPlayerCountsEachTrophyOnceHoweverOftenItIsSaid) {
    Online();
    GameControl& gc = *g().gc;
    g().Lay({{1, 1}, {1, 2}, {1, 3}});
    g().engine->HandleResults();  // three piles: a bronze
    for (int i = 0; i < 3; ++i) {
        web().FetchUserData();
        Reply("fetch_user_data", "user does not exist");
    }
    EXPECT_EQ(gc.trophies_bronze_current, 1);
    g().engine->InitGame();  // the next game
    g().Lay({{1, 1}, {1, 2}, {1, 3}});
    g().engine->HandleResults();
    web().FetchUserData();
    Reply("fetch_user_data", "user does not exist");
    EXPECT_EQ(gc.trophies_bronze_current, 2);
}

TEST_F(ServerRepliesTest, RankRepliesRankOrUnrankAndAlwaysStampTheCheck) {
    Online();
    GameControl& gc = *g().gc;
    WindowRanking& ranking = Ranking(g());
    gc.last_checked_rank = UtcDateTime::Now() - TimeSpan::FromDays(5);
    web().fetching_rank_data = true;
    web().FetchRank();
    Reply("fetch_rank", "{\"player_rank\":0,\"rating_version\":9,\"version_game_data\":5}");
    EXPECT_TRUE(ranking.not_ranked);
    EXPECT_TRUE(log.Contains("PlayerNotRankedThisSeason"));
    EXPECT_EQ(gc.gameData.rating_version, 9);
    EXPECT_EQ(WholeDaysBetween(gc.last_checked_rank, UtcDateTime::Now()), 0);
    EXPECT_TRUE(gc.first_time_rank_fetch);
    EXPECT_FALSE(web().fetching_rank_data);

    // Handed an error text the handler stamps the check but changes no rank.
    gc.player_rank = 5;
    gc.HandleFetchRank("Wrong hash");
    EXPECT_EQ(gc.player_rank, 5);
}

struct ReminderCase {
    const char* name;
    TimeSpan rank, login, friends;  // how long ago each was last shown
    bool loggedIn;
    int32_t page;           // shown, or 0
    bool stamped;           // a date was stamped and saved
    bool loginUntouched;    // the log-in date stays (one reminder per check)
    bool shareLink = true;  // the game data gives the invite a link to share
};

TEST_F(ServerRepliesTest, OneReminderPerCheckByWholeDays) {
    const TimeSpan nearlyTwo = TimeSpan::FromDays(1) + TimeSpan::FromHours(23);
    const TimeSpan two = TimeSpan::FromDays(2), three = TimeSpan::FromDays(3), none{};
    const ReminderCase cases[] = {
        {"1 day 23 h is one whole day", nearlyTwo, none, none, true, 0, false, true},
        {"2 days since the rank check", two, none, none, true, 38, true, true},
        {"rank and log-in due: the rank only", two, three, three, true, 38, true, true},
        {"log-in reminder for a player not logged in", none, two, none, false, 17, true, false},
        {"friends after 3 days", none, none, three, true, 42, true, true},
        // The friends reminder asks for a share, which is not offered without a link.
        {"friends after 3 days with nothing to share", none, none, three, true, 0, true, true,
         false},
        {"friends at 2 days is not due", none, none, two, true, 0, false, true},
        {"stamped even when the page is not for the player", two, none, none, false, 0, true, true},
    };
    for (const ReminderCase& tc : cases) {
        SCOPED_TRACE(tc.name);
        Online();
        ASSERT_TRUE(g().StartFirstGame());
        GameControl& gc = *g().gc;
        session.Set(g().scene, tc.loggedIn);
        gc.gameData.share_url_friends = tc.shareLink ? "https://tarnwick.example/invite" : "";
        const UtcDateTime now = UtcDateTime::Now();
        gc.last_checked_rank = now - tc.rank;
        gc.last_asked_login = now - tc.login;
        gc.last_asked_friends = now - tc.friends;
        const UtcDateTime loginBefore = gc.last_asked_login;
        const int32_t saves = gc.saves;
        gc.CheckForLastChecks();
        g().Run(0.5f);
        EXPECT_EQ(g().PageShown(), tc.page);
        EXPECT_EQ(gc.saves, saves + (tc.stamped ? 1 : 0));
        EXPECT_EQ(gc.last_asked_login == loginBefore, tc.loginUntouched);
    }
}

}  // namespace
}  // namespace tw
