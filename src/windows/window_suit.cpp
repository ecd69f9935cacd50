/*
 * Carries one suit change from the picked board card to the refreshed board as a chain of
 * routines. SuitChangeMoveIn flies a copy of the card to the centre and offers the suits;
 * SelectSuit changes the card's data and starts SuitChangeAnimation, which leads to
 * SuitChangeComplete and from there to SuitChangeMoveOut. A cancel goes straight from the centre
 * to SuitChangeMoveOut. targetCard must be set before the move-in, and the slot position and scale
 * recorded there are what the move-out returns to. Engine::can_click is off during both flights
 * and gates choosing and cancelling.
 */
#include "windows/window_suit.h"

#include <cmath>
#include <numbers>

#include "game/card_scroller_cell_view.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "game/tween.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/header_footer.h"

namespace tw {
namespace {

HeaderFooter* Header() {
    return Main_References::control != nullptr ? Main_References::control->headerFooterScript
                                               : nullptr;
}

Vec3 Mul(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

}  // namespace

void WindowSuit::Started() {
    if (Main_References::control != nullptr) Main_References::control->windowSuitScript = this;
    if (cardRect != nullptr) {
        // The place and scale cardRect has in the scene serve as the centre of the window, so they
        // are read here, before a flight moves it.
        centerPos = cardRect->WorldPosition();
        centerScale = cardRect->localScale;
        cardRect->SetActive(false);
    }
}

void WindowSuit::Destroyed() {
    // Clears the shared pointer only while it still names this window, so another one registered
    // since is kept.
    if (Main_References::control != nullptr && Main_References::control->windowSuitScript == this) {
        Main_References::control->windowSuitScript = nullptr;
    }
}

void WindowSuit::SetCardAngles(Vec3 angles) {
    cardAngles = angles;
    if (cardSprite == nullptr) return;
    // A turn about the vertical axis seen straight on: the card narrows to |cos|.
    const float radians = angles.y * std::numbers::pi_v<float> / 180.0f;
    SceneObject& card = cardSprite->object();
    card.localScale.x = std::abs(std::cos(radians));
    card.localRotation = angles.z;
}

void WindowSuit::SetSuitButtonsClickable(bool on) {
    for (Button* b : buttonSuit) {
        if (b != nullptr) b->interactable = on;
    }
}

void WindowSuit::SetCancelClickable(bool on) const {
    HeaderFooter* header = Header();
    if (header != nullptr && header->buttonSuitChangeCancel != nullptr)
        header->buttonSuitChangeCancel->interactable = on;
}

// Slots count from 1 to 3 and the pictures from 0, so slot 2 uses spriteCard[1]. Any other slot
// gives null, which callers take as nothing to hide or show.
Image* WindowSuit::SlotImage() const {
    if (targetCard == nullptr || targetCard->cellViewScript == nullptr) return nullptr;
    if (targetCard->slot < 1 || targetCard->slot > 3) return nullptr;
    return targetCard->cellViewScript->spriteCard[static_cast<size_t>(targetCard->slot - 1)];
}

Routine WindowSuit::SuitChangeMoveIn() {
    Engine* engine = Engine::main;
    if (engine == nullptr || targetCard == nullptr || !targetCard->card || cardRect == nullptr)
        co_return;
    // One change per game: a tap in the frame before the board is refreshed after the
    // change still finds the mode on.
    if (engine->already_changed) co_return;
    // Raised before the first wait, together with the tap lock, so that no other tap gets in while
    // this routine waits for the end of the frame.
    card_moving_ = true;
    engine->can_click = false;
    SetCancelClickable(false);
    // The board must stand still until the card is back, since the return flight aims at the fixed
    // world position in slotPos.
    engine->SetScrolling(false);
    co_await Main_References::control->endOfFrame;

    if (cardSprite != nullptr) cardSprite->sprite = targetCard->card->sprite;
    SceneObject* slot = targetCard->rect != nullptr ? targetCard->rect : &targetCard->object();
    cardRect->size = slot->size;
    const Vec3 scrollerScale =
        cardScrollerRect != nullptr ? cardScrollerRect->localScale : Vec3{1, 1, 1};
    // The slot's own scale leaves out that of the scroller: a slot at 1 in a scroller at 0.8 is
    // seen at 0.8, and the copy must start at that size.
    slotScale = Mul(slot->localScale, scrollerScale);
    cardRect->localScale = slotScale;
    slotPos = slot->WorldPosition();
    cardRect->SetWorldPosition(slotPos);
    cardRect->SetActive(true);
    // Hidden only once the copy lies over it, so the card is neither missing nor seen twice.
    if (Image* image = SlotImage()) image->enabled = false;
    ShowSuitChoices();

    // Twice the frame time makes the flight last half a second. The loop ends before t = 1 is
    // drawn, so the exact centre is set after it.
    for (float t = 0; t < 1; t += 2 * scene().time().deltaTime) {
        cardRect->SetWorldPosition(LerpTo(slotPos, centerPos, t));
        cardRect->localScale = LerpTo(slotScale, centerScale, t);
        co_await NextFrame{};
    }
    cardRect->SetWorldPosition(centerPos);
    cardRect->localScale = centerScale;
    if (HeaderFooter* header = Header(); header != nullptr && header->suitChangeHeaderText)
        header->suitChangeHeaderText->text = "CHOOSE A NEW SUIT";
    // Set only on arrival; CancelSuitChange needs it, so a cancel cannot start a return flight
    // during the move-in.
    viewing_card = true;
    card_moving_ = false;
    engine->can_click = true;
    SetCancelClickable(true);
}

void WindowSuit::ShowSuitChoices() {
    const Engine* engine = Engine::main;
    const bool colored = engine != nullptr && engine->assist_colors;
    for (size_t i = 0; i < suitButtonImages.size(); ++i) {
        if (suitButtonImages[i] != nullptr)
            suitButtonImages[i]->sprite = colored ? suitsColored[i] : suitsWhite[i];
    }
    Show();
    // All four buttons go off first, then those with a different suit and a possible move come on.
    // For a card of suit 2, button 1 stays off; if no suit opens a move, all four do.
    SetSuitButtonsClickable(false);
    if (engine == nullptr || targetCard == nullptr || !targetCard->card) return;
    const PlayingCard& card = *targetCard->card;
    for (int32_t i = 0; i < 4; ++i) {
        Button* b = buttonSuit[static_cast<size_t>(i)];
        if (b != nullptr && card.suit != i + 1 && engine->HasPossibleMoves(card, i + 1))
            b->interactable = true;
    }
}

void WindowSuit::SelectSuit(int32_t suit) {
    Engine* engine = Engine::main;
    if (engine == nullptr || !engine->can_click || suit < 1 || suit > 4) return;
    if (targetCard == nullptr || !targetCard->card || engine->already_changed) return;
    chosenSuit = suit;
    PlayingCard& card = *targetCard->card;
    // The card's data changes at once, while the enlarged picture keeps the old face until the
    // middle of the flip.
    card.suit = suit;
    card.suitChanged = true;
    // The sprites lie in blocks of 13 per suit, by rank from 1: suit 3, rank 12 is index 2 * 13 +
    // 11 = 37.
    card.sprite = engine->cardSprites[static_cast<size_t>((suit - 1) * 13 + (card.rank - 1))];
    engine->center_number = static_cast<float>(card.rowNumber);
    // already_changed is set only after the flip, so until then the disabled buttons are what
    // keeps a second choice out.
    SetSuitButtonsClickable(false);
    StartRoutine(SuitChangeAnimation());
}

// Turns the card to 90 degrees and back to where it started, half a second each way.
Routine WindowSuit::SuitChangeAnimation() {
    co_await Main_References::control->endOfFrame;
    SetCancelClickable(false);
    const Vec3 start = cardAngles;
    const Vec3 turned{0, 90, 0};
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_TrophyFade();
    for (float t = 0; t < 1; t += 2 * scene().time().deltaTime) {
        SetCardAngles(Vec3::Lerp(start, turned, t));
        co_await NextFrame{};
    }
    SetCardAngles(turned);
    // At 90 degrees the card has no width, so the new face appears without a visible jump.
    if (cardSprite != nullptr && targetCard != nullptr && targetCard->card)
        cardSprite->sprite = targetCard->card->sprite;
    for (float u = 0; u < 1; u += 2 * scene().time().deltaTime) {
        SetCardAngles(Vec3::Lerp(turned, start, u));
        co_await NextFrame{};
    }
    SetCardAngles(start);
    StartRoutine(SuitChangeComplete(true));
}

Routine WindowSuit::SuitChangeComplete(bool made) {
    Engine* engine = Engine::main;
    GameControl* player = GameControl::control;
    HeaderFooter* header = Header();
    if (made && engine != nullptr) {
        // The change is booked before the card flies back. The count is lowered before the header
        // text and the save, so both carry the new number.
        engine->already_changed = true;
        if (player != nullptr) player->suit_change_count -= 1;
        if (header != nullptr) header->UpdateSuitChangeCountText();
        engine->BuildTopRowList();
        if (player != nullptr) player->Save(false);
    }
    co_await SuitChangeMoveOut(true);
    // SuitChangeMoveOut has just lowered the flag, so it is raised again for the frame before the
    // refresh.
    card_moving_ = true;  // until the board shows the change
    co_await Main_References::control->endOfFrame;
    card_moving_ = false;
    if (engine != nullptr) engine->RefreshAfterSuitChange();
    if (header != nullptr) header->UpdateForSuitChange();
}

// Flies the card back to its slot, for a choice as well as a cancel. With `made` true the slot's
// picture stays disabled, and SuitChangeComplete refreshes the board afterwards.
Routine WindowSuit::SuitChangeMoveOut(bool made) {
    Engine* engine = Engine::main;
    if (engine != nullptr) engine->can_click = false;
    card_moving_ = true;
    SetCancelClickable(false);
    // Lowered before Hide starts the panel's move-out, because SuitChangeFinishedMoveOut raises it
    // at the end of that move and must have the last word.
    suit_change_buttons_moved_out = false;
    SetSuitButtonsClickable(false);
    co_await Main_References::control->endOfFrame;

    Hide();
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_ScaleIn();
    if (cardRect != nullptr) {
        for (float t = 0; t < 1; t += 2 * scene().time().deltaTime) {
            cardRect->SetWorldPosition(LerpTo(centerPos, slotPos, t));
            cardRect->localScale = LerpTo(centerScale, slotScale, t);
            co_await NextFrame{};
        }
        cardRect->SetWorldPosition(slotPos);
        cardRect->localScale = slotScale;
    }
    co_await Main_References::control->endOfFrame;

    if (!made) {
        // The slot's picture comes back before the copy is hidden, with no wait between them, so
        // the card never disappears for a frame.
        if (Image* image = SlotImage()) image->enabled = true;
        if (HeaderFooter* header = Header(); header != nullptr && header->suitChangeHeaderText)
            header->suitChangeHeaderText->text = "CHOOSE A CARD TO CHANGE";
        SetCancelClickable(true);
    }
    if (cardRect != nullptr) cardRect->SetActive(false);
    viewing_card = false;
    card_moving_ = false;
    if (engine != nullptr) {
        engine->can_click = true;
        engine->SetScrolling(true);
    }
    SetCancelClickable(true);
}

void WindowSuit::CancelSuitChange() {
    const Engine* engine = Engine::main;
    // viewing_card stays on during the return flight; it is can_click, switched off as that flight
    // begins, that stops a second cancel.
    if (engine != nullptr && engine->can_click && viewing_card)
        StartRoutine(SuitChangeMoveOut(false));
}

// Hands the header's cancel button to its temporary parent once the panel is in;
// SuitChangeFinishedMoveOut gives it back to the main one.
void WindowSuit::SuitChangeFinishedMoveIn() {
    HeaderFooter* header = Header();
    if (header == nullptr || header->buttonSuitChangeCancel == nullptr) return;
    if (header->buttonSuitChangeCancelTemporaryParent != nullptr)
        header->buttonSuitChangeCancel->object().SetParent(
            header->buttonSuitChangeCancelTemporaryParent, true);
}

void WindowSuit::SuitChangeFinishedMoveOut() {
    HeaderFooter* header = Header();
    if (header != nullptr && header->buttonSuitChangeCancel != nullptr &&
        header->buttonSuitChangeCancelMainParent != nullptr) {
        header->buttonSuitChangeCancel->object().SetParent(header->buttonSuitChangeCancelMainParent,
                                                           true);
    }
    // Raised even when the button could not be moved back, so the flag always reports the end of
    // the panel's move.
    suit_change_buttons_moved_out = true;
}

}  // namespace tw
