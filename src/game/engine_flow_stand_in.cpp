// Stand-in for the turn flow and the game start, so that the board can be played and
// tested before they land: dealing until a move exists, a move with its animations, the
// per-frame check, and a start-up that leads into the first game. No header bar, popups,
// combo reward, suit change, results or adverts. The flow's own files replace this one.
#include "game/arrow_control.h"
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "game/move_card.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"

namespace tw {
namespace {

void Scrolling(Engine& engine, bool on) {
    if (engine.scrollRect != nullptr) engine.scrollRect->scrollingEnabled = on;
}

// Takes the play method as a member pointer, so callers need no test of their own; without a
// controller nothing sounds.
void Sound(Engine& engine, void (SoundController::*play)()) {
    if (SoundController* sound = SoundController::Instance(engine.scene())) (sound->*play)();
}

}  // namespace

void Engine::Started() {
    if (drawCardText != nullptr) drawCardText->enabled = false;
    if (Main_References::control != nullptr) Main_References::control->engine = this;
    StartRoutine(DelayedStart());
}

void Engine::Update() {
    // The end of a slide: MoveCardImages raised move_count once per picture and took the taps
    // away. Clearing cardsMoving here lets that routine go on.
    if (move_count == 0 && cardsMoving) {
        Sound(*this, &SoundController::Play_MoveFinish);
        cardsMoving = false;
        can_click = true;
        can_click_buttons = true;
    }
    GameControl* gc = GameControl::control;
    // After more than 3 on the idle timer it is stopped and reset, whether or not a hint follows.
    // The hint itself needs a movable pile and the arrow-assist option.
    if (gc != nullptr && gc->move_timer > 3) {
        gc->move_timer_on = false;
        gc->move_timer = 0;
        if (!cardsCanMoveList.empty() && assist_arrows) StartRoutine(StartPulseCycle());
    }
}

Routine Engine::DelayedStart() {
    co_await Main_References::control->waitForSeconds1;
    if (scroller != nullptr && !scroller->activeSelf()) scroller->SetActive(true);
    Main_References::control->cardScrollerController->SetData();
    if (scroller != nullptr) scroller->Broadcast("InvokeTrophySlotFadeIn");
}

// Brings the board back into view and, unless a game is already running, sets up a new one and
// starts dealing.
Routine Engine::WaitForCanStartGame() {
    Main_References& refs = *Main_References::control;
    co_await refs.endOfFrame;
    can_click = true;
    can_click_buttons = true;
    refs.cardScrollerController->DisableVisArrows();
    // Switches on the slots and cards that AnimateGameFinish left inactive.
    for (SceneObject* o : objectsToEnable) {
        if (o != nullptr) o->SetActive(true);
    }
    if (scroller != nullptr && !scroller->activeSelf()) scroller->SetActive(true);
    if (drawCardText != nullptr) drawCardText->enabled = true;
    // A running game keeps its deck and row; only the display and the taps were restored above.
    if (game_started) co_return;
    GameControl& gc = *GameControl::control;
    // Chosen before BuildDeck, which copies a face from this set into each new card.
    cardSprites = assist_colors ? gc.card_sprites_color : gc.card_sprites;
    already_changed = false;
    BuildDeck();
    if (drawCardText != nullptr) drawCardText->text = std::to_string(deck_count);
    if (refs.arrowControlScript != nullptr) refs.arrowControlScript->arrow_animation = false;
    cards_pulsing = false;
    if (refs.ghostCardScript != nullptr) refs.ghostCardScript->ReturnGhostCardsHome();
    game_started = true;
    // An empty row has no move, and DrawCard's loop deals only while this is set.
    can_draw = true;
    StartRoutine(DrawCard());
}

// Ends at once, so the finish animation goes straight on to resetting the board.
Routine Engine::WaitingForInternet(int32_t) {
    co_return;
}

// Takes the taps and the scrolling away, then deals card by card. FindLegalMoves at the end of
// each pass updates can_draw, which stops the loop as soon as a move exists.
Routine Engine::DrawCard() {
    Main_References& refs = *Main_References::control;
    CardScrollerController& board = *refs.cardScrollerController;
    can_click = false;
    combo_count = 0;
    Scrolling(*this, false);
    while (waiting_popup_window) co_await refs.endOfFrame;
    while (!deckList.empty() && can_draw) {
        DealOneCard();
        // A row holds three piles: the fourth card with one row gives 3 < 4 and adds a row before
        // the layout needs it.
        if (board._data.size() * 3 < cardsList.size()) board.AddCellView();
        UpdateCellViews(1);
        co_await refs.endOfFrame;
        board.visArrowTimerStarted = true;
        board.visArrowFlashTimerStarted = true;
        Sound(*this, &SoundController::Play_DealCard);
        DealCard* deal = refs.dealCardScript;
        if (deal != nullptr && dealSlot != nullptr) {
            // The flying card lies outside the scroller's scaling, so the slot's own scale is
            // multiplied by the scroller's: 0.5 in a scroller at 0.8 gives 0.4.
            const Vec3 a = dealSlot->localScale;
            const Vec3 b = scroller != nullptr ? scroller->localScale : Vec3{1, 1, 1};
            deal->scaleToReach = {a.x * b.x, a.y * b.y, a.z * b.z};
            const Vec3 to = dealSlot->WorldPosition();
            co_await deal->MoveToPosition(to.x, to.y, to.z, draw_speed);
        }
        // dealSlot counts from 1 and 0 means none, so 2 stands for spriteCard[1]. The slot's
        // picture is switched on only after the flight, and the number is cleared so that it is
        // used once.
        if (dealSlotScript != nullptr && dealSlotScript->dealSlot >= 1) {
            Image* landed =
                dealSlotScript->spriteCard[static_cast<size_t>(dealSlotScript->dealSlot - 1)];
            if (landed != nullptr) landed->object().SetActive(true);
            dealSlotScript->dealSlot = 0;
        }
        FindLegalMoves();
        if (scroller != nullptr) scroller->Broadcast("UpdateImagesAndColors");
    }
    can_click = true;
    can_click_buttons = true;
    // The deck is used up and the row offers no move. With several piles and the suit change still
    // unused, the game stays open and scrolling returns.
    const bool stuck = deckList.empty() && can_draw;
    if (stuck && (already_changed || cardsList.size() == 1)) {
        // Results come with the flow; here the game only closes and, with few piles
        // left, plays its finish.
        game_started = false;
        const int32_t grade = cardsList.size() == 1 ? 1 : 0;
        board.DisableVisArrows();
        if (cardsList.size() <= 3) StartRoutine(AnimateGameFinish(grade));
    } else {
        Scrolling(*this, true);
    }
}

// Updates the row first and animates afterwards, so the list is already right while the pictures
// catch up.
Routine Engine::ConfirmPlay() {
    Main_References& refs = *Main_References::control;
    Scrolling(*this, false);
    if (already_changed) center_number = static_cast<float>(targetCard->rowNumber);
    // Moves made after the suit change do not count towards a combo.
    combo_count = already_changed ? 0 : combo_count + 1;
    // Saved before renumbering, since MoveCardImages needs the place the card left.
    lastMoveFromPosition = selectedCard->position;
    // The moved card replaces its target, then its old entry is erased; its position still holds
    // the old index until the renumbering. With A B C D and C onto B: A C C D, then A C D, with C
    // at position 1.
    cardsList[static_cast<size_t>(targetCard->position)] = selectedCard;
    lastMovedCard = selectedCard;
    cardsList.erase(cardsList.begin() + selectedCard->position);
    RenumberPositions();
    if (refs.mouseCardScript != nullptr) co_await refs.mouseCardScript->DropCardAnimation();
    if (replaceImageSlot != nullptr) replaceImageSlot->sprite = selectedCard->sprite;
    Sound(*this, &SoundController::Play_MovePile);
    // Must come before UpdateCellViews, as the slide reads the slots the piles held before the
    // move.
    co_await MoveCardImages();
    DropEmptyLastRow();
    // The move flags are refreshed before the views are laid out again.
    FindLegalMoves();
    UpdateCellViews(0);
    StartRoutine(CheckPlayContinued());
}

Routine Engine::CheckPlayContinued() {
    if (move_card_counter > 0 && MoveControl::control != nullptr &&
        MoveControl::control->moveControl != nullptr) {
        // ConfirmPlay has redrawn the row by now, so the sliding pictures that covered it can go
        // back to their resting place. Only those used by the last move are touched.
        const Vec3 home = MoveControl::control->moveControl->WorldPosition();
        std::vector<MoveCard*>& pool = MoveControl::control->moveCards;
        for (size_t k = 0; k < pool.size() && k < static_cast<size_t>(move_card_counter); ++k)
            pool[k]->rect->SetWorldPosition(home);
    }
    // With a legal move left the player may scroll and go on; otherwise dealing resumes, and
    // DrawCard handles scrolling itself.
    if (!can_draw) {
        Scrolling(*this, true);
    } else {
        StartRoutine(DrawCard());
    }
    selectedCard = nullptr;
    targetCard = nullptr;
    co_return;
}

}  // namespace tw
