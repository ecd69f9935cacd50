#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/card_row_data.h"
#include "game/playing_card.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/render/sprite.h"

namespace tw {

class CardScrollerCellView;
class Image;
class ListView;
class MainLoading;
class MainWindow;
class SceneObject;
class Text;
class TrophyAnim;
class WindowSuit;

// The card game's singleton: the deck, the row of piles, the legal moves, the layout of
// the row over the board's rows of three slots, and the flow of a game from its start to
// its result. Its operations live in several files by concern: engine_deck.cpp (deck,
// dealing, faces), engine_moves.cpp (legal moves), engine_rows.cpp (board rows),
// engine_turn.cpp (dealing, moves, combos, the idle check), engine_start.cpp (game start
// and restart, the one-time help pages), engine_suit.cpp (suit change, practice string),
// engine_results.cpp (end of game), engine_animations.cpp (slides, hints, the finish).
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

    // --- Turn flow ---
    bool can_click = false;             // piles, restart, suit change and most windows take taps
    bool can_click_buttons = true;      // header and window buttons take taps
    ListView* scrollRect = nullptr;     // the board's scroll view (scene reference)
    bool waiting_popup_window = false;  // a help page must close before dealing goes on
    bool end_game_pause = false;        // the pause after a finished game; a full close ends it
    int32_t combo_count = 0;            // moves since the last deal
    CardRef selectedCard;               // the pile being moved
    CardRef targetCard;                 // its chosen target
    Image* replaceImageSlot = nullptr;  // the target slot's card image
    bool move_success = false;          // the drop was on a legal target of the held pile
    int32_t lastMoveFromPosition = 0;
    CardRef lastMovedCard;
    int32_t move_count = 0;                          // card images still sliding
    int32_t move_card_counter = 0;                   // move-card images in use by the last move
    bool cardsMoving = false;                        // a move's slide animation runs
    float draw_speed = 0.5f;                         // flight time of a dealt card, seconds
    CardScrollerCellView* dealSlotScript = nullptr;  // where the card being dealt lands
    SceneObject* dealSlot = nullptr;
    bool assist_arrows = false;  // the arrow-assist option
    // Press-and-drag state of the slot input.
    bool pointer_down = false;
    bool can_drop = false;
    bool card_dropped = false;

    // Deals until a legal move exists or the deck is empty; ends the game when it is over.
    Routine DrawCard();
    // Carries out the move of selectedCard onto targetCard and animates it.
    Routine ConfirmPlay();
    // After a move (or a refused drop): the player's turn again, or the next deal.
    Routine CheckPlayContinued();
    // Switches the board's scrolling on or off.
    void SetScrolling(bool on);

    // --- Game start and restart ---
    MainWindow* mainWindow = nullptr;  // scene references
    WindowSuit* windowSuit = nullptr;
    MainLoading* mainLoading = nullptr;
    SceneObject* scroller = nullptr;            // the board list view's object
    std::vector<SceneObject*> objectsToEnable;  // hidden by the finish animation
    bool game_started = false;
    bool first_game_played = false;
    bool dealing = false;    // DrawCard runs: it gives the taps back when it ends
    bool finishing = false;  // from a finished game's end to the next game's first turn
    int32_t gamesFinishedCount = 0;

    // --- Suit change ---
    int32_t suit_choice = 0;
    CardList topRowList;  // the first three piles when the suit change completed
    std::string suitChangePracticeString;
    bool practiceStringBuilt = false;
    int32_t practice_string_difficulty = 0;

    // --- End of game and results ---
    bool already_changed_and_finished = false;
    int32_t last_trophy_earned = 0;  // grade: 0 none, 1 diamond, 2 gold, 3 silver, 4 bronze
    bool popup_diamond = false;
    int32_t share_type = 0;
    bool server_save_success = false;
    bool server_save_error = false;
    bool skip_server_save = false;
    bool waiting_internet_window = false;

    // --- Engine animations ---
    static constexpr int32_t kMaxMoveCards = 15;
    int32_t maxMoveCards = kMaxMoveCards;  // the size of the move-card pool
    std::vector<Image*> movedImages;       // slot pictures covered by sliding images
    bool cards_pulsing = false;            // the hint pulses run
    SceneObject* centerTarget = nullptr;   // the point the last piles fly to
    TrophyAnim* trophyAnim = nullptr;

    // --- Game start and restart (engine_start.cpp) ---
    // The one-time help keys that must all be handled before no help page is due.
    static constexpr const char* kOneTimeHelpKeys[] = {"Help14", "Help15", "Help17", "Help26",
                                                       "Help37", "Help39", "Help55", "Help56"};
    Routine DelayedStart();
    // Shows a due video advert, then starts the game.
    Routine WaitForCanStartGame();
    // Whether a video advert is due before the next game: enough games since the last one,
    // adverts set up and no rewarded video watched in this game.
    bool VideoAdvertDue() const;
    void FirstGameStart();
    void ButtonStart();
    // The per-game reset.
    void InitGame();
    void UpdateShowIntroPopups();
    // Queues at most one due one-time help page.
    void CheckIntroPopups();
    // The restart button.
    void ButtonRestart();
    // The engine keeps the taps off while it deals, plays the finish or the suit window's
    // card flies; a window that opens or closes meanwhile must not give them back.
    bool BoardHeld() const;
    // Restart confirmed: abandons the game, or grades a stuck one, then starts anew.
    Routine CallButtonStart();

    // --- Suit change (engine_suit.cpp) ---
    void RefreshBeforeSuitChange();
    void RefreshAfterSuitChange();
    void BuildTopRowList();
    void BuildPracticeString();
    void ButtonSavePracticeString(int32_t difficulty);
    // Whether the first three piles are no longer those saved when the change completed.
    bool TopRowChangedSinceSuitChange() const;
    // The number of distinct suits among the piles, 0 to 4.
    int32_t CountSuitsInRow() const;

    // --- End of game and results (engine_results.cpp) ---
    void HandleResults();
    // Code 1 gold, 2 silver, 3 bronze.
    void AssignMinorTrophyPopup(int32_t code);
    void SaveResultToServer(int32_t grade);
    Routine WaitingForInternet(int32_t grade);
    // Developer buttons.
    void ButtonEndGameTest();
    void AddTrophyTest(int32_t grade);

    // --- Engine animations (engine_animations.cpp) ---
    // Slides the piles that close the gap a move left; ends when they have landed.
    Routine MoveCardImages();
    // The idle hint: the movable piles pulse in turn until stopped.
    Routine StartPulseCycle();
    // The last one to three piles fly to the centre, the trophy is awarded and the next
    // game's board grows in. grade: 1 diamond ... 4 bronze.
    Routine AnimateGameFinish(int32_t grade);
    Routine ShrinkSlot(SceneObject* rect);
    Routine PlayAwardSound();

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
    void Destroyed() override;

  private:
    uint32_t pulseCycle_ = 0;  // the number of the hint cycle that drives the ghosts
};

}  // namespace tw
