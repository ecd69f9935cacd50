/*
 * Builds, shuffles and deals the deck, and gives the cards their faces. Cards leave the back of
 * deckList for the right end of cardsList, and drawCard keeps the latest one. The lists share the
 * card objects, so a change to a card shows wherever it is held.
 */
#include <string>
#include <utility>

#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "platform/core/scene.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"

namespace tw {
namespace {

// Suits run from 1 to 4 and ranks from 1 to 13, giving 0 to 51: suit 2, rank 1 is 13 + 1 - 1 = 13.
int32_t FaceIndex(int32_t suit, int32_t rank) {
    return (suit - 1) * 13 + rank - 1;
}

}  // namespace

void Engine::BuildDeck() {
    deckList.clear();
    cardsList.clear();
    for (int32_t suit = 1; suit <= 4; ++suit) {
        for (int32_t rank = 1; rank <= 13; ++rank) {
            auto card = std::make_shared<PlayingCard>();
            card->suit = suit;
            card->rank = rank;
            card->spriteIndex = FaceIndex(suit, rank);
            card->sprite = cardSprites[card->spriteIndex];
            deckList.push_back(card);
            card->deckOrder = static_cast<int32_t>(deckList.size());
        }
    }
    deck_count = 52;
    ShuffleDeck();
    Main_References::control->cardScrollerController->SetData();
}

void Engine::ShuffleDeck() {
    Random& random = scene().random();
    // Each pass settles place i with a card from 0 to i, which may be the one already there.
    for (int32_t i = static_cast<int32_t>(deckList.size()) - 1; i >= 1; --i) {
        int32_t j = random.Range(0, i + 1);  // 0 to i, both included
        std::swap(deckList[i], deckList[j]);
    }
}

void Engine::DealOneCard() {
    // The last element is the card at deck_count - 1 while the two are kept equal.
    drawCard = deckList.back();
    cardsList.push_back(drawCard);
    RenumberPositions();
    deckList.pop_back();
    deck_count -= 1;
    if (drawCardText) drawCardText->text = std::to_string(deck_count);
}

// Must follow a change to the row, because ConfirmPlay uses position as an index into cardsList.
void Engine::RenumberPositions() {
    for (size_t i = 0; i < cardsList.size(); ++i) {
        cardsList[i]->position = static_cast<int32_t>(i);
    }
}

void Engine::AssignSprites() {
    GameControl& gc = *GameControl::control;
    cardSprites = assist_colors ? gc.card_sprites_color : gc.card_sprites;
    for (const CardList* list : {&cardsList, &deckList}) {
        for (const CardRef& card : *list) {
            // Worked out from the present suit, not from the stored spriteIndex, which stays
            // unchanged here.
            card->sprite = cardSprites[FaceIndex(card->suit, card->rank)];
        }
    }
}

}  // namespace tw
