/*
 * Runs the turns of a game: it deals until a move appears, carries out the chosen move, and then
 * decides whether to deal again. FindLegalMoves links these steps through can_draw, which ends the
 * dealing loop when a move exists and makes CheckPlayContinued restart it when none does.
 * Scrolling is off while cards are dealt or moved and comes back when the player has to act.
 * Update ends a finished card movement and starts the idle hint.
 */
#include <algorithm>

#include "game/card_scroller_cell_view.h"
#include "game/engine_links.h"
#include "game/move_card.h"
#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {

using namespace links;

void Engine::SetScrolling(bool on) {
    if (scrollRect != nullptr) scrollRect->scrollingEnabled = on;
}

Routine Engine::DrawCard() {
    Main_References& refs = Refs();
    CardScrollerController& board = Board();
    HeaderFooter& header = Header();
    // Set before the wait below, so BoardHeld already holds the board while the rules page is
    // open.
    dealing = true;
    can_click = false;
    combo_count = 0;
    SetScrolling(false);
    co_await EndOfFrameWhile{[this] { return waiting_popup_window; }};

    while (!deckList.empty() && can_draw) {
        DealOneCard();
        // Must come before UpdateCellViews, which writes to the rows without a bounds check. The
        // fourth pile with one row gives 3 < 4, so a row is added.
        if (board._data.size() * 3 < cardsList.size()) board.AddCellView();
        UpdateCellViews(1);
        // The row views show the rows now and report the slot the card lands in.
        co_await refs.endOfFrame;
        board.visArrowTimerStarted = true;
        board.visArrowFlashTimerStarted = true;
        Sound(scene()).Play_DealCard();

        DealCard& deal = Deal();
        const Vec3 slotScale = dealSlot != nullptr ? dealSlot->localScale : Vec3{1, 1, 1};
        const Vec3 boardScale = board.object().localScale;
        // The scales multiply on each axis: a slot at 0.5 on a board at 0.8 makes the dealt card
        // end at 0.4.
        deal.scaleToReach = {slotScale.x * boardScale.x, slotScale.y * boardScale.y,
                             slotScale.z * boardScale.z};
        header.UpdateDrawCardImage();
        const Vec3 target = dealSlot != nullptr ? dealSlot->WorldPosition() : Vec3{};
        co_await deal.MoveToPosition(target.x, target.y, target.z, draw_speed);

        if (dealSlotScript != nullptr) {
            const int32_t slot = dealSlotScript->dealSlot;
            // dealSlot counts from 1 and 0 means no slot, while spriteCard counts from 0. The
            // slot's picture is switched on only now, after the moving card has arrived.
            if (slot >= 1 && slot <= 3 && dealSlotScript->spriteCard[slot - 1] != nullptr) {
                dealSlotScript->spriteCard[slot - 1]->enabled = true;
            }
            dealSlotScript->dealSlot = 0;
        }
        // Sets can_draw again for the loop condition; without this scan dealing would not stop at
        // the first possible move.
        FindLegalMoves();
        board.object().Broadcast("UpdateImagesAndColors");
    }

    // Stuck: the deck is empty, no move is left and more than one pile remains.
    if (deckList.empty() && can_draw && cardsList.size() != 1) {
        if (drawCardText != nullptr) drawCardText->enabled = false;
        header.UpdateIconPlay();
        // Built only the first time a game gets stuck, so a later stop in the same game leaves the
        // stored row as it was.
        if (!practiceStringBuilt) BuildPracticeString();
        if (!already_changed) {
            header.ToggleSuitChangeLocks(0);
            can_click_buttons = false;
            co_await refs.waitForSeconds05;
            header.StartRoutine(header.StartSuitChangeButtonFlashing());
            header.StartRoutine(header.StartReplayIconFlashing());
            SceneObject* button =
                header.buttonSuitChange != nullptr ? &header.buttonSuitChange->object() : nullptr;
            Arrow().ActivateArrow(button, 1, 0);
            if (Player().games_played == 0) Window().WindowHelp(18);
        }
    }

    dealing = false;
    can_click = true;
    can_click_buttons = true;

    const bool onePileLeft = cardsList.size() == 1;
    // Results are due once the suit change is used up or a single pile is left. A game stuck for
    // the first time goes to the other branch and waits for the player.
    if (deckList.empty() && (already_changed || onePileLeft)) {
        HandleResults();
    } else {
        SetScrolling(true);
    }
}

Routine Engine::ConfirmPlay() {
    SetScrolling(false);
    // Keeps the board at the target's row when it reloads. Before the suit change center_number is
    // not set here, and the default place is the end of the row.
    if (already_changed) center_number = static_cast<float>(targetCard->rowNumber);
    combo_count = already_changed ? 0 : combo_count + 1;
    Header().UpdateMoveCountSlider();

    // The moved pile takes the target's place; the target leaves the row, and so does the
    // moved pile's old place (its position is not renumbered yet).
    lastMoveFromPosition = selectedCard->position;
    // The slot's label counts the cards of its pile: the moved pile now holds the target's.
    selectedCard->pileCount += targetCard->pileCount;
    // The target's place is overwritten first, then the old place is erased by its old index.
    // Moving D onto A in A B C D E gives D B C D E and then D B C E.
    cardsList[targetCard->position] = selectedCard;
    lastMovedCard = selectedCard;
    cardsList.erase(cardsList.begin() + selectedCard->position);
    RenumberPositions();

    co_await Mouse().DropCardAnimation();
    if (replaceImageSlot != nullptr) replaceImageSlot->sprite = lastMovedCard->sprite;
    Sound(scene()).Play_MovePile();
    co_await MoveCardImages();

    // Done before the reload, because UpdateCellViews works out the scroll place from the number
    // of rows.
    DropEmptyLastRow();
    FindLegalMoves();
    UpdateCellViews(0);
    StartRoutine(CheckPlayContinued());
}

Routine Engine::CheckPlayContinued() {
    if (move_card_counter > 0) {
        MoveControl& pool = *MoveControl::control;
        const Vec3 home = pool.moveControl != nullptr ? pool.moveControl->WorldPosition() : Vec3{};
        // The counter may exceed the pool, so it is capped to the move cards that exist.
        const size_t used = std::min(static_cast<size_t>(move_card_counter), pool.moveCards.size());
        for (size_t i = 0; i < used; ++i) pool.moveCards[i]->object().SetWorldPosition(home);
    }

    if (!can_draw) {
        SetScrolling(true);
    } else if (combo_count >= Player().gameData.combo_count && !already_changed) {
        // DrawCard sets combo_count back to 0, so the window rewards moves made in a row without a
        // deal between them. Dealing waits until the window is done.
        co_await Window().PopupComboWindow();
        StartRoutine(DrawCard());
    } else {
        StartRoutine(DrawCard());
    }

    // Cleared only here because ConfirmPlay and its animations need both piles until the move is
    // complete.
    selectedCard = nullptr;
    targetCard = nullptr;
    Header().UpdateMoveCountSlider();
}

// Tells how soon Update has work, so its conditions must match those in Update. A finished
// movement is due at once; an idle timer at 1.2 has 1.8 seconds left; with the timer off nothing
// is due.
double Engine::UpdateDueIn() const {
    if (move_count == 0 && cardsMoving) return 0;
    const GameControl* gc = GameControl::control;
    return gc != nullptr && gc->move_timer_on ? GameSecondsDue(3 - gc->move_timer) : kNotDue;
}

void Engine::Update() {
    // Clearing cardsMoving makes this happen once per movement, when the last moving card has been
    // counted off.
    if (move_count == 0 && cardsMoving) {
        if (SoundController* sound = SoundController::Instance(scene())) sound->Play_MoveFinish();
        cardsMoving = false;
        can_click = true;
        can_click_buttons = true;
    }
    GameControl* gc = GameControl::control;
    if (gc != nullptr && gc->move_timer > 3) {
        // The idle timer fires once; the hint's end starts it again.
        gc->move_timer_on = false;
        gc->move_timer = 0;
        // The timer is used up even when no hint starts, for example with assist_arrows off; a
        // later scan that finds a move sets it going again.
        if (!cardsCanMoveList.empty() && assist_arrows && !cards_pulsing)
            StartRoutine(StartPulseCycle());
    }
}

}  // namespace tw
