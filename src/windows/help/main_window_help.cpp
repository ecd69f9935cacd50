// Setting a help page up: its title, colours, buttons, run-time texts and sequence.
#include <string>

#include "game/arrow_control.h"
#include "game/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/header_footer.h"
#include "windows/help/help_pages.h"
#include "windows/help/help_wording.h"
#include "windows/help/number_text.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// Takes the string by value, so literals and built texts can both be passed and the buffer is
// moved into the widget. A missing widget is skipped, which lets callers fill pages without
// testing each field.
void SetText(Text* t, std::string s) {
    if (t != nullptr) t->text = std::move(s);
}

// An empty card reference leaves the image with the face it had.
void SetFace(Image* image, const CardRef& card) {
    if (image != nullptr && card) image->sprite = card->sprite;
}

// Null as long as there is no GameControl, so callers test it before reading values. The pointer
// leads into that object and is fetched anew in each method, not stored.
const GameData* Data() {
    return GameControl::control ? &GameControl::control->gameData : nullptr;
}

// The wording of pages 17, 28, 30 and 53 where the online part they speak of is not set up.
constexpr const char* kLogInWithoutServer =
    "Log in to show your name and picture. The online rankings are not available in this "
    "setup: your trophies are kept on this device.";
constexpr const char* kLoggedInWithoutServer =
    "You are logged in. The online rankings are not available in this setup: your trophies "
    "are kept on this device.";
// Page 30 is chosen by LogInOffered and not by GameServerSetUp as the other three are, so this
// text also says that there is no log-in, while theirs speak only of the rankings.
constexpr const char* kOnlineNotSetUp =
    "Online play is not set up here: there is no log-in, season ranking or friends board. "
    "Your trophies are kept on this device.";
constexpr const char* kRankingsNotSetUp =
    "The online rankings are not available in this setup. Your trophies are kept on this "
    "device.";

}  // namespace

// Prepares a page in full: its object is switched on, then title, buttons and colours are set,
// then the texts only this page needs. Pages count from 1 and the objects from 0, so page 7 turns
// on element 6 and all others off; page 0 turns every one off.
void MainWindow::SetHelpSubWindows(int32_t page) {
    for (size_t i = 0; i < helpSubWindows.size(); ++i) {
        if (helpSubWindows[i] != nullptr) {
            helpSubWindows[i]->SetActive(static_cast<int32_t>(i) == page - 1);
        }
    }
    SetHelpPageTexts(page);
    SetHelpPageColors(page);
    // The pages' cards wear the faces the board wears now (plain or four colours).
    if (const Engine* shown = TheEngine()) {
        // Runs over the cards of all pages, not just the one being shown, each time a page is set
        // up. An empty sprite is passed over, so a card keeps its present face instead of going
        // blank.
        for (auto [image, face] : helpPageCards) {
            const SpriteRef& worn = shown->cardSprites[static_cast<size_t>(face)];
            if (worn) image->sprite = worn;
        }
    }
    UpdateLoginButtonBackground(9, page);

    const GameData* data = Data();
    Engine* engine = TheEngine();
    switch (page) {
        case 7:
            if (Main_References::control) {
                // Window7Cycle fades these images in one after another, but starts only once the
                // page has moved in, so their colour is set here for the time until then.
                for (Image* image : window7Images)
                    image->color = Main_References::control->colorInvis;
            }
            break;
        case 8:
            if (data != nullptr) {
                // The order must match that of trophyValuesText: diamond, gold, silver, bronze.
                // The loop counts the text fields, so a fifth field would need a fifth value here.
                const int32_t values[] = {data->rating_diamond, data->rating_gold,
                                          data->rating_silver, data->rating_bronze};
                for (size_t i = 0; i < trophyValuesText.size(); ++i) {
                    SetText(trophyValuesText[i], "= " + GroupedNumber(values[i]));
                }
            }
            break;
        case 14:
            SetHelpCardImages(1);
            break;
        case 15:
            SetHelpCardImages(2);
            break;
        case 16:
            // Only the ways to more suit changes that can be taken here are told.
            if (data != nullptr) {
                const bool video = VideoOffered();
                // Writing an empty string clears what an earlier showing left, in case the offer
                // has gone since then.
                SetText(noSuitChangesTextFree,
                        video ? "= " + std::to_string(data->suit_change_free) + " Free" : "");
                SetText(noSuitChangesTextVideo, video ? "for watching a short video" : "");
                SetText(noSuitChangesTextInvite,
                        ShareOffered() ? "Each new friend gives " +
                                             std::to_string(data->suit_change_friend_invite) +
                                             " free suit changes!"
                                       : "");
            }
            break;
        case 17:
            SetText(textLogIn17, GameServerSetUp() ? HelpPageWording(17) : kLogInWithoutServer);
            break;
        case 28:
            SetText(textLoggedIn28,
                    GameServerSetUp() ? HelpPageWording(28) : kLoggedInWithoutServer);
            break;
        case 30:
            SetText(textOnline30, LogInOffered() ? HelpPageWording(30) : kOnlineNotSetUp);
            break;
        case 53:
            SetText(textServer53, GameServerSetUp() ? HelpPageWording(53) : kRankingsNotSetUp);
            break;
        // The braces give the local string its own scope; without them the later case labels would
        // jump past its initialisation, which does not compile.
        case 31: {
            // The only reward kind is the rewarded advert (0).
            const std::string amount =
                data != nullptr ? std::to_string(data->suit_change_free) : "";
            SetText(textAdRewardCount, "+" + amount);
            SetText(textAdRewardMessage, "You just earned " + amount + " suit changes!");
            break;
        }
        case 32:
            // The warning appears only when a suit change could still help: the deck is empty and
            // the change unused. With cards left to deal, or without an engine, the plain question
            // is asked.
            if (engine != nullptr && engine->deckList.empty() && !engine->already_changed) {
                SetText(textNewGameWindow,
                        "You have not used your suit change yet! Are you sure you want to "
                        "start a new game?");
            } else {
                SetText(textNewGameWindow, "Are you sure you want to start a new game?");
            }
            break;
        default:
            break;
    }
    // From here on the page counts as the one on show. The sound, the sequence and the next tip
    // are all chosen by this field, because help_window may already name the page to come.
    current_help_window = page;
}

void MainWindow::SetHelpPageTexts(int32_t page) {
    // The button is shared, so its text is reset first: after page 17 it reads "Later", and a page
    // without a text of its own would keep that.
    SetText(helpWindowOkButtonText, "OK");
    const HelpPageInfo& info = HelpPage(page);
    if (info.title != nullptr) SetBannerTitle(info.title);
    if (info.okText != nullptr) SetText(helpWindowOkButtonText, info.okText);

    const GameData* data = Data();
    const std::string invite =
        data != nullptr ? std::to_string(data->suit_change_friend_invite) : "";
    if (page == 25) {
        SetText(textNoFriends,
                ShareOffered() ? "You currently have no friends playing Tarnwick. Share the game "
                                 "with your friends! Each new friend who plays gives you " +
                                     invite + " free suit changes!"
                               : "You currently have no friends playing Tarnwick.");
    } else if (page == 42) {
        SetText(textFriendsReminder42,
                "Don't forget to share Tarnwick with your friends! Each new friend who plays "
                "gives you " +
                    invite + " free suit changes!");
    } else if (page == 37) {
        Engine* engine = TheEngine();
        if (engine != nullptr) {
            SetText(textCardsRemainingHelp37, std::to_string(engine->deck_count));
            // The next card is the last element of the deck. Calling back() on an empty list is
            // undefined, so with an empty deck the image keeps its last face.
            if (!engine->deckList.empty()) SetFace(nextCardImage37, engine->deckList.back());
        }
        if (GameControl::control) {
            SetText(textFakeSuitChangeCount37,
                    std::to_string(GameControl::control->suit_change_count));
        }
    }

    // Both rows go off first, so a page with its own buttons (16 or 32) ends up with neither.
    if (buttonOkTips != nullptr) buttonOkTips->SetActive(false);
    if (buttonOkHelp != nullptr) buttonOkHelp->object().SetActive(false);
    if (info.buttons == PageButtons::Pair) {
        // Has to run before tips_mode is cleared below, since the labels depend on it.
        SetTipButtonTexts();
        if (buttonOkTips != nullptr) buttonOkTips->SetActive(true);
    } else if (info.buttons == PageButtons::Ok) {
        if (buttonOkHelp != nullptr) buttonOkHelp->object().SetActive(true);
    }
    // A chain of tips ends on a page without the pair (23, 49, 41): the mode ends with it,
    // so a page shown later at the end of a game reads as that page, not as a tip.
    tips_mode = false;
}

void MainWindow::SetHelpPageColors(int32_t page) {
    const HelpPageInfo& info = HelpPage(page);
    if (bannerImage != nullptr) ShowBannerColour(*bannerImage, info.banner);
    if (buttonOkHelp != nullptr) {
        if (auto* image = buttonOkHelp->object().GetComponent<Image>()) {
            ShowButtonColour(*image, info.okButton);
        }
    }
    if (buttonOkTips != nullptr) {
        // The pair has no colour in the table and takes the OK button's. Only direct children that
        // carry an Image are tinted.
        for (size_t i = 0; i < buttonOkTips->childCount(); ++i) {
            if (auto* image = buttonOkTips->child(i)->GetComponent<Image>()) {
                ShowButtonColour(*image, info.okButton);
            }
        }
    }
}

void MainWindow::SetTipButtonTexts() {
    // The mode is tested before the page. Page 11 opened by ButtonSuitChangeTips therefore reads
    // "Done" and "Next Tip", while the same page opened outside a tip chain reads "OK" and "More
    // Tips".
    if (tips_mode) {
        SetText(textButtonTipsOk, "Done");
        SetText(textButtonTipsNext, "Next Tip");
    } else if (help_window == 40) {
        SetText(textButtonTipsOk, "Done");
        SetText(textButtonTipsNext, "Next");
    } else {
        SetText(textButtonTipsOk, "OK");
        SetText(textButtonTipsNext, "More Tips");
    }
    // The mode lasts for a single page; ButtonMoreTips sets it again on each press.
    tips_mode = false;
}

// Copies faces from the current row onto the example cards: 1 shows the last pile and its
// neighbour, 2 the last pile and the one three places to its left. With five piles that is
// elements 4 and 3, or 4 and 1. The length tests keep the unsigned subtraction from wrapping; a
// shorter row leaves the faces as they were.
void MainWindow::SetHelpCardImages(int32_t which) {
    Engine* engine = TheEngine();
    if (engine == nullptr) return;
    const CardList& row = engine->cardsList;
    const size_t n = row.size();
    if (which == 1 && n >= 2) {
        SetFace(helpCard1, row[n - 2]);
        SetFace(helpCard2, row[n - 1]);
    } else if (which == 2 && n >= 4) {
        SetFace(helpCard3, row[n - 1]);
        SetFace(helpCard4, row[n - 4]);
    }
    help_cards_shown = true;
}

// Chooses what opens after the current page is closed and leaves the choice in pending_window and
// help_window. Page 27, the missing video, leads to sub-window 10, the shop.
void MainWindow::AdvanceHelpSequence() {
    if (current_help_window == 27) {
        pending_window = 10;
        help_window = 0;
        return;
    }
    int32_t next = NextInSequence(current_help_window);
    // The answer to a log-in pressed on a page of a sequence (the rules of the first game)
    // comes in between: the sequence goes on after it. A success returns to that page
    // itself unless the log-in return is off.
    const bool loginAnswer = current_help_window == 30 || current_help_window == 45 ||
                             (current_help_window == 28 && home_page_facebook_login);
    // A 9 here means the log-in was pressed on a help page. Pressed on page 2 and answered by page
    // 45, the sequence goes on with the follower of 2, which is 7; page 45 itself has none and
    // would end it.
    if (loginAnswer && pending_window_login == 9) {
        next = NextInSequence(pending_help_window_login);
    }
    // Both fields are written even when nothing follows, so no older target stays behind.
    pending_window = next != 0 ? 9 : 0;
    help_window = next;
}

// Reads current_help_window, so SetHelpSubWindows must have run for the page first.
void MainWindow::InvokeHelpWindowSound() {
    SoundController* sound = Sound();
    if (sound == nullptr) return;
    PageSound kind = HelpPage(current_help_window).sound;
    // Page 16 can also be opened with suit changes in hand; the error sound is kept for a count of
    // zero.
    if (current_help_window == 16 && GameControl::control &&
        GameControl::control->suit_change_count == 0) {
        kind = PageSound::Error;
    }
    switch (kind) {
        case PageSound::Error:
            sound->Play_Error();
            break;
        case PageSound::Award:
            sound->Play_AwardSilver();
            break;
        case PageSound::WindowIn:
            sound->Play_DefaultWindowIn();
            break;
    }
}

// Does the part of the filling that belongs to the move-in and not to the set-up: arrows pointing
// at the header, and texts from values read at that moment. Pages without a case need nothing
// more.
void MainWindow::FillHelpPageOnMoveIn(int32_t page) {
    GameControl* player = GameControl::control;
    const GameData* data = Data();
    Main_References* refs = Main_References::control;
    ArrowControl* arrow = refs ? refs->arrowControlScript : nullptr;
    HeaderFooter* header = refs ? refs->headerFooterScript : nullptr;
    switch (page) {
        case 17:
            if (player != nullptr) player->ResetLastAskedLogin();
            break;
        case 35:
            if (player != nullptr) {
                const std::string season = player->CurrentSeasonString();
                const std::string minutes =
                    std::to_string(player->gameData.minutes_until_fetch_rank);
                // A player without a trophy this season is told to earn one first, any other only
                // how long to wait.
                SetText(textNotRanked, player->GetTotalTrophiesCurrent() == 0
                                           ? "You are not yet ranked for " + season +
                                                 ". You will be ranked within " + minutes +
                                                 " minutes of earning your first medal this season."
                                           : "You are not yet ranked for " + season +
                                                 ". You will be ranked within the next " + minutes +
                                                 " minutes. Check back soon!");
            }
            break;
        case 37:
            if (arrow != nullptr && header != nullptr && header->iconPlay != nullptr) {
                arrow->ActivateArrow(&header->iconPlay->object(), 1, 10);
            }
            // Fills the page a second time, so the deck count, next card and suit change count are
            // those of the moment it moves in.
            SetHelpPageTexts(37);
            break;
        case 39:
            if (arrow != nullptr && header != nullptr && header->ratingText != nullptr) {
                arrow->ActivateArrow(&header->ratingText->object(), 1, 5);
            }
            if (player != nullptr)
                SetText(textRatingHelp39, GroupedNumber(player->CalculateRating(false)));
            break;
        case 43:
            // Only an address that the E-mail button would open is named.
            SetText(textEmail43, EmailOffered() ? "Write to us: " + data->email : "");
            break;
        case 54:
            if (data != nullptr) {
                SetText(textAdButtonInfo54,
                        "This button will display an advertisement and reward you with " +
                            std::to_string(data->suit_change_free) + " free Suit Changes!");
            }
            break;
        default:
            break;
    }
}

// A press while a window is moving is dropped, so it cannot replace a target already chosen. The
// target and the mode are set before the hide starts; this chain runs 21, 22, 23.
void MainWindow::ButtonGeneralTips() {
    if (WindowMoving()) return;
    tips_mode = true;
    pending_window = 9;
    help_window = 21;
    StartRoutine(DelayedHide());
}

// Enters the longer chain in its middle, at 11, where pages 6 and 9 also lead.
void MainWindow::ButtonSuitChangeTips() {
    if (WindowMoving()) return;
    tips_mode = true;
    pending_window = 9;
    help_window = 11;
    StartRoutine(DelayedHide());
}

void MainWindow::ButtonMoreTips() {
    if (WindowMoving()) return;
    tips_mode = true;
    // The next tip is looked up from the page on show. A result of 0 leaves the pending target as
    // it was, and the window is hidden all the same.
    const int32_t next = NextTip(current_help_window);
    if (next != 0) {
        pending_window = 9;
        help_window = next;
    }
    StartRoutine(DelayedHide());
}

}  // namespace tw
