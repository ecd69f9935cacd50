/*
 * Turns a row record into what one row of the board shows, and takes the slot choices that make a
 * move or open a suit change. SetData copies the record and runs UpdateImages, which ties
 * pictures, labels and input handlers to the piles and then picks ResetColors or RemoveColors.
 * Card and handler point at each other, and the arrow methods use that link to find a card's slot.
 * The selection and the lists of touched pictures and cards are kept in Engine::main, so they
 * outlast this view's reuse for another row.
 */
#include "game/card_scroller_cell_view.h"

#include <algorithm>
#include <string>

#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "game/mouse_detect.h"
#include "platform/core/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/main_references.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

}  // namespace

void CardScrollerCellView::Created() {
    colorArrowGrey = Color{0.7529412f, 0.77254903f, 0.7882353f, 1};
    colorArrowBlue = Color{0.3529412f, 0.7411765f, 1, 1};
    OnMessage("UpdateImagesAndColors", [this] { UpdateImagesAndColors(); });
    OnMessage("InvokeTrophySlotFadeIn", [this] { InvokeTrophySlotFadeIn(); });
}

// Hides only the slots without a pile, so a row that got its data before this call keeps its
// pictures.
void CardScrollerCellView::Started() {
    for (size_t i = 0; i < 3; ++i) {
        if (cards[i]) continue;
        if (spriteCard[i] != nullptr) spriteCard[i]->object().SetActive(false);
        if (pileCount[i] != nullptr) pileCount[i]->enabled = false;
    }
    DisableArrows();
}

void CardScrollerCellView::SetData(const CardRowData& row) {
    rowNumber = row.rowNumber;
    card1 = row.card1;
    card2 = row.card2;
    card3 = row.card3;
    cards = {card1, card2, card3};
    for (size_t i = 0; i < 3; ++i) {
        if (mouseDetect[i] == nullptr) continue;
        // Handlers count slots from 1 while the arrays count from 0. The number must be in place
        // before a card is linked to the handler, as SetArrowsForSelected and SetArrowsForTarget
        // read it through the card.
        mouseDetect[i]->slot = static_cast<int32_t>(i) + 1;
        mouseDetect[i]->cellViewScript = this;
    }
    dealSlot = row.dealSlot;
    reset_colors = row.reset_colors;
    UpdateImages();
}

void CardScrollerCellView::UpdateImages() {
    for (size_t i = 0; i < 3; ++i) {
        const CardRef& card = cards[i];
        Image* image = spriteCard[i];
        if (card) {
            if (mouseDetect[i] != nullptr) {
                mouseDetect[i]->card = card;
                // The back link lets code that holds only the card find the slot showing it. It
                // follows the card to whichever view drew it last.
                card->mouseDetect = mouseDetect[i];
            }
            if (image != nullptr) {
                image->sprite = card->sprite;
                image->object().SetActive(true);
                image->enabled = true;
            }
            if (pileCount[i] != nullptr) {
                pileCount[i]->text = std::to_string(card->pileCount);
                pileCount[i]->enabled = true;
            }
        } else {
            if (mouseDetect[i] != nullptr) mouseDetect[i]->card = nullptr;
            if (image != nullptr) {
                image->sprite = nullptr;
                image->object().SetActive(false);
            }
            // The label goes with the card picture: an emptied slot shows no pile count.
            if (pileCount[i] != nullptr) pileCount[i]->enabled = false;
        }
    }
    if (numberText != nullptr) numberText->text = std::to_string(rowNumber);

    Engine* engine = Engine::main;
    // While a deal has input locked, the engine is handed the landing picture and the picture is
    // hidden. With dealSlot 2 that is spriteCard[1]. This must come after the loop above, which
    // has just made the picture active.
    if (engine != nullptr && dealSlot != 0 && !engine->can_click) {
        Image* landing = spriteCard[static_cast<size_t>(dealSlot - 1)];
        engine->dealSlotScript = this;
        engine->dealSlot = landing != nullptr ? &landing->object() : nullptr;
        if (landing != nullptr) landing->object().SetActive(false);
    }

    // A trophy slot shows where the first row has no pile: a pile's slot shows the pile,
    // even while its card is lifted, dealt in or changing suit.
    const bool firstRow = !card1 || card1->position == 0;
    // With a single pile on the board, slot 1 shows the pile and slots 2 and 3 show their
    // trophies. SetActive is called only when the state really changes.
    for (size_t i = 0; i < 3; ++i) {
        Image* trophy = trophySlotImages[i];
        if (trophy == nullptr) continue;
        const bool shown = firstRow && !cards[i];
        if (trophy->object().activeSelf() != shown) trophy->object().SetActive(shown);
    }

    if (reset_colors) {
        ResetColors();
    } else {
        RemoveColors();
    }
    SetTempCardIndices();
}

// Applies the assist colouring whatever reset_colors says, by running ResetColors after the normal
// refresh.
void CardScrollerCellView::UpdateImagesAndColors() {
    UpdateImages();
    ResetColors();
}

void CardScrollerCellView::InvokeTrophySlotFadeIn() {
    if (!card1) StartRoutine(TrophySlotFadeIn());
}

// Grows the trophy markers from nothing to full size in about two seconds, then unlocks input.
// Slot 1's marker gives the final scale for all three, read before they are shrunk, so a second
// run must not start while one is still growing them.
Routine CardScrollerCellView::TrophySlotFadeIn() {
    std::array<SceneObject*, 3> rects{};
    for (size_t i = 0; i < 3; ++i) {
        if (trophySlotImages[i] != nullptr) rects[i] = &trophySlotImages[i]->object();
    }
    const Vec3 endScale = rects[0] != nullptr ? rects[0]->localScale : Vec3{1, 1, 1};
    for (SceneObject* r : rects) {
        if (r != nullptr) r->localScale = {0, 0, 0};
    }
    float t = 0;
    co_await NextFrame{};
    while (true) {
        // At 0.02 seconds a frame t gains 0.01, so the growth takes about 100 frames.
        t += scene().time().deltaTime * 0.5f;
        if (t >= 1) break;
        for (SceneObject* r : rects) {
            if (r != nullptr) r->localScale = Vec3::Lerp({0, 0, 0}, endScale, t);
        }
        co_await NextFrame{};
    }
    // The loop leaves at t >= 1 without drawing that step, so the exact final scale is set here.
    for (SceneObject* r : rects) {
        if (r != nullptr) r->localScale = endScale;
    }
    co_await Main_References::control->endOfFrame;
    // Input stays locked until this point, one end of frame after the markers reach full size. The
    // engine is looked up only now, after the waits, and hosts the next routine itself.
    if (Engine* engine = Engine::main) {
        engine->can_click = true;
        engine->can_click_buttons = true;
        engine->StartRoutine(engine->WaitForCanStartGame());
    }
}

// Whitens the pictures, opens input on the piles that can move or be a target, and closes it on
// the others unless a suit is being changed. Empty slots only get their tint reset.
void CardScrollerCellView::ResetColors() {
    Engine* engine = Engine::main;
    for (size_t i = 0; i < 3; ++i) {
        const CardRef& card = cards[i];
        Image* image = spriteCard[i];
        if (image != nullptr) image->color = kWhite;
        if (!card) continue;
        MouseDetect* input = mouseDetect[i];
        if (card->canMove || card->isTarget) {
            if (input != nullptr) input->enabled = true;
            CardScrollerController* board = Main_References::control
                                                ? Main_References::control->cardScrollerController
                                                : nullptr;
            const size_t index = static_cast<size_t>(rowNumber - 1);
            // Writes the flag back to the row's record, so the colouring returns when the list
            // later fills a view from it. Row numbers start at 1, so row 1 is _data[0], and the
            // range test covers a view that has no row yet.
            if (board != nullptr && rowNumber >= 1 && index < board->_data.size())
                board->_data[index]->reset_colors = true;
            if (engine != nullptr && image != nullptr) engine->cardsToMakeWhite.push_back(image);
        } else if (input != nullptr) {
            input->enabled = engine != nullptr && engine->changing_suit;
        }
    }
    if (engine != nullptr && engine->assist_arrows) {
        SetArrows(1);
    } else {
        DisableArrows();
    }
}

// The plain counterpart of ResetColors: it clears tints and arrows but leaves the input handlers'
// enabled state as it was.
void CardScrollerCellView::RemoveColors() {
    for (size_t i = 0; i < 3; ++i) {
        if (cards[i] && spriteCard[i] != nullptr) spriteCard[i]->color = kWhite;
    }
    DisableArrows();
}

std::vector<Image*>& CardScrollerCellView::ArrowsOf(int32_t slot) {
    return slot == 1 ? slot1Arrows : slot == 2 ? slot2Arrows : slot3Arrows;
}

// A missing arrow, or a list shorter than the index asks for, is passed over silently.
void CardScrollerCellView::ShowArrow(int32_t slot, size_t index) {
    std::vector<Image*>& arrows = ArrowsOf(slot);
    if (index >= arrows.size() || arrows[index] == nullptr) return;
    arrows[index]->enabled = true;
    arrows[index]->color = colorArrowBlue;
}

void CardScrollerCellView::DisableArrows() {
    for (auto* arrows : {&slot1Arrows, &slot2Arrows, &slot3Arrows}) {
        for (Image* arrow : *arrows) {
            if (arrow != nullptr) arrow->enabled = false;
        }
    }
}

// Rebuilds the row's arrows from the cards' move flags. Mode 1 also records the cards concerned in
// the engine's cardsArrowsToDisable; other modes only draw.
void CardScrollerCellView::SetArrows(int32_t mode) {
    DisableArrows();
    Engine* engine = Engine::main;
    if (engine == nullptr || !engine->assist_arrows) return;
    for (int32_t slot = 1; slot <= 3; ++slot) {
        const CardRef& card = cards[static_cast<size_t>(slot - 1)];
        if (!card) continue;
        bool listed = false;
        if (card->canMove) {
            // A one-place move from slot 1 uses arrow 2, since it goes to the row above; from
            // slots 2 and 3 it uses arrow 3.
            if (card->canMoveOne) ShowArrow(slot, slot == 1 ? 2 : 3);
            if (card->canMoveThree) ShowArrow(slot, 0);
            if (mode == 1) {
                engine->cardsArrowsToDisable.push_back(card);
                listed = true;
            }
        }
        if (card->isTarget) {
            if (slot == 3 && card->isTargetOfOne) ShowArrow(slot, 1);
            // A target in slot 1 or 2 is recorded although it gets no arrow. The listed flag keeps
            // a card that is both movable and a target from being recorded twice in one call.
            if (mode == 1 && !listed) engine->cardsArrowsToDisable.push_back(card);
        }
    }
}

// Adds arrows for one pile without clearing those already shown. The slot number comes from the
// card's handler, but the flags come from the pile in that slot of this row, so call it on the
// view that shows the card.
void CardScrollerCellView::SetArrowsForSelected(const CardRef& card) {
    if (!card || card->mouseDetect == nullptr) return;
    const int32_t slot = card->mouseDetect->slot;
    if (slot < 1 || slot > 3) return;
    const CardRef& shown = cards[static_cast<size_t>(slot - 1)];
    if (!shown || !shown->canMove) return;
    if (shown->canMoveOne) ShowArrow(slot, slot == 1 ? 2 : 3);
    if (shown->canMoveThree) ShowArrow(slot, 0);
}

void CardScrollerCellView::SetArrowsForTarget(const CardRef& card) {
    if (!card || card->mouseDetect == nullptr) return;
    const int32_t slot = card->mouseDetect->slot;
    if (slot < 1 || slot > 3) return;
    const CardRef& shown = cards[static_cast<size_t>(slot - 1)];
    if (!shown || !shown->isTarget) return;
    if (slot == 3 && shown->isTargetOfOne) ShowArrow(slot, 1);
}

void CardScrollerCellView::GrayArrows() {
    for (auto* arrows : {&slot1Arrows, &slot2Arrows, &slot3Arrows}) {
        for (Image* arrow : *arrows) {
            // Only arrows already on are greyed; ShowArrow sets the blue again when it next turns
            // one on.
            if (arrow != nullptr && arrow->enabled) arrow->color = colorArrowGrey;
        }
    }
}

// Works in two steps that share engine->selectedCard: the first call picks up a pile, the next one
// names where it should go.
void CardScrollerCellView::SelectCard(int32_t slot) {
    Engine* engine = Engine::main;
    if (engine == nullptr || slot < 1 || slot > 3) return;
    const size_t i = static_cast<size_t>(slot - 1);
    const CardRef& card = cards[i];
    if (!engine->selectedCard) {
        engine->selectedCard = card;
        // Only the image is switched off, so the slot's object stays active while the pile is
        // lifted.
        if (spriteCard[i] != nullptr) spriteCard[i]->enabled = false;
    } else {
        const CardList& targets = engine->selectedCard->legalTargets;
        // The target must be in the selected card's legalTargets. An empty slot fails the test and
        // takes the refusal branch.
        if (card && std::find(targets.begin(), targets.end(), card) != targets.end()) {
            engine->targetCard = card;
            engine->replaceImageSlot = spriteCard[i];
            engine->move_success = true;
            // Hosted by the engine: the move reloads the board, which may hand this row
            // view to another row and would stop a routine running on it.
            engine->StartRoutine(engine->ConfirmPlay());
        } else {
            engine->move_success = false;
            engine->StartRoutine(engine->CheckPlayContinued());
        }
    }
    if (engine->assist_arrows) {
        SetArrows(1);
    } else {
        DisableArrows();
    }
}

// Does nothing unless input is open, suit changing is on, the suit buttons are fully out and the
// slot holds a pile.
void CardScrollerCellView::ChangeSuit(int32_t slot) {
    Engine* engine = Engine::main;
    WindowSuit* suit =
        Main_References::control ? Main_References::control->windowSuitScript : nullptr;
    if (engine == nullptr || suit == nullptr || slot < 1 || slot > 3) return;
    const CardRef& card = cards[static_cast<size_t>(slot - 1)];
    if (!engine->can_click || !suit->suit_change_buttons_moved_out || !engine->changing_suit ||
        !card)
        return;
    // The window is given the card's input handler, not the card, so the card must have been drawn
    // by UpdateImages first.
    suit->targetCard = card->mouseDetect;
    suit->StartRoutine(suit->SuitChangeMoveIn());
}

// Copies each pile's board position to its handler. An empty slot's handler keeps its former
// index, so check its card before using the index.
void CardScrollerCellView::SetTempCardIndices() {
    for (size_t i = 0; i < 3; ++i) {
        if (cards[i] && mouseDetect[i] != nullptr)
            mouseDetect[i]->tempCardIndex = cards[i]->position;
    }
}

}  // namespace tw
