/*
 * Opens the profile page, sub-window 8, in the full scene and checks its texts, panels, trophy
 * rows and season switch. The fixture builds on the logged-in player of the ranking scene; a test
 * changes the player's record first, opens the page, lets time pass and then reads the widgets.
 * Trophies reach the page as JSON text and come out as list entries, and views exist for the
 * entries on show. Input goes through taps at control positions, so the page has to finish its
 * animations before the next tap.
 */
#include <gtest/gtest.h>

#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "ranking_scene.h"
#include "windows/header_footer.h"
#include "windows/profile_scroller_cell_view.h"
#include "windows/profile_scroller_controller.h"

namespace tw {
namespace {

// The list is fetched by a member initializer, which runs after the base constructor has settled
// the scene and set up the player.
struct ProfileWindowTest : RankingScene {
    ProfileScrollerController* list = Main_References::control->profileScrollerController;

    // The profile's id and the friend flag are set before the page is chosen and activated. An id
    // equal to the player's own token opens the own profile; any other opens a friend's. The
    // second at the end lets the opening run before a test reads or taps.
    void OpenProfile(const std::string& id) {
        window->viewing_friend_profile = id != player->fb_token;
        window->player_id = id;
        window->SetSubWindows(8);
        window->ActivateWindow();
        Seconds(1.0f);
    }
    // A null object counts as inactive.
    bool Active(const SceneObject* o) const { return o != nullptr && o->activeSelf(); }
    // The rows' views in the list's order.
    std::vector<ProfileScrollerCellView*> Rows() const {
        std::vector<ProfileScrollerCellView*> rows;
        // Holds just the rows on show, so the result depends on the scroll position. The cast
        // relies on this list using one kind of cell view.
        for (ListCellView* v : list->myScroller->shownViews())
            rows.push_back(static_cast<ProfileScrollerCellView*>(v));
        std::sort(rows.begin(), rows.end(),
                  [](auto* a, auto* b) { return a->dataIndex < b->dataIndex; });
        return rows;
    }
};

TEST_F(ProfileWindowTest, LoggedOutShowsPlaceholders) {
    // The base fixture has logged the player in, so the session is taken away before the page
    // opens.
    session.Set(scene, false);
    OpenProfile(player->fb_token);
    EXPECT_EQ(window->bannerText->text, "? ? ?");
    EXPECT_EQ(profile->textRating->text, "?");
    EXPECT_EQ(profile->textGoldTrophies->text, "?");
    EXPECT_EQ(profile->profilePic->sprite, social->profile_pic_missing);
    EXPECT_TRUE(Active(profile->notLoggedIn));
    EXPECT_FALSE(Active(profile->profileScroller));
    EXPECT_FALSE(Active(profile->noTrophiesYet));
}

TEST_F(ProfileWindowTest, NoTrophiesPanelHasItsButtonOnTheOwnProfileOnly) {
    auto friendRecord = std::make_shared<FriendData>();
    friendRecord->fb_id = "x7x";
    friendRecord->fb_name = "Bea";
    friendRecord->rating = 12345;
    // The friend's name and rating come from this record; x7x opened without it would show
    // placeholders, as x99x does below.
    player->friendsBox = {friendRecord};
    // An empty text brings up the panel for no trophies, whereas the JSON array [] brings up an
    // empty list.
    player->trophyJson.clear();
    OpenProfile(player->fb_token);
    EXPECT_EQ(window->bannerText->text, "Ada");
    EXPECT_TRUE(Active(profile->noTrophiesYet));
    EXPECT_TRUE(Active(profile->noTrophiesButton));
    Tap(profile->noTrophiesButton->WorldPosition().xy());
    Seconds(1.5f);
    EXPECT_EQ(window->current_help_window, 50);
    window->ButtonClose();
    Seconds(1.5f);
    OpenProfile("x7x");
    EXPECT_EQ(window->bannerText->text, "Bea");
    EXPECT_EQ(profile->textRating->text, "12,345");
    EXPECT_EQ(profile->textGamesPlayed->text, "0");
    EXPECT_TRUE(Active(profile->noTrophiesYet));
    EXPECT_FALSE(Active(profile->noTrophiesButton));
    window->ButtonClose();
    Seconds(1.5f);
    // An id without a record: the placeholders, not the profile shown before.
    OpenProfile("x99x");
    EXPECT_EQ(window->bannerText->text, "? ? ?");
}

TEST_F(ProfileWindowTest, TheNoTrophiesTextSaysWhatTheCountsBesideItShow) {
    // The list holds diamonds and season trophies from the game server; the counts are the
    // player's own, medals and diamonds not yet sent included.
    struct Case {
        const char* name;
        int32_t diamond, bronze;  // all time
        bool season;              // the season view, with nothing this season
        const char* text;
    };
    // The all-time wording depends on the counts: a counted diamond decides it even with medals
    // present, as in the third case with 1 diamond and 3 bronze. The season view has its own
    // wording, whatever the all-time counts are.
    const Case cases[] = {
        {"nothing", 0, 0, false,
         "No trophies yet. Finish a game with one pile left to earn a diamond."},
        {"bronze medals", 0, 3, false,
         "Medals are counted above; diamonds and season trophies are listed here. Finish a game "
         "with one pile left to earn a diamond."},
        {"a diamond counted, not in the list", 1, 3, false,
         "Diamonds are listed here once the game server has them."},
        {"medals, none this season", 1, 3, true,
         "No trophies this season yet. Finish a game with one pile left to earn a diamond."},
    };
    const HeaderFooter& bar = *Main_References::control->headerFooterScript;
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        player->trophyJson.clear();
        // Only the all-time counts are set, so they can differ from the empty list, and the
        // season's bronze figure stays 0.
        player->trophies_diamond = tc.diamond;
        player->trophies_bronze = tc.bronze;
        // Menu, Profile, as the player opens it.
        Tap(bar.buttonMenu->object().WorldPosition().xy());
        Seconds(1.0f);
        Tap(CentreOf(SubWindow(7), "ButtonProfile"));
        Seconds(1.2f);
        ASSERT_EQ(window->current_window, 8);
        // The view is tapped in every case, so that the expected text does not hang on the view
        // the page opens with.
        Tap(CentreOf(SubWindow(8), tc.season ? "ButtonCurrent" : "ButtonAllTime"));
        Seconds(1.0f);
        ASSERT_TRUE(Active(profile->noTrophiesYet));
        EXPECT_EQ(profile->textBronzeTrophies->text, std::to_string(tc.season ? 0 : tc.bronze));
        const Text* text = profile->noTrophiesYet->GetComponentInChildren<Text>(true);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, tc.text);
        Tap(window->buttonClose->object().WorldPosition().xy());
        Seconds(1.0f);
        // The next case starts at the menu button, so the window has to be fully closed by now.
        ASSERT_FALSE(window->window_is_active);
    }
}

TEST_F(ProfileWindowTest, TrophyRowsNewestFirstWithTheirTexts) {
    // Five entries out of order: three dated, one without a date and one whose date cannot be
    // read. The expected order is those last two, then 2019, 2018 and 2017.
    player->trophyJson =
        R"([{"type":1,"dateTime":"2018-03-03 10:00:00","season":0,"edition":2},)"
        R"({"type":2,"dateTime":"2019-05-12 10:00:00","rank":50,"total_players":100,"season":4},)"
        R"({"type":1,"season":2,"edition":13},)"
        R"({"type":2,"dateTime":"2017-01-11 10:00:00","rank":1,"total_players":1},)"
        R"({"type":1,"dateTime":"not a date","edition":1}])";
    OpenProfile(player->fb_token);
    ASSERT_TRUE(Active(profile->profileScroller));
    ASSERT_EQ(list->_data.size(), 5u);
    // Undated (and unreadable) first, then the later dates first.
    EXPECT_EQ(list->_data[2].trophy->dateTime, "2019-05-12 10:00:00");
    EXPECT_EQ(list->_data[3].trophy->dateTime, "2018-03-03 10:00:00");
    EXPECT_EQ(list->_data[4].trophy->dateTime, "2017-01-11 10:00:00");
    const auto rows = Rows();
    // The loop below indexes rows 0 and 1, so the test stops here when fewer are shown.
    ASSERT_GE(rows.size(), 2u);
    // Rows 0 and 1 are the undated diamond and the unreadable one, in either order.
    for (int i = 0; i < 2; ++i) {
        const std::string text = rows[static_cast<size_t>(i)]->dateTimeText->text;
        EXPECT_TRUE(text == "January 1st, 1" || text.empty()) << text;
    }
    // The dated trophies sit at the end of the list, at indices 2 to 4; scrolling there and
    // ticking once gives the last rows their views.
    list->myScroller->SetScrollPosition(list->myScroller->maxScroll());
    Tick();
    for (ProfileScrollerCellView* row : Rows()) {
        // Views are matched to trophies through their data index, since a view's place among those
        // shown changes with scrolling.
        const TrophyInfo& t = *list->_data[static_cast<size_t>(row->dataIndex)].trophy;
        if (t.dateTime == "2018-03-03 10:00:00") {
            EXPECT_EQ(row->dateTimeText->text, "March 3rd, 2018");
            // Season 0 stands for no season and is written as n/a.
            EXPECT_EQ(row->textSeason->text, "Season: n/a");
            EXPECT_EQ(row->textEdition->text, "Edition: 2nd");
        } else if (t.dateTime == "2019-05-12 10:00:00") {
            // Rank 50 of 100 leaves 51 players at that rank or below, 51/100 of 1000, hence 510.
            // Rank 1 of 1 gives the full 1000.
            EXPECT_EQ(row->textGlobalScore->text, "Global Score: 510");
            EXPECT_EQ(row->trophyIcon->sprite, ranking->FetchRibbonSprite(510));
        } else if (t.dateTime == "2017-01-11 10:00:00") {
            EXPECT_EQ(row->textGlobalScore->text, "Global Score: 1000");
            EXPECT_EQ(row->trophyIcon->sprite, ranking->ribbonSprites[10]);
        }
    }
}

TEST_F(ProfileWindowTest, EmptyTrophyArrayShowsTheEmptyList) {
    player->trophyJson = "[]";
    OpenProfile(player->fb_token);
    EXPECT_TRUE(Active(profile->profileScroller));
    EXPECT_FALSE(Active(profile->noTrophiesYet));
    EXPECT_TRUE(list->_data.empty());
}

TEST_F(ProfileWindowTest, SeasonButtonsFlipTheFiguresAtTheMidpoint) {
    // All-time and season figures differ, 4 against 1, so the text tells which set is shown.
    player->trophies_gold = 4;
    player->trophies_gold_current = 1;
    OpenProfile(player->fb_token);
    EXPECT_EQ(profile->textGoldTrophies->text, "4");
    const Vec2 current = CentreOf(SubWindow(8), "ButtonCurrent");
    const Vec2 allTime = CentreOf(SubWindow(8), "ButtonAllTime");
    // Press and release take one tick each, so the next checks fall at the very start of the flip:
    // the chosen view has changed already, the figures have not.
    input.Press(current);
    Tick();
    input.Release(current);
    Tick();
    EXPECT_TRUE(profile->animating_stats);
    EXPECT_TRUE(profile->rating_current);
    Tap(allTime);  // ignored during the flip
    EXPECT_TRUE(profile->rating_current);
    // The figures switch at the half turn (0.3 s), not before.
    Seconds(0.2f);
    EXPECT_EQ(profile->textGoldTrophies->text, "4");
    // Now past 0.4 s, beyond the half turn.
    Seconds(0.2f);
    EXPECT_EQ(profile->textGoldTrophies->text, "1");
    Seconds(0.5f);
    EXPECT_FALSE(profile->animating_stats);
    // The flip works on the vertical scale, which has to end at exactly full size.
    EXPECT_EQ(profile->medalStatsBackgrounds[0]->localScale.y, 1.0f);
    EXPECT_EQ(profile->iconButtonCurrent->sprite, Main_References::control->sliderBackgroundYellow);
}

}  // namespace
}  // namespace tw
