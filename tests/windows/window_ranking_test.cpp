#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "ranking_scene.h"
#include "windows/header_footer.h"

namespace tw {
namespace {

using WindowRankingTest = RankingScene;

TEST_F(WindowRankingTest, DivisionsAndRibbonsAtTheirBounds) {
    const std::pair<int32_t, int32_t> divisions[] = {{1, 1},   {299, 1}, {300, 2}, {599, 2},
                                                     {600, 3}, {899, 3}, {900, 4}, {949, 4},
                                                     {950, 5}, {1000, 5}};
    for (auto [score, division] : divisions)
        EXPECT_EQ(WindowRanking::Division(score), division) << score;
    const std::pair<int32_t, int> ribbons[] = {{1, 0},   {99, 0},   {100, 1},
                                               {949, 9}, {950, 10}, {1000, 10}};
    for (auto [score, entry] : ribbons)
        EXPECT_EQ(RibbonIndex(ranking->FetchRibbonSprite(score)), entry) << score;
}

// The score runs from the last shown score to the new one; the rank icon changes ribbon
// at every step passed, and the run ends at the new score with the timer counting again.
TEST_F(WindowRankingTest, ScoreAnimationScenarios) {
    struct Case {
        int32_t from, to;
        std::vector<int> ribbons;  // the rank icon's ribbons in the order shown
        float slider;              // at the end
    };
    const Case cases[] = {
        {150, 250, {1, 2}, 250.0f / 300}, {420, 380, {4, 3}, 80.0f / 300},
        {400, 350, {4, 3}, 50.0f / 300},  {960, 940, {10, 9}, 0.8f},
        {930, 970, {9, 10}, 1.0f},        {250, 650, {2, 3, 4, 5, 6}, 50.0f / 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        SetLastScore(c.from);
        SetRankForScore(c.to);
        player->timer_fetch_rank_active = false;  // as the opener leaves it
        window->ButtonRankingsFinal();
        std::vector<int> seen{RibbonIndex(ranking->iconCurrentRank->sprite)};
        std::vector<int32_t> scores;
        int ribbonFrames = 0;
        for (int i = 0; i < 600 && !ranking->window_active; ++i) Tick();
        ASSERT_TRUE(ranking->window_active);
        for (int i = 0; i < 60 * 60 && (ranking->slider_flashing || i < 2); ++i) {
            Tick();
            const int r = RibbonIndex(ranking->iconCurrentRank->sprite);
            if (seen.empty() || seen.back() != r) seen.push_back(r);
            scores.push_back(ranking->shown_global_score);
            if (ranking->ribbon_animating) ++ribbonFrames;
            EXPECT_FALSE(player->timer_fetch_rank_active && ranking->slider_flashing);
        }
        EXPECT_FALSE(ranking->slider_flashing);
        EXPECT_EQ(seen, c.ribbons);
        EXPECT_EQ(ranking->textGlobalScore->text, "Global Score: " + std::to_string(c.to));
        EXPECT_NEAR(ranking->sliderCurrent->value(), c.slider, 1e-3);
        EXPECT_EQ(ranking->last_global_score, c.to);
        EXPECT_TRUE(player->timer_fetch_rank_active);
        EXPECT_TRUE(ranking->textScoreDifference->object().activeSelf());
        const int32_t d = c.to - c.from;
        EXPECT_EQ(ranking->textScoreDifference->text,
                  d > 0 ? "(+" + std::to_string(d) + ")" : "(" + std::to_string(d) + ")");
        Seconds(1.0f);  // the flashing ends at its next step
        EXPECT_EQ(ranking->sliderFillImage->sprite, ranking->sliderFillYellow);
        // The count moves one way only; each ribbon change takes its 3 s (a loss 2 s).
        for (size_t i = 1; i < scores.size(); ++i) {
            if (c.to > c.from) {
                EXPECT_GE(scores[i], scores[i - 1]);
            } else {
                EXPECT_LE(scores[i], scores[i - 1]);
            }
        }
        EXPECT_GE(ribbonFrames, static_cast<int>((seen.size() - 1) * 2 * 60) - 5);
        window->ButtonClose();
        Seconds(1.5f);
    }
}

TEST_F(WindowRankingTest, NoChangeShowsTheGreyDifferenceAtOnce) {
    SetLastScore(500);
    SetRankForScore(500);
    LogCapture capture;
    OpenRanking();
    EXPECT_TRUE(capture.Contains("no difference in update"));
    EXPECT_EQ(ranking->textScoreDifference->text, "(+0)");
    EXPECT_EQ(ranking->textScoreDifference->color, ranking->colorScoreSame);
    EXPECT_TRUE(ranking->textScoreDifference->object().activeSelf());
    EXPECT_TRUE(player->timer_fetch_rank_active);
}

// Leaving the window in any way ends the run in its end state and stops the re-fetch.
TEST_F(WindowRankingTest, ClosingMidRunEndsTheAnimationAndTheRefetch) {
    SetLastScore(150);
    SetRankForScore(250);
    window->ButtonRankingsFinal();
    Seconds(3.0f);
    ASSERT_TRUE(ranking->slider_flashing);
    Tap(window->buttonClose->object().WorldPosition().xy());
    Seconds(1.5f);
    EXPECT_FALSE(window->window_is_active);
    EXPECT_FALSE(ranking->window_active);
    EXPECT_FALSE(ranking->slider_flashing);
    EXPECT_FALSE(ranking->ribbon_animating);
    EXPECT_EQ(ranking->iconCurrentRank->color.a, 1.0f);
    EXPECT_EQ(RibbonIndex(ranking->iconCurrentRank->sprite), 2);
    EXPECT_EQ(ranking->last_global_score, 250);
    EXPECT_TRUE(player->timer_fetch_rank_active);
    const size_t fetches = Requests("fetch_rank");
    social->internet_verified = false;
    Seconds(65.0f);
    EXPECT_EQ(Requests("fetch_rank"), fetches);
    EXPECT_FALSE(window->window_is_active);  // no page 30 or 53 over the game
}

TEST_F(WindowRankingTest, OpenWindowRefetchesEverySixtySeconds) {
    SetLastScore(500);
    SetRankForScore(500);
    OpenRanking();
    const size_t fetches = Requests("fetch_rank");
    Seconds(61.0f);
    EXPECT_EQ(Requests("fetch_rank"), fetches + 1);
    EXPECT_TRUE(web->fetching_rank_data);
    // No response: page 53, returning to the menu.
    web->fetch_rank_null = true;
    Seconds(2.0f);
    EXPECT_EQ(window->current_help_window, 53);
    EXPECT_EQ(window->pending_window_server, 7);
    EXPECT_FALSE(web->fetch_rank_null);
}

TEST_F(WindowRankingTest, TheRankTimerRunsAgainAfterTheRankingIsLeftDuringItsRefetch) {
    struct Case {
        const char* what;
        bool closeButton;  // else the menu's way: OK on the ranking, then another page
        bool noResponse;
    };
    const Case cases[] = {
        {"the close button, then the reply", true, false},
        {"away to another page, then the reply", false, false},
        {"the close button, then no response", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLastScore(500);
        SetRankForScore(500);
        OpenRanking();
        Seconds(61.0f);
        ASSERT_TRUE(web->fetching_rank_data);  // the re-fetch waits for its reply
        ASSERT_FALSE(player->timer_fetch_rank_active);
        if (c.closeButton) {
            Tap(window->buttonClose->object().WorldPosition().xy());
        } else {
            window->ButtonSettings();
        }
        Seconds(1.5f);
        if (c.noResponse) {
            web->fetch_rank_null = true;
            web->fetching_rank_data = false;
        } else {
            web->fetching_rank_data = false;  // as the rank reply handler does
        }
        Seconds(1.5f);
        EXPECT_TRUE(player->timer_fetch_rank_active);
        const double before = player->timer_fetch_rank;
        Seconds(2.0f);
        EXPECT_GT(player->timer_fetch_rank, before);
        window->ButtonClose();
        Seconds(1.5f);
        web->fetch_rank_null = false;
    }
}

TEST_F(WindowRankingTest, TheTopDivisionHasItsOwnCaption) {
    SetLastScore(980);
    SetRankForScore(980);
    OpenRanking();
    Seconds(1.0f);
    EXPECT_EQ(ranking->textDivisionProgress->text, "Top Division Progress");
    EXPECT_NE(ranking->textDivisionProgress->color.r,
              Main_References::control->colorGreenDivision.r);
}

TEST_F(WindowRankingTest, ScoresOutsideTheRangeAreClamped) {
    player->total_players_ranked = 1000;
    player->player_rank = 1500;  // a rank above the total
    SetLastScore(-5);            // a tampered save
    EXPECT_EQ(ranking->last_global_score, 1);
    window->ButtonRankingsFinal();
    Seconds(1.0f);
    EXPECT_EQ(ranking->new_global_score, 1);
    SetLastScore(5000);
    EXPECT_EQ(ranking->last_global_score, 1000);
    EXPECT_EQ(ranking->last_division, 5);
}

TEST_F(WindowRankingTest, CountdownTexts) {
    SetLastScore(500);
    SetRankForScore(500);
    player->gameData.rating_version = 3;
    player->gameData.minutes_until_fetch_rank = 10;
    struct Case {
        bool serverTimeKnown;
        TimeSpan left;
        float rankTimer;
        const char* season;
        const char* next;
    };
    const TimeSpan twoDays = TimeSpan::FromDays(2) + TimeSpan::FromHours(4) +
                             TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(6);
    const Case cases[] = {
        {true, twoDays, 75.4f, "Season 3 Ends In 2d:4h:5m:6s", "Next Update In 8:44"},
        {true, TimeSpan::FromSeconds(-90), 700, "Season 3 Ends In 0d:0h:0m:0s",
         "Next Update In 0:00"},
        {false, twoDays, 0, "Season 3 Ends In 0d:0h:0m:0s", "Next Update In 10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        player->first_time_server_fetch = c.serverTimeKnown;
        player->gameData.dateTime = UtcDateTime::Now();
        player->server_timer = 0;
        player->gameData.dateSeasonEnd = player->gameData.dateTime + c.left;
        player->timer_fetch_rank = c.rankTimer;
        ranking->OpenRankingWindow();
        EXPECT_EQ(ranking->textSeasonTimer->text, c.season);
        EXPECT_EQ(ranking->textNextUpdateTimer->text, c.next);
    }
}

TEST_F(WindowRankingTest, RankingOpenerFetchesOnceAndOpens) {
    player->first_time_rank_fetch = false;  // no rank known in this run: a fetch is due
    // The header's rating opens the ranking; a second tap while the first waits does nothing.
    const Vec2 rating = Main_References::control->headerFooterScript->ratingText->object()
                            .parent()
                            ->WorldPosition()
                            .xy();
    Tap(rating);
    Tap(rating);
    Seconds(0.5f);
    EXPECT_EQ(Requests("fetch_rank"), 1u);
    EXPECT_FALSE(player->timer_fetch_rank_active);
    SetRankForScore(420);
    web->fetching_rank_data = false;  // the rank reply arrived
    Seconds(1.5f);
    EXPECT_TRUE(window->window_is_active);
    EXPECT_EQ(window->current_window, 13);
    EXPECT_TRUE(ranking->window_active);
}

TEST_F(WindowRankingTest, RankingOpenerExplainsWhyNot) {
    struct Case {
        bool internet, loggedIn, notRanked;
        int32_t page;
    };
    const Case cases[] = {
        {false, true, false, 30}, {true, false, false, 17}, {true, true, true, 35}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        social->internet_verified = c.internet;
        session.Set(scene, c.loggedIn);
        ranking->not_ranked = c.notRanked;
        player->first_time_rank_fetch = false;
        window->ButtonRankings();
        web->fetching_rank_data = false;
        Seconds(1.5f);
        EXPECT_EQ(window->current_window, 9);
        EXPECT_EQ(window->current_help_window, c.page);
        if (c.notRanked) {
            EXPECT_TRUE(player->timer_fetch_rank_active);
        }
        window->ButtonClose();
        Seconds(1.5f);
    }
}

TEST_F(WindowRankingTest, MoreInfoShowsTheScoreAsAPercentage) {
    const std::pair<int32_t, const char*> cases[] = {{755, "75.5"}, {750, "75"}};
    for (auto [score, p] : cases) {
        SCOPED_TRACE(score);
        SetLastScore(score);
        SetRankForScore(score);
        OpenRanking();
        Tap(CentreOf(SubWindow(13), "ButtonMoreInfo"));
        Seconds(1.5f);
        EXPECT_EQ(window->current_help_window, 40);
        EXPECT_EQ(window->textGlobalScoreHelp40->text, std::to_string(score));
        EXPECT_NE(
            window->textGlobalScoreHelp402->text.find(std::string("around the ") + p + "% mark"),
            std::string::npos)
            << window->textGlobalScoreHelp402->text;
        EXPECT_FLOAT_EQ(window->sliderRankMoreInfo->value(), static_cast<float>(score) / 10);
        window->ButtonClose();
        Seconds(1.5f);
    }
}

}  // namespace
}  // namespace tw
