/*
 * Chooses the popup page the main window shows next and fills in its words and pictures. A page
 * that has to wait is kept as a number in pending_popup_window; CheckForExtraPopupWindows takes
 * one from the front per call, after dropping offers that no longer hold. More urgent pages go
 * round that queue: they set pending_window and help_window and let the open window move out, or
 * select a sub-window and activate it directly. Texts are written before the page is activated or
 * queued, since nothing here fills them in later.
 */
#include <algorithm>

#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

// With no FacebookS present the player counts as logged out.
bool LoggedIn() {
    return FacebookS::controls != nullptr && FacebookS::controls->IsLoggedIn();
}

}  // namespace

// An offer can lapse while its page waits, so this is checked again just before showing. With 17,
// 36 and 42 queued and only sharing offered, 36 and 42 remain, in their old order.
void MainWindow::DropPopupsNotOffered() {
    const bool logIn = LogInOffered();
    const bool share = ShareOffered();
    const bool rate = RateOffered();
    std::erase_if(pending_popup_window, [&](int32_t p) {
        return ((p == 17 || p == 44) && !logIn) || (p == 42 && !share) || (p == 56 && !rate);
    });
}

void MainWindow::CheckForExtraPopupWindows() {
    DropPopupsNotOffered();
    if (pending_popup_window.empty()) return;
    const int32_t page = pending_popup_window.front();
    // The page leaves the queue before it is shown, so a later call gets the next page and not
    // this one again.
    pending_popup_window.erase(pending_popup_window.begin());
    WindowHelp(page);
}

void MainWindow::InvokeReminderWindowLoggedIn(int32_t page) {
    if (!LoggedIn()) return;
    // The friends reminder asks for a share.
    if (page == 42 && !ShareOffered()) return;
    // A nonzero pending_window counts as busy even with the window closed: another page has
    // already been chosen to come next.
    if (window_is_active || pending_window != 0) {
        pending_popup_window.push_back(page);
    } else {
        WindowHelp(page);
    }
}

// Counterpart of InvokeReminderWindowLoggedIn with the log-in test reversed; it waits in the queue
// under the same conditions.
void MainWindow::InvokeReminderWindowNotLoggedIn(int32_t page) {
    // It asks for a log-in, which needs one set up here.
    if (LoggedIn() || !LogInOffered()) return;
    if (window_is_active || pending_window != 0) {
        pending_popup_window.push_back(page);
    } else {
        WindowHelp(page);
    }
}

// Does not wait in the popup queue: an open window is made to leave for this page. The request is
// stored before DelayedHide starts, so it is in place however soon the hiding ends.
void MainWindow::WindowHelpNext(int32_t page) {
    if (window_is_active) {
        pending_window = 9;
        help_window = page;
        StartRoutine(DelayedHide());
    } else {
        WindowHelp(page);
    }
}

void MainWindow::LoginSuccess() {
    WindowHelpNext(28);
    // Once the log-in has worked, a waiting page 44, or the failed log-in page 45, would tell the
    // player something out of date.
    std::erase_if(pending_popup_window, [](int32_t p) { return p == 44 || p == 45; });
}

void MainWindow::WindowNoInternet() {
    WindowHelpNext(30);
}

void MainWindow::WindowFailedLogin() {
    // Also with the window closed, which has nothing to move out.
    WindowHelpNext(45);
}

void MainWindow::WindowAdReward(int32_t kind) {
    // The kind and the request are set before OpenWindow, which shows the page at once if the
    // window is closed and otherwise only starts hiding the open one.
    reward_kind = kind;
    pending_window = 9;
    help_window = 31;
    OpenWindow();
}

void MainWindow::WindowHelpInternet() {
    // Ignored while clicks are off, for example while a window is moving in.
    if (Engine::main != nullptr && Engine::main->can_click) WindowHelp(10);
}

void MainWindow::PopupNoInternet() {
    // Page 11 is the one whose close button WindowMovedIn keeps locked.
    SetSubWindows(11);
    ActivateWindow();
}

void MainWindow::WindowRetryInternet() {
    SetSubWindows(11);
    ActivateWindow();
}

void MainWindow::PopupDiamondTrophy() {
    // If a window is already up and no switch is under way, ActivateWindow returns early: the page
    // is selected but there is no new move-in.
    SetSubWindows(4);
    ActivateWindow();
}

void MainWindow::PopupMinorTrophy(int32_t kind) {
    const GameControl* player = GameControl::control;
    const Main_References* refs = Main_References::control;
    // The kind is checked before it becomes an index: 1 is gold, 2 silver, 3 bronze.
    if (player == nullptr || refs == nullptr || kind < 1 || kind > 3) return;
    const char* names[] = {"Gold Medal", "Silver Medal", "Bronze Medal"};
    const int32_t counts[] = {player->trophies_gold, player->trophies_silver,
                              player->trophies_bronze};
    const SpriteRef images[] = {refs->trophyGold, refs->trophySilver, refs->trophyBronze};
    // The three arrays share one order and must keep it. Kind 2 gives k = 1: "Silver Medal",
    // trophies_silver and trophySilver. The count is used as it stands, so the new medal must
    // already be in it for the ordinal to be right.
    const size_t k = static_cast<size_t>(kind - 1);
    if (minorTrophyText != nullptr)
        minorTrophyText->text =
            "You just earned your " + GameControl::AddOrdinal(counts[k]) + " " + names[k] + "! ";
    // The invite's reward is told only where the player can share.
    if (minorTrophyText2 != nullptr)
        minorTrophyText2->text =
            ShareOffered()
                ? "Share the news with your friends. Each new friend who plays gives you " +
                      std::to_string(player->gameData.suit_change_friend_invite) +
                      " free suit changes!"
                : "";
    if (minorTrophyImage != nullptr) minorTrophyImage->sprite = images[k];
    SetSubWindows(5);
    ActivateWindow();
}

void MainWindow::InvokeFirstMedalWindow(int32_t grade) {
    const GameControl* player = GameControl::control;
    const Main_References* refs = Main_References::control;
    // Grades start at diamond, so gold is 2 here but kind 1 in PopupMinorTrophy; the two
    // numberings must not be mixed.
    if (player != nullptr && refs != nullptr && grade >= 1 && grade <= 4) {
        const SpriteRef images[] = {refs->trophyDiamond, refs->trophyGold, refs->trophySilver,
                                    refs->trophyBronze};
        if (firstMedalImage != nullptr) firstMedalImage->sprite = images[grade - 1];
        if (textFirstMedalPoints20 != nullptr)
            textFirstMedalPoints20->text = "+" + std::to_string(player->GetTrophyValue(grade - 1));
        const HeaderFooter* header = refs->headerFooterScript;
        if (header != nullptr && header->medalStats != 1 && refs->arrowControlScript != nullptr &&
            header->backgroundButtonCurrent != nullptr) {
            refs->arrowControlScript->ActivateArrow(&header->backgroundButtonCurrent->object(), 4,
                                                    10);
        }
    }
    // Queued even with no window open; it comes up when CheckForExtraPopupWindows reaches it.
    pending_popup_window.push_back(20);
}

void MainWindow::InvokeNewFriendsWindow(int32_t granted) {
    GameControl* player = GameControl::control;
    if (player == nullptr || granted < 1 || player->newFriendsList.empty()) return;
    // The page tells what was granted: the friends of the replies since it last showed,
    // never those of an earlier reply that the list may still hold.
    if (std::ranges::find(pending_popup_window, 36) == pending_popup_window.end()) {
        // Page 36 no longer waiting means the last batch has been taken up, so a new one starts.
        // While it still waits, the new friends join that batch.
        newFriendsAnnounced.clear();
    }
    // Limited to the list's length, so that the iterator below cannot step before its beginning: 5
    // granted with 3 in the list adds 3. The newest friends are taken from the end of the list.
    const size_t added = std::min(static_cast<size_t>(granted), player->newFriendsList.size());
    newFriendsAnnounced.insert(newFriendsAnnounced.end(), player->newFriendsList.end() - added,
                               player->newFriendsList.end());
    const int32_t n = static_cast<int32_t>(newFriendsAnnounced.size());
    // Worked out for the whole batch, not just for the friends added by this call.
    const int32_t bonus = player->gameData.FriendInviteBonus(n);
    if (textNewFriendsBonusCount != nullptr)
        textNewFriendsBonusCount->text = "+" + std::to_string(bonus);
    std::vector<std::string> names;
    if (const FacebookS* social = FacebookS::controls) {
        for (const std::string& id : newFriendsAnnounced) {
            // Friends without a known name are skipped, so names can be shorter than n. Of a full
            // name only the part before the first space is kept; without a space, find gives npos
            // and the whole name stays.
            auto it = social->friendNamesDict.find(id);
            if (it != social->friendNamesDict.end())
                names.push_back(it->second.substr(0, it->second.find(' ')));
        }
    }
    // There is a first entry here: granted is at least 1 and the list is not empty, so at least
    // one id was added.
    player->new_friend_id = newFriendsAnnounced.front();
    // The message counts the new friends, named or not: three new friends of whom two are
    // named still read "and 2 other friends".
    std::string message;
    if (names.empty()) {
        message = n == 1 ? "You have 1 new friend playing Tarnwick!"
                         : "You have " + std::to_string(n) + " new friends playing Tarnwick!";
    } else if (n == 1) {
        message = "Your friend " + names.front() + " started playing Tarnwick!";
    } else if (n == 2) {
        message = names.front() + " and 1 other friend started playing Tarnwick!";
    } else {
        message = names.front() + " and " + std::to_string(n - 1) +
                  " other friends started playing Tarnwick!";
    }
    if (textNewFriends != nullptr)
        textNewFriends->text =
            message + " You just earned " + std::to_string(bonus) + " free suit changes!";
    // One page serves several calls; if it is already waiting, the text rewritten above is enough.
    if (std::ranges::find(pending_popup_window, 36) == pending_popup_window.end()) {
        pending_popup_window.push_back(36);
    }
}

void MainWindow::WindowRolledOver(int32_t season) {
    const GameControl* player = GameControl::control;
    if (player == nullptr) return;
    TrophyRef last;
    for (const TrophyRef& t : player->trophyList) {
        // The season passed in is the new one, so the trophy sought belongs to season - 1: for
        // season 8, that of season 7. If several match, the last in the list counts; if none does,
        // no page is queued.
        if (t != nullptr && t->type == 2 && t->season == season - 1) last = t;
    }
    if (last == nullptr) return;
    const int32_t score = player->CalculateGlobalScoreTrophy(*last);
    if (textRolledOver46 != nullptr)
        textRolledOver46->text =
            "Season " + std::to_string(season - 1) +
            " has ended. A division trophy has been added to your public profile based on your "
            "global score of " +
            std::to_string(score) + ". You are now participating in Season " +
            std::to_string(season) + "!";
    const WindowRanking* ranking =
        Main_References::control ? Main_References::control->windowRankingScript : nullptr;
    if (imageRolledOver46 != nullptr && ranking != nullptr)
        imageRolledOver46->sprite = ranking->FetchRibbonSprite(WindowRanking::ClampScore(score));
    pending_popup_window.push_back(46);
}

Routine MainWindow::PopupComboWindow() {
    Engine* engine = TheEngine();
    GameControl* player = GameControl::control;
    if (engine == nullptr || player == nullptr) co_return;
    SetSubWindows(6);
    int32_t reward = player->combo_reward;
    // The higher step is tested first, or 20 moves would stop at double. With a combo_reward of 2,
    // a run of 14 gives 2, of 15 gives 4 and of 20 gives 6.
    if (engine->combo_count >= 20) {
        reward = 3 * player->combo_reward;
    } else if (engine->combo_count >= 15) {
        reward = 2 * player->combo_reward;
    }
    const std::string amount =
        reward <= 1 ? "a suit change" : std::to_string(reward) + " suit changes";
    if (comboWindowText != nullptr)
        comboWindowText->text = "You just earned " + amount + " for completing " +
                                std::to_string(engine->combo_count) + " moves in a row!";
    // Granted before the window comes in, so the reward does not depend on how or when the player
    // closes it.
    player->AddSuitChange(reward);
    if (comboWindowSuitChangeText != nullptr)
        comboWindowSuitChangeText->text = "+" + std::to_string(reward);
    // ActivateWindow sets window_closed to false, and the wait below relies on that: a true left
    // from an earlier closing would end it at once.
    ActivateWindow();
    while (!window_closed) co_await EndOfFrame{};
    // Reached only after the window has closed, so the slider's flashing is not ended from here
    // while the message is up.
    if (Main_References::control && Main_References::control->headerFooterScript)
        Main_References::control->headerFooterScript->sliderFlashing = false;
}

}  // namespace tw
