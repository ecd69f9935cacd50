/*
 * Brings the engine from the first frame to a running game, and from one game to the next. After a
 * short delay the board gets its data; a press on restart then either waits out an advert and
 * starts a game, or opens a help page if a game is running. Each of these starts ends in
 * ButtonStart, which resets the state through InitGame and leaves the dealing to the DrawCard
 * routine. game_started is the gate: ButtonStart sets up a new game only while it is false. The
 * intro pages are chosen here too, but the move scan asks for them.
 */
#include <string>

#include "game/engine_links.h"
#include "platform/core/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "state/main_loading.h"
#include "windows/trophy_anim.h"
#include "windows/window_suit.h"

namespace tw {

using namespace links;

namespace {

void ActivateObjectOf(Component* component) {
    if (component != nullptr && !component->object().activeSelf()) {
        component->object().SetActive(true);
    }
}

}  // namespace

void Engine::Started() {
    // The windows must be active to start; the scene sets these references only after the
    // engine was made, so this happens before the first frame rather than at creation.
    ActivateObjectOf(mainWindow);
    ActivateObjectOf(windowSuit);
    ActivateObjectOf(mainLoading);
    if (drawCardText != nullptr) drawCardText->enabled = false;
    if (Main_References::control != nullptr) Main_References::control->engine = this;
    StartRoutine(DelayedStart());
}

Routine Engine::DelayedStart() {
    co_await WaitSeconds{1.0f};
    // The code after this uses the scene links without checking them, so one missing link ends the
    // routine before the board gets its data.
    if (const std::string missing = MissingLinks(*this); !missing.empty()) {
        Log::Warning("The scene has no " + missing + ": no game starts");
        co_return;
    }
    if (scroller != nullptr && !scroller->activeSelf()) scroller->SetActive(true);
    Board().SetData();
    Board().object().Broadcast("InvokeTrophySlotFadeIn");
}

// The advert runs elsewhere and clears waiting_ad_finish when it is over; the game starts only
// after that.
Routine Engine::WaitForCanStartGame() {
    Main_References& refs = Refs();
    AdControl& ads = Ads();
    co_await refs.endOfFrame;
    if (VideoAdvertDue()) {
        Log::Info("ShowAdvertNewGame");
        ads.new_game_clicked_ad = false;
        ads.waiting_ad_finish = true;
        ads.ShowVideoAdvert();
    }
    while (ads.waiting_ad_finish) co_await refs.waitForSeconds02;
    // Set after the advert check above, so the start that first sets the flag shows no advert
    // itself.
    if (gamesFinishedCount > 0) first_game_played = true;
    FirstGameStart();
}

// A watched rewarded advert spares the player only one start, because InitGame clears that flag
// for the next game.
bool Engine::VideoAdvertDue() const {
    const GameControl& gc = Player();
    const AdControl& ads = Ads();
    return gc.advert_counter >= gc.gameData.games_per_ad && ads.has_been_init &&
           !ads.watched_rewarded_ad && first_game_played;
}

// Clears finishing, which makes BoardHeld report a held board, before the new game is set up.
void Engine::FirstGameStart() {
    finishing = false;
    can_click = true;
    can_click_buttons = true;
    if (!Header().locks_active) Header().ToggleSuitChangeLocks(1);
    ButtonStart();
}

void Engine::ButtonStart() {
    Board().DisableVisArrows();
    Header().replay_icon_flashing = false;
    for (SceneObject* o : objectsToEnable) {
        if (o != nullptr) o->SetActive(true);
    }
    if (scroller != nullptr && !scroller->activeSelf()) scroller->SetActive(true);
    if (drawCardText != nullptr) drawCardText->enabled = true;
    // The board objects are shown again in either case, but a running game is neither reset nor
    // dealt to twice.
    if (game_started) return;

    InitGame();
    game_started = true;
    can_draw = true;
    SettingsStore& settings = scene().settings();
    if (Player().games_played == 0 && settings.GetInt("IntroRules") == 0) {
        // The rules come first; dealing waits until the page is closed.
        waiting_popup_window = true;
        Window().WindowHelp(33);
        // Marked as soon as the page is asked for, so it is not shown again even if this first
        // game is never counted.
        settings.SetInt("IntroRules", 1);
    }
    // Started even while the rules are open: DrawCard itself waits until waiting_popup_window is
    // cleared.
    StartRoutine(DrawCard());
}

void Engine::InitGame() {
    GameControl& gc = Player();
    HeaderFooter& header = Header();
    cardSprites = assist_colors ? gc.card_sprites_color : gc.card_sprites;
    server_save_success = false;
    already_changed = false;
    // HandleResults returns at once while this is set, so without the reset the new game would
    // never be graded. In the same way, a leftover already_changed would keep the move scan from
    // starting the idle timer and the popups.
    already_changed_and_finished = false;
    // A game never starts in the suit-change mode of the one before.
    changing_suit = false;
    BuildDeck();
    if (drawCardText != nullptr) {
        drawCardText->enabled = true;
        drawCardText->text = std::to_string(deckList.size());
    }

    trophyAnim->trophyFlashing = false;
    header.InitComboCountSlider();
    if (header.buttonSuitChange != nullptr) header.buttonSuitChange->interactable = true;
    header.UpdateIconPlay();
    header.sliderFlashing = false;
    if (!header.locks_active) header.ToggleSuitChangeLocks(1);
    Arrow().arrow_animation = false;
    header.suit_change_flashing = false;
    if (header.suitChangeButtonBackground != nullptr) {
        header.suitChangeButtonBackground->sprite = Refs().sliderBackgroundWhite;
    }
    header.UpdateForSuitChange();

    cards_pulsing = false;
    Ghost().ReturnGhostCardsHome();
    // Lets the next game write its own practice string the first time it gets stuck.
    practiceStringBuilt = false;
    // Arms a check that FindLegalMoves makes once per game, at the first scan with a move and no
    // other popup waiting.
    check_for_lasts = true;
    Ads().watched_rewarded_ad = false;
    UpdateShowIntroPopups();
}

// Keeps the intro check on while a one-time page is unhandled or a medal, diamond or minor trophy
// popup is waiting. Once none is left, the move scans skip CheckIntroPopups altogether.
void Engine::UpdateShowIntroPopups() {
    const SettingsStore& settings = scene().settings();
    bool allHandled = true;
    for (const char* key : kOneTimeHelpKeys) allHandled = allHandled && settings.GetInt(key) != 0;
    show_intro_popups = !(allHandled && settings.GetInt("FirstMedal") == 0 && !popup_diamond &&
                          popup_minor_trophy == 0);
}

// Takes at most one branch per call, so the order of the branches is their priority. The row must
// not be empty, because the rightmost pile is read; the move scan calls this only after finding a
// move, which takes two piles.
void Engine::CheckIntroPopups() {
    SettingsStore& settings = scene().settings();
    std::vector<int32_t>& queue = Window().pending_popup_window;
    const PlayingCard& r = *cardsList.back();
    const int32_t g = Player().games_played;
    auto unhandled = [&](const char* key) { return settings.GetInt(key) == 0; };
    auto queueAndMark = [&](int32_t page, const char* key) {
        queue.push_back(page);
        settings.SetInt(key, 1);
    };

    // Until both pages are handled, nothing further down is reached. If the rightmost pile offers
    // no fitting move, this call does nothing and a later scan tries again.
    if (unhandled("Help14") || unhandled("Help15")) {
        if (unhandled("Help14") && r.canMoveOne) {
            queueAndMark(14, "Help14");
        } else if (unhandled("Help15") && r.canMoveThree) {
            queueAndMark(15, "Help15");
        }
    } else if (const int32_t grade = settings.GetInt("FirstMedal"); grade != 0) {
        Window().InvokeFirstMedalWindow(grade);
        settings.SetInt("FirstMedal", 0);
    } else if (unhandled("Help37") && g >= 1) {
        // The test for both moves sits inside the branch, so from the second game on this page
        // holds back the later ones until the rightmost pile can move both ways. The pages below
        // test their conditions in the branch itself and let the chain pass on.
        if (r.canMoveOne && r.canMoveThree) queueAndMark(37, "Help37");
    } else if (unhandled("Help39") && Player().GetTotalTrophies() >= 2 && g >= 3) {
        queueAndMark(39, "Help39");
    } else if (popup_diamond) {
        queue.push_back(52);
        popup_diamond = false;
        share_type = 1;
    } else if (popup_minor_trophy != 0) {
        // The move scan opens it.
    } else if (unhandled("Help17") && g >= 10) {
        if (!Social().IsLoggedIn()) queue.push_back(17);
        // Marked as handled even when the player is logged in and no page is queued, so the
        // question is settled once. The speed page below does the same.
        settings.SetInt("Help17", 1);
    } else if (unhandled("Help26") && g >= 4) {
        const Slider* speed = Window().speedSlider;
        if (speed == nullptr || speed->value() != 3) queue.push_back(26);
        settings.SetInt("Help26", 1);
    } else if (unhandled("Help55") && g >= 6) {
        queueAndMark(55, "Help55");
    } else if (unhandled("Help56") && g >= 30) {
        queueAndMark(56, "Help56");
    } else {
        // Also reached when pages remain but are not due yet, such as Help55 after five games.
        // UpdateShowIntroPopups turns the check on again when the next game is set up.
        show_intro_popups = false;
    }
}

// True while a deal runs, a game is finishing or a card moves in the suit window.
bool Engine::BoardHeld() const {
    return dealing || finishing || (windowSuit != nullptr && windowSuit->CardMoving());
}

void Engine::ButtonRestart() {
    if (!can_click) return;
    if (!game_started) {
        StartRoutine(WaitForCanStartGame());
        Board().UpdateVisibilityArrows();
        return;
    }
    // A game whose suit change was used ends by itself.
    if (deckList.empty() && already_changed) return;
    Window().WindowHelp(32);
}

// Closes the current game before the next one. Cards left in the deck mean it was abandoned, which
// only raises the advert count; with an empty deck it is graded, unless that has already happened.
Routine Engine::CallButtonStart() {
    co_await Refs().endOfFrame;
    GameControl& gc = Player();
    if (!deckList.empty()) {
        // Abandoned: no result.
        gc.CountAdvertGame();
        gc.Save(false);
    } else if (!already_changed_and_finished) {
        HandleResults();
        // The finish animation leads to the next game.
        if (cardsList.size() <= 3) co_return;
    }
    // An abandoned game never passes through HandleResults, which otherwise clears this;
    // ButtonStart would then return without dealing.
    game_started = false;
    ButtonStart();
}

}  // namespace tw
