// The friends board's opener, its mode buttons and its header.
#include "game/engine.h"
#include "platform/core/scene.h"
#include "platform/data/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"
#include "windows/rank_scroller_controller.h"

namespace tw {
namespace {

// Longer than any friends request may take (the HTTP client's default time-out), so a
// request that never completes cannot hold the opener.
constexpr float kFriendsReplyDeadline = 35;

}  // namespace

void MainWindow::ButtonFriends() {
    const Engine* engine = TheEngine();
    if (engine == nullptr || !engine->can_click_buttons) return;
    // A second press while the opener waits for the server starts nothing.
    if (friends_opener_running_) return;
    StartRoutine(CheckForUpdateFriends());
}

// Runs across frames: it refuses with a help page, or requests the friends if they are stale,
// waits for the reply and hands over to ButtonFriendsFinal. Once friends_opener_running_ is set,
// each way out has to clear it, or ButtonFriends would ignore later presses.
Routine MainWindow::CheckForUpdateFriends() {
    GameControl* player = GameControl::control;
    WebControl* web = WebControl::control;
    FacebookS* social = FacebookS::controls;
    if (player == nullptr || web == nullptr || social == nullptr) co_return;
    friends_opener_running_ = true;
    // Minutes become seconds here: a setting of 5 gives 300.
    const float interval = static_cast<float>(player->gameData.minutes_until_fetch_friends) * 60.0f;
    // Within the interval no request is sent, and the board is built from the friends already
    // held.
    if (player->timer_fetch_friends > interval) {
        if (!social->IsLoggedIn() || !social->HasInternet() || !GameServerSetUp()) {
            pending_window = 9;
            if (!social->IsLoggedIn()) {
                // Being offline comes before the login question: page 30 shows without a
                // connection, and LogInPage decides only when there is one.
                help_window = social->HasInternet() ? LogInPage() : 30;
            } else {
                help_window = ServerTroublePage();
            }
            OpenWindow();
            friends_opener_running_ = false;
            co_return;
        }
        // The timer and both flags are set before the request goes out, because the loop below
        // waits on fetching_friend_data and a reply must not have its result overwritten.
        player->timer_fetch_friends = 0;
        web->fetch_friends_null = false;
        web->fetching_friend_data = true;
        web->FetchFriends();
        // The buttons stay off during the wait; the no-reply branch or ButtonFriendsFinal turns
        // them on again.
        DisableInteractableButtons();
    }
    float waited = 0;
    // Ends when the flag clears or the deadline passes. The frame's time is added after NextFrame,
    // so each pass counts one new frame.
    while (web->fetching_friend_data && waited < kFriendsReplyDeadline) {
        co_await Main_References::control->endOfFrame;
        co_await NextFrame{};
        waited += scene().time().deltaTime;
    }
    friends_opener_running_ = false;
    if (web->fetching_friend_data || web->fetch_friends_null) {
        // No reply: say so, give the buttons back, and fetch again at the next press.
        web->fetching_friend_data = false;
        web->fetch_friends_null = false;
        // The staleness test is a strict comparison, so one past the interval makes the next press
        // fetch: with 300 the timer becomes 301.
        player->timer_fetch_friends = interval + 1;
        EnableInteractableButtons();
        pending_window = 9;
        help_window = ServerTroublePage();
        OpenWindow();
        co_return;
    }
    ButtonFriendsFinal();
}

// Turns the fetched or held friends into a page: the board, page 25 when there are no friends, or
// a login or server page. An open window must move out first, so DelayedHide carries the choice
// through pending_window; a closed one opens the page directly.
void MainWindow::ButtonFriendsFinal() {
    EnableInteractableButtons();
    GameControl* player = GameControl::control;
    const FacebookS* social = FacebookS::controls;
    const WebControl* web = WebControl::control;
    if (player == nullptr) return;
    player->PopulateFriendPics();
    if (social != nullptr && social->IsLoggedIn() && web != nullptr && web->first_fetch_success) {
        pending_window = 3;
        if (player->friendsBox.empty()) {
            pending_window = 9;
            help_window = 25;
        } else {
            rank_window = 1;
            // The stored mode and the board number differ: friend_window 1 builds board 2, any
            // other value builds board 1.
            player->BuildFriendsBoard(friend_window == 1 ? 2 : 1);
        }
    } else {
        // A logged-in player without a record is told why, never asked to log in.
        const bool loggedIn = social != nullptr && social->IsLoggedIn();
        pending_window = 9;
        help_window = loggedIn ? ServerTroublePage() : LogInPage();
    }
    if (window_is_active) {
        StartRoutine(DelayedHide());
    } else if (pending_window == 9) {
        WindowHelp(help_window);
    } else {
        WindowRanked(rank_window);
    }
}

void MainWindow::ButtonFriendsCurrent() {
    SwitchFriendsMode(1);
}

void MainWindow::ButtonFriendsAllTime() {
    SwitchFriendsMode(0);
}

// Mode 1 is the current season and 0 is all time. Each outcome, refusals included, goes through
// DelayedHide, so the content moves out and the board or help page comes in. Closing page 24 leads
// back to the board through TakeReturnPath.
void MainWindow::SwitchFriendsMode(int32_t mode) {
    GameControl* player = GameControl::control;
    const FacebookS* social = FacebookS::controls;
    if (player == nullptr) return;
    pending_window = 3;
    if (social == nullptr || !social->IsLoggedIn() || !player->gameData.seasonal_active) {
        pending_window = 9;
        help_window = 24;
    } else if (player->friendsBox.empty()) {
        pending_window = 9;
        help_window = 25;
    } else {
        rank_window = 1;
        // Stored only on success, so a refused switch leaves the saved mode as it was.
        SetFriendWindow(mode);
        player->BuildFriendsBoard(mode == 1 ? 2 : 1);
    }
    StartRoutine(DelayedHide());
}

// Shows one ranking page and hides the others. n counts from 1, so page 1 is index 0; a number
// without a page hides them all and leaves the window's size alone.
void MainWindow::SetRankSubWindows(int32_t n) {
    SceneObject* shown = nullptr;
    for (size_t i = 0; i < rankSubWindows.size(); ++i) {
        if (rankSubWindows[i] == nullptr) continue;
        const bool on = static_cast<int32_t>(i) == n - 1;
        rankSubWindows[i]->SetActive(on);
        if (on) shown = rankSubWindows[i];
    }
    // The window takes the size of the page shown, as the pages can differ.
    if (shown != nullptr && windowRect != nullptr) windowRect->size = shown->size;
    const GameControl* player = GameControl::control;
    // The share's reward is promised only where the player can share.
    const std::string invite =
        player != nullptr && ShareOffered()
            ? " Share with your friends and receive " +
                  std::to_string(player->gameData.suit_change_friend_invite) +
                  " Suit Change Power Ups every day!"
            : "";
    if (n == 4 && player != nullptr && seasonalComingSoonMessage != nullptr) {
        seasonalComingSoonMessage->text =
            "Seasonal Rankings are coming soon, but first we need more players." + invite;
    }
    if (n == 2 && player != nullptr && noFriendsMessage != nullptr) {
        noFriendsMessage->text = "You currently have no friends playing Tarnwick." + invite;
    }
    // The list is filled after its page has been activated above.
    if (n == 1 && Main_References::control && Main_References::control->rankScrollerController)
        Main_References::control->rankScrollerController->SetData();
}

void MainWindow::UpdateFriendsWindow() {
    const GameControl* player = GameControl::control;
    if (player == nullptr) return;
    if (textButtonFriendCurrent != nullptr) {
        textButtonFriendCurrent->text =
            player->first_time_server_fetch ? player->CurrentSeasonString() : "Current";
    }
    if (textPositionFriends != nullptr) {
        // The rows listed, so that a season board's position counts only who is shown.
        const RankScrollerController* list =
            Main_References::control ? Main_References::control->rankScrollerController : nullptr;
        // The fallback when the list has no rows. The player is added to the friends, and the
        // index counts from 0: 8 friends and index 2 give place 3 of 9.
        size_t listed = player->friendsBox.size() + 1;
        int32_t place = player->player_board_index + 1;
        if (list != nullptr && !list->_data.empty()) {
            listed = list->_data.size();
            for (size_t i = 0; i < listed; ++i) {
                const FriendRef& f = list->_data[i].friendData;
                // The player's own row is found by id, and its position replaces the fallback
                // place. Without a match the fallback stays; an empty row is skipped here but
                // still counts in the total.
                if (f != nullptr && f->fb_id == player->fb_token)
                    place = static_cast<int32_t>(i) + 1;
            }
        }
        textPositionFriends->text =
            GameControl::AddOrdinal(place) + " of " + std::to_string(listed);
    }
    // Without a share to offer, the invite panel and its reward stay away.
    if (friendInviteBackground != nullptr && !ShareOffered())
        friendInviteBackground->SetActive(false);
    const Main_References* refs = Main_References::control;
    const bool season = friend_window == 1;
    if (buttonImageCurrent != nullptr)
        buttonImageCurrent->sprite = season ? buttonActive : buttonInactive;
    if (buttonImageAllTime != nullptr)
        buttonImageAllTime->sprite = season ? buttonInactive : buttonActive;
    if (positionFriendsBackground != nullptr && refs != nullptr) {
        positionFriendsBackground->sprite =
            season ? refs->levelBackgroundRed : refs->levelBackgroundGreen;
    }
}

// Sets the mode in memory and in the settings together, so the two cannot differ after a switch.
void MainWindow::SetFriendWindow(int32_t mode) {
    friend_window = mode;
    scene().settings().SetInt("FriendWindow", mode);
}

}  // namespace tw
