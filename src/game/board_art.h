#pragma once

#include "platform/art/art_book.h"

namespace tw {

// The board's own pictures, drawn once at start-up at the size they are shown (so they
// draw unscaled). Arrows are white so that images can tint them.
struct BoardArt {
    // The deck rests in the footer at this scale of a card; the stack under it is drawn
    // at that size.
    static constexpr float kDeckScale = 0.65f;
    static constexpr int kDeckWidth = 76;
    static constexpr int kDeckHeight = 104;

    SpriteRef slotFrame;     // faint outline of an empty slot, card-sized
    SpriteRef trophySlot;    // marker of a trophy slot in the first row, card-sized
    SpriteRef assistLeft;    // assist arrow: moves one place left
    SpriteRef assistUp;      // assist arrow: moves three places left (the row above)
    SpriteRef visArrowUp;    // more rows above
    SpriteRef visArrowDown;  // more rows below
    SpriteRef hintArrow;     // the large hint arrow, pointing down at rotation 0
    SpriteRef headerBar;     // background strips of the header and the footer
    SpriteRef footerBar;
    SpriteRef headerButton;  // the all-time button's background
    SpriteRef menuButton;    // the menu button with its three bars
    SpriteRef deckShadow;    // the stack under the deck card
    SpriteRef counterBadge;  // behind the deck counter

    static BoardArt Make(const ArtBook& book);
};

}  // namespace tw
