/*
 * Drives the friends board from the player's side and checks what it then shows. The tests put
 * records into the player's friendsBox, open the board through the main window or the menu, let
 * scene time pass, and read the row views, the texts and the window numbers. The rows come from
 * the board's _data, which holds the listed friends and the player, so counts are one above the
 * friends listed. Windows and fetches take time to finish, so a check made before the Seconds call
 * that precedes it would meet a window still on its way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "ranking_scene.h"
#include "windows/rank_scroller_cell_view.h"
#include "windows/rank_scroller_controller.h"

namespace tw {
namespace {

// The base scene is built before this member is set, so Main_References::control has to be filled
// in by then. In these tests sub-window 3 is the board, 7 the menu and 8 a profile.
struct FriendsBoardTest : RankingScene {
    RankScrollerController* board = Main_References::control->rankScrollerController;

    // A record with two gold trophies of all time and one of the current season, so a row showing
    // the wrong count is told apart. The version says which season the record's current figures
    // belong to.
    FriendRef Friend(const std::string& id, int32_t rating, int32_t version) {
        auto f = std::make_shared<FriendData>();
        f->fb_id = id;
        f->fb_name = "Friend " + id;
        f->rating = rating;
        f->rating_version = version;
        f->trophies_gold = 2;
        f->trophies_gold_current = 1;
        return f;
    }
    // Opens the board as the friends opener does once the records are fresh.
    void OpenBoard() {
        window->ButtonFriends();
        Seconds(1.5f);
    }
    bool BoardShown() const { return window->window_is_active && window->current_window == 3; }
};

// Ratings run from 12345 down to 12338 and the player ranks below them all, which gives eight
// friends plus one, "9th of 9". The first row must be the friend rated 12345, with the all-time
// gold count of 2 and not the season's 1.
TEST_F(FriendsBoardTest, RowsShowTheBoardAndOnlyTheOwnRowIsGreen) {
    for (int i = 0; i < 8; ++i)
        player->friendsBox.push_back(Friend("x" + std::to_string(i + 1) + "x", 12345 - i, 1));
    OpenBoard();
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(board->_data.size(), 9u);
    EXPECT_EQ(window->textPositionFriends->text, "9th of 9");
    const auto& shown = board->myScroller->shownViews();
    ASSERT_FALSE(shown.empty());
    for (ListCellView* v : shown) {
        auto* row = static_cast<RankScrollerCellView*>(v);
        // The player's row is known by its id alone, so its colour does not depend on its place in
        // the list.
        const bool own = row->playerId == player->fb_token;
        EXPECT_EQ(row->background->sprite, own ? Main_References::control->sliderBackgroundGreen
                                               : Main_References::control->sliderBackgroundGray);
    }
    auto* first = static_cast<RankScrollerCellView*>(shown.front());
    EXPECT_EQ(first->ratingText->text, "Rating: 12,345");
    EXPECT_EQ(first->trophiesGold->text, "2");
    // Scrolled to the end, the arrows show that rows lie above.
    board->myScroller->SetScrollPosition(board->myScroller->maxScroll());
    Seconds(1.2f);
    EXPECT_TRUE(board->arrowsUp->activeSelf());
    EXPECT_FALSE(board->arrowsDown->activeSelf());
}

// Versions alternate between 1 and 7, so neighbouring rows differ in whether their season figures
// count. Scrolling to the end makes row views serve new records, and a figure left unset there
// would still show the previous person's.
TEST_F(FriendsBoardTest, RecycledRowsNeverKeepAnotherPersonsFigures) {
    for (int i = 0; i < 8; ++i)
        player->friendsBox.push_back(
            Friend("x" + std::to_string(i + 1) + "x", 900 - i, i % 2 == 0 ? 1 : 7));
    OpenBoard();
    // The season board of an all-time list: rows of another season read 0.
    player->rank_type = 2;
    // SetData is called directly after rank_type changes, so friends of both versions stay listed;
    // the mode button would drop those of another season.
    board->SetData();
    board->myScroller->SetScrollPosition(board->myScroller->maxScroll());
    Tick();
    for (ListCellView* v : board->myScroller->shownViews()) {
        auto* row = static_cast<RankScrollerCellView*>(v);
        // The view's dataIndex leads back to the record it shows now, whatever it showed before
        // the scroll.
        const FriendData& f = *board->_data[static_cast<size_t>(row->dataIndex)].friendData;
        if (f.rating_version != player->gameData.rating_version) {
            EXPECT_EQ(row->ratingText->text, "Rating: 0") << f.fb_id;
            EXPECT_EQ(row->trophiesGold->text, "0");
            EXPECT_EQ(row->gamesplayedText->text, "Played: 0");
        } else {
            EXPECT_EQ(row->trophiesGold->text, std::to_string(f.trophies_gold_current));
        }
    }
}

// Both friends carry version 9, so the season list drops them and the player is left alone: one
// row, "1st of 1".
TEST_F(FriendsBoardTest, SeasonModeCountsOnlyTheRowsListed) {
    player->gameData.seasonal_active = true;
    player->friendsBox = {Friend("x5x", 50, 9), Friend("x6x", 60, 9)};  // of another season
    OpenBoard();
    ASSERT_TRUE(BoardShown());
    Tap(CentreOf(SubWindow(3), "ButtonCurrent"));
    Seconds(2.0f);
    ASSERT_TRUE(BoardShown());
    EXPECT_EQ(window->friend_window, 1);
    // The default of -1 differs from both modes, so a choice that was never stored fails here.
    EXPECT_EQ(scene.settings().GetInt("FriendWindow", -1), 1);
    EXPECT_EQ(board->_data.size(), 1u);
    EXPECT_EQ(window->textPositionFriends->text, "1st of 1");
    EXPECT_EQ(window->positionFriendsBackground->sprite,
              Main_References::control->levelBackgroundRed);
}

TEST_F(FriendsBoardTest, ModeButtonsExplainWhyNot) {
    player->friendsBox = {Friend("x5x", 50, 1)};
    OpenBoard();
    // Seasons are turned off only once the board is open, so the press itself has to notice it and
    // answer with help page 24.
    player->gameData.seasonal_active = false;
    Tap(CentreOf(SubWindow(3), "ButtonCurrent"));
    Seconds(2.0f);
    EXPECT_EQ(window->current_help_window, 24);
}

TEST_F(FriendsBoardTest, AFailedFetchOverAVerifiedConnectionShowsPage53AndIsNotFresh) {
    player->timer_fetch_friends = 1000;  // the records are old
    window->ButtonFriends();
    window->ButtonFriends();  // a second press while the first waits
    Tick(2);
    EXPECT_EQ(Requests("fetch_friends"), 1u);
    // The test ends the request by hand: the running flag is cleared and the null flag tells the
    // waiting board that no reply came.
    web->fetching_friend_data = false;
    web->fetch_friends_null = true;  // the request ended without a reply
    Seconds(1.5f);
    EXPECT_EQ(window->current_help_window, 53);      // the server failed, not the connection
    EXPECT_GT(player->timer_fetch_friends, 600.0f);  // the next press fetches again
    window->ButtonClose();
    Seconds(1.5f);
    // A request that never ends gives the same page after the HTTP time-out.
    window->ButtonFriends();
    // Forty seconds outlast the time-out, which must also clear the running flag.
    Seconds(40.0f);
    EXPECT_EQ(window->current_help_window, 53);
    EXPECT_FALSE(web->fetching_friend_data);
}

TEST_F(FriendsBoardTest, AProfileOpensFromItsRow) {
    player->friendsBox = {Friend("x5x", 50, 1)};
    OpenBoard();
    for (ListCellView* v : board->myScroller->shownViews()) {
        auto* row = static_cast<RankScrollerCellView*>(v);
        if (row->playerId != "x5x") continue;
        Tap(row->buttonProfile->object().WorldPosition().xy());
        break;
    }
    Seconds(2.0f);
    EXPECT_EQ(window->current_window, 8);
    EXPECT_EQ(window->bannerText->text, "Friend x5x");
}

// The window keeps the id of the person whose profile it shows. Were it left at x5x after closing,
// the menu's Profile would open the friend again.
TEST_F(FriendsBoardTest, AFriendsProfileClosedWithTheCloseButtonIsForgotten) {
    player->friendsBox = {Friend("x5x", 50, 1)};
    OpenBoard();
    for (ListCellView* v : board->myScroller->shownViews()) {
        auto* row = static_cast<RankScrollerCellView*>(v);
        if (row->playerId == "x5x") Tap(row->buttonProfile->object().WorldPosition().xy());
    }
    Seconds(2.0f);
    ASSERT_EQ(window->bannerText->text, "Friend x5x");
    Tap(window->buttonClose->object().WorldPosition().xy());
    Seconds(1.5f);
    ASSERT_FALSE(window->window_is_active);
    // The menu's Profile shows the player's own, and its OK leads back to the menu.
    window->ButtonMenu();
    Seconds(1.5f);
    Tap(CentreOf(SubWindow(7), "ButtonProfile"));
    Seconds(2.0f);
    ASSERT_EQ(window->current_window, 8);
    EXPECT_EQ(window->player_id, player->fb_token);
    EXPECT_NE(window->bannerText->text, "Friend x5x");
    window->Clicked();
    Seconds(2.0f);
    EXPECT_EQ(window->current_window, 7);
}

// Twelve friends and the player make the list long enough to scroll. Each way out must clear the
// board's active flag, and the arrow state noted then has to be the same 1.2 seconds later.
TEST_F(FriendsBoardTest, TheListStopsFlippingItsArrowsWhicheverWayTheBoardIsLeft) {
    std::vector<FriendRef> many;
    for (int i = 0; i < 12; ++i) many.push_back(Friend("x" + std::to_string(10 + i) + "x", i, 1));
    player->friendsBox = many;
    struct Case {
        const char* what;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the close button", [&] { Tap(window->buttonClose->object().WorldPosition().xy()); }},
        {"a popup in its place", [&] { window->PopupMinorTrophy(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBoard();
        ASSERT_TRUE(BoardShown());
        ASSERT_TRUE(board->active);
        c.leave();
        Seconds(1.5f);
        EXPECT_FALSE(board->active);
        const bool flash = board->arrowsFlashOn;
        Seconds(1.2f);
        EXPECT_EQ(board->arrowsFlashOn, flash);  // no more flips
        // Closes the popup of the second case, so that nothing stays open when a round ends.
        window->ButtonClose();
        Seconds(1.5f);
    }
}

TEST_F(FriendsBoardTest, TheMenuOpensTheBoard) {
    player->friendsBox = {Friend("x5x", 50, 1)};
    window->ButtonMenu();
    Seconds(1.5f);
    Tap(CentreOf(SubWindow(7), "ButtonFriends"));
    Seconds(2.0f);
    EXPECT_TRUE(BoardShown());
    EXPECT_EQ(board->_data.size(), 2u);
}

// A stored 1 is kept, while 7 and -1 both become 0, so a damaged setting cannot select a mode that
// does not exist.
TEST_F(FriendsBoardTest, AStoredModeOtherThanTheTwoReadsAllTime) {
    for (int32_t stored : {1, 7, -1}) {
        SCOPED_TRACE(stored);
        scene.settings().SetInt("FriendWindow", stored);
        window->LoadSettings();
        EXPECT_EQ(window->friend_window, stored == 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace tw
