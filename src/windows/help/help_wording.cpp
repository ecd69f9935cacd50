/*
 * Stores the body text of the help pages as one constant table and hands out single entries by
 * page number. Nothing is built or changed here: sentences that depend on counts, settings or the
 * online setup are put together in the window code, which for pages 17, 28, 30 and 53 chooses
 * between the entry here and a replacement. Entries are found by position alone, in step with the
 * titles and buttons in the table behind HelpPage. The trophy scale is spelled out on pages 3, 34
 * and 50 and touched on by others, so a change to it must be made in each of them.
 */
#include "windows/help/help_wording.h"

#include <array>
#include <cstddef>

namespace tw {
namespace {

// clang-format off
constexpr std::array<const char*, 56> kWording = {{
    /*  1 */ "Cards are dealt one at a time onto the right end of the row.\n\n"
             "A pile may move onto the pile right next to it, or onto the pile three places to "
             "its left, when their top cards share a suit or a rank.",
    /*  2 */ "When no move is left, the next card is dealt.\n\n"
             "Before you move, look at what each move opens up: the best move is often not the "
             "first one you see.",
    /*  3 */ "Join the piles until as few as possible are left.\n\n"
             "Three piles earn bronze, two silver and one gold. One pile without using the suit "
             "change earns a diamond!",
    /*  4 */ "Tap the play button to deal a new game.\n\nGood luck!",
    /*  5 */ "The diamond is the rarest trophy: finish a game with a single pile, without using "
             "your suit change.",
    /*  6 */ "No trophy this time.\n\nThree piles or fewer at the end earn a trophy. Try again, "
             "you are getting closer!",
    /*  7 */ "Match by suit or by rank: a pile moves onto the pile next to it, or onto the pile "
             "three places to its left.",
    /*  8 */ "Every trophy adds to your rating:",
    /*  9 */ "So close! Just one pile more than a bronze trophy.\n\nOne more game?",
    /* 10 */ "Tarnwick could not reach the internet.\n\nYou can keep playing: your results are "
             "kept and sent when the connection is back.",
    /* 11 */ "When the deck is empty and no move is left, you may use a suit change: it gives "
             "one card another suit to open a move.\n\nYou can use it once per game.",
    /* 12 */ "A suit change can only be used once the deck is empty and no move is left, and "
             "once per game.",
    /* 13 */ "Drag the top card of a pile onto a matching pile. The pile then takes that "
             "place.",
    /* 14 */ "Your last pile matches the pile right next to it. Drag it onto that pile!",
    /* 15 */ "Your last pile matches the pile three places to its left. Drag it onto that "
             "pile!",
    /* 16 */ "You have no suit changes left.",
    /* 17 */ "Log in to save your trophies online, see your season rank and play against your "
             "friends.",
    /* 18 */ "The deck is empty and no move is left. Use a suit change: tap the suit change "
             "button, then pick a card and its new suit.",
    /* 19 */ "Near the end, look at the suits of the last piles. With three suits or less "
             "among them, a suit change is far more likely to join two piles.",
    /* 20 */ "You earned your first medal! It is now part of your rating.",
    /* 21 */ "Think ahead: before you move, count how many matches the move leaves behind. "
             "Keep moves in reserve for later cards.",
    /* 22 */ "Focus on the right end of the row: that is where new cards arrive and where "
             "most moves begin.",
    /* 23 */ "Piles of only three suits or less match more often. Try to keep the row short "
             "and its suits few.",
    /* 24 */ "The friends rankings need a log-in and a running season. Please check back "
             "soon.",
    /* 25 */ "",
    /* 26 */ "Want the cards to fly faster? Turn up the speed in the settings.",
    /* 27 */ "No video is available right now. Please try again a little later.",
    /* 28 */ "You are logged in. Your trophies now count for the online rankings!",
    /* 29 */ "Keep the number of piles low all game long: every pile you join now is one less "
             "to join at the end.",
    /* 30 */ "This needs an internet connection. Please check your connection and try "
             "again.",
    /* 31 */ "",
    /* 32 */ "",
    /* 33 */ "Tarnwick is played with one standard deck of 52 cards: four suits of thirteen "
             "ranks.\n\nCards are dealt one by one into a row of piles. Join the piles until "
             "as few as possible are left.",
    /* 34 */ "Tarnwick is not easy! Most games end with more than three piles.\n\nThree piles "
             "earn bronze, two silver, one gold, and one without a suit change a diamond.",
    /* 35 */ "",
    /* 36 */ "A friend of yours started playing Tarnwick!",
    /* 37 */ "Watch the deck: it shows how many cards are left and which one comes next. When "
             "it is empty and no move is left, tap play for a new game.",
    /* 38 */ "See where you stand this season: open the rankings from the menu.",
    /* 39 */ "This is your rating: every trophy you win adds its value to it.",
    /* 40 */ "",
    /* 41 */ "Your global score runs from 1 to 1000. The higher it is, the better your "
             "division and the more ribbons you earn this season.",
    /* 42 */ "",
    /* 43 */ "Tarnwick\n\nDesign, code, art and sound by the Tarnwick team.\n\nThank you for "
             "playing!",
    /* 44 */ "You were logged out. Log in again to keep your trophies in the online "
             "rankings.",
    /* 45 */ "The log-in did not work. You can try again at any time from the menu.",
    /* 46 */ "A new season has begun!",
    /* 47 */ "Pay attention to the last cards of the deck: the final piles decide your "
             "trophy.",
    /* 48 */ "The trick: one card can travel far. Move it onto each matching pile to its left "
             "in turn, then join the two that are left.",
    /* 49 */ "A suit change keeps the rank and changes the suit. Use it on the card that joins "
             "the most piles.",
    /* 50 */ "Finish a game with three piles or fewer to earn a trophy: three piles bronze, two "
             "silver, one gold, and one pile without a suit change a diamond.",
    /* 51 */ "Battery saving lowers the frame rate while you play, so the game uses less "
             "power.",
    /* 52 */ "A diamond! You finished with a single pile without a suit change. Only the best "
             "games earn one.",
    /* 53 */ "Something went wrong talking to the game server. Please try again later.",
    /* 54 */ "",
    /* 55 */ "How you play is up to you: take your time and plan each move, or play fast and "
             "trust your eye.",
    /* 56 */ "Enjoying Tarnwick? A rating in the store helps other players find the game.",
}};
// clang-format on

}  // namespace

// Returns a pointer to a string literal, which lives as long as the program, so the caller neither
// frees nor copies it. The result is never null as long as the table has all its 56 entries; with
// one too few, the array would still compile and its last element would be a null pointer. A comma
// forgotten between two entries has that effect too: the compiler joins neighbouring literals into
// one, the two texts run together on one page, and every later text moves up by one page.
const char* HelpPageWording(int32_t page) {
    // Bad numbers give an empty text and not null, because SetHelpSubWindows turns the result into
    // a std::string, and building one from a null pointer is undefined behaviour. The test comes
    // before the cast below, while the number is still signed, so 0 and negative pages are caught
    // here and do not become huge indexes. The upper bound follows the size of the table: 56
    // passes, 57 does not.
    if (page < 1 || page > static_cast<int32_t>(kWording.size())) return "";
    // Pages count from 1 and the array from 0: page 1 reads element 0 and page 56 reads element
    // 55. The brackets do no range check of their own, so they depend on the line above.
    return kWording[static_cast<size_t>(page - 1)];
}

}  // namespace tw
