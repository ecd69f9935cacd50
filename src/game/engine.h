#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/card_row_data.h"
#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace tw {

class Image;
class Text;

// The card game's singleton: the deck, the row of piles, the legal moves and the layout
// of the row over the board's rows of three slots. Its operations live in several files
// by concern: engine_deck.cpp (deck, dealing, faces), engine_moves.cpp (legal moves),
// engine_rows.cpp (board rows), engine_start.cpp (game start).
class Engine : public Component {
  public:
    static Engine* main;

    // --- Deck and row of piles ---
    CardList deckList;       // undealt cards; the next card dealt is the last one
    CardList cardsList;      // the row of piles, 0 at the left, the newest at the right end
    int32_t deck_count = 0;  // kept equal to deckList's length
    CardRef drawCard;        // the card dealt last
    std::array<SpriteRef, 52> cardSprites;  // the face set in use, by spriteIndex
    Text* drawCardText = nullptr;           // cards left in the deck (scene reference)
    bool assist_colors = false;             // the colour-assist option

    // Empties both lists, builds the deck in its fixed order, shuffles it and resets the
    // board to one empty row. cardSprites must be chosen first.
    void BuildDeck();
    // Fisher-Yates from the end, with the scene's shared random source.
    void ShuffleDeck();
    // Moves the deck's last card to the right end of the row. The deck must not be empty.
    void DealOneCard();
    void RenumberPositions();
    // Picks the face set by assist_colors and gives every card the face of its current
    // suit and rank.
    void AssignSprites();

    // --- Legal moves ---
    bool can_draw = true;            // no legal move: the next card may be dealt
    CardList cardsCanMoveList;       // the movable piles, rightmost first
    bool already_changed = false;    // this game's suit change was made
    bool show_intro_popups = false;  // a one-time help page may still be due
    int32_t popup_minor_trophy = 0;  // 0, or the minor-trophy popup due: 1 gold ... 3 bronze
    bool check_for_lasts = false;    // the daily reminders are still due in this game

    // Rescans the whole row: move flags, targets, the movable piles and can_draw; when a
    // move exists before the suit change, restarts the idle timer and releases one popup.
    void FindLegalMoves();
    // Whether giving the card this suit would let it take part in a move.
    bool HasPossibleMoves(const PlayingCard& card, int32_t suit) const;

    // --- Board rows ---
    float center_number = -1;              // row to centre the next reload on; -1 unset
    std::vector<Image*> cardsToMakeWhite;  // filled by the row views
    CardList cardsArrowsToDisable;         // filled by the row views
    bool changing_suit = false;            // suit-change mode is on

    // Lays the row of piles out over the board rows and reloads the board: mode 1 after a
    // deal, 0 otherwise. The board must have a row for every three piles.
    void UpdateCellViews(int32_t mode);
    // Removes the last board row when it holds no pile.
    void DropEmptyLastRow();
    void ShowAllArrows();
    void ShowArrowsForTargetsOnly(const CardRef& card);
    void AllCardsWhite();
    void AssignCenterNumber();

    // --- Engine animations ---
    static constexpr int32_t kMaxMoveCards = 15;
    int32_t maxMoveCards = kMaxMoveCards;  // the size of the move-card pool

    // --- Game start ---
    // The one-time help pages. Stand-in until game start is built: it only counts its
    // calls (introPopupChecks).
    void CheckIntroPopups();
    int32_t introPopupChecks = 0;  // stand-in record

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
