/*
 * Holds how each help page is presented and in what order pages follow one another: a constant
 * table gives title, button text, colours, button row and sound, and small switches give
 * sub-window titles and follow-up pages. The lookups keep no state and read only constants. The
 * window code takes a row from HelpPage and passes its colours to the two Show...Colour functions,
 * which use the sprites of Main_References or fall back to a plain tint. Rows are found by
 * position, so inserting or dropping one in the middle moves every later page; the numbers beside
 * them are only comments.
 */
#include "windows/help/help_pages.h"

#include <array>

#include "platform/ui/image.h"
#include "state/main_references.h"

namespace tw {
namespace {

using C = PageColour;
using B = PageButtons;
using S = PageSound;

// clang-format off
constexpr std::array<HelpPageInfo, 56> kPages = {{
    /*  1 */ {"Simple Rules", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  2 */ {"Strategy", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  3 */ {"Your Goal", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  4 */ {"Get Started", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  5 */ {"Diamond Trophy", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  6 */ {"Aww...", nullptr, C::Yellow, C::Yellow, B::Pair, S::WindowIn},
    /*  7 */ {"Remember...", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  8 */ {"Trophy Values", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /*  9 */ {"So Close...", nullptr, C::Yellow, C::Yellow, B::Pair, S::WindowIn},
    /* 10 */ {"No Internet!", nullptr, C::Red, C::Yellow, B::Ok, S::WindowIn},
    /* 11 */ {"Don't Forget...", nullptr, C::Yellow, C::Yellow, B::Pair, S::WindowIn},
    /* 12 */ {"Not Yet...", nullptr, C::Yellow, C::Yellow, B::Ok, S::Error},
    /* 13 */ {"How To Play", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 14 */ {"How to Play", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 15 */ {"How to Play", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 16 */ {"Get More!", "No Thanks", C::Yellow, C::Gray, B::Own, S::WindowIn},
    /* 17 */ {"Log In!", "Later", C::Yellow, C::Yellow, B::Ok, S::Error},
    /* 18 */ {"Suit Change", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 19 */ {"3 Suits or Less", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 20 */ {"Congrats!", "Later", C::Kept, C::Yellow, B::Ok, S::WindowIn},
    /* 21 */ {"Think Ahead", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 22 */ {"Focus...", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 23 */ {"3 Suits...", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 24 */ {"Wait...", nullptr, C::Yellow, C::Yellow, B::Ok, S::Error},
    /* 25 */ {"Invite Friends!", "Later", C::Yellow, C::Yellow, B::Ok, S::Error},
    /* 26 */ {"Go Faster!", "Later", C::Green, C::Green, B::Ok, S::WindowIn},
    /* 27 */ {"Darn...", nullptr, C::Yellow, C::Yellow, B::Ok, S::WindowIn},
    /* 28 */ {"Success!", nullptr, C::Green, C::Green, B::Ok, S::Award},
    /* 29 */ {"Upward...", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 30 */ {"Uh Oh...", nullptr, C::Yellow, C::Yellow, B::Ok, S::Error},
    /* 31 */ {"Congrats!", nullptr, C::Green, C::Green, B::Ok, S::Award},
    /* 32 */ {"New Game", nullptr, C::Yellow, C::Yellow, B::Own, S::WindowIn},
    /* 33 */ {"Standard Deck", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 34 */ {"Not Easy!", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 35 */ {"Not Ranked Yet", nullptr, C::Green, C::Green, B::Ok, S::Error},
    /* 36 */ {"New Friend!", nullptr, C::Green, C::Green, B::Ok, S::Award},
    /* 37 */ {"Pay Attention!", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 38 */ {"Check Your Rank!", "Later", C::Yellow, C::Yellow, B::Ok, S::WindowIn},
    /* 39 */ {"Your Rating", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 40 */ {nullptr, nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 41 */ {nullptr, nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 42 */ {"Invite Friends!", "Later", C::Green, C::Green, B::Ok, S::WindowIn},
    /* 43 */ {"Credits", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 44 */ {"Uh Oh!", "Later", C::Yellow, C::Yellow, B::Ok, S::WindowIn},
    /* 45 */ {"Uh Oh!", "Later", C::Red, C::Yellow, B::Ok, S::Error},
    /* 46 */ {"Congrats!", nullptr, C::Green, C::Green, B::Ok, S::Award},
    /* 47 */ {"Pay Attention!", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 48 */ {"The Trick...", nullptr, C::Green, C::Green, B::Pair, S::WindowIn},
    /* 49 */ {"Powerful...", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 50 */ {"Trophies", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 51 */ {"Save Battery", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 52 */ {"Diamond Trophy", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 53 */ {"Oops!", nullptr, C::Red, C::Yellow, B::Ok, S::Error},
    /* 54 */ {"Free Stuff!", "Later", C::Kept, C::Yellow, B::Ok, S::WindowIn},
    /* 55 */ {"Up To You...", nullptr, C::Green, C::Green, B::Ok, S::WindowIn},
    /* 56 */ {"Having Fun?", "Later", C::Green, C::Green, B::Ok, S::WindowIn},
}};
// clang-format on

constexpr HelpPageInfo kNoPage = {nullptr, nullptr, C::Kept, C::Green, B::Ok, S::WindowIn};

// Gives the tint used when no sprite can be had. Green and Kept share the default branch, so this
// never fails for a colour without a case of its own.
Color PlainColour(PageColour colour) {
    switch (colour) {
        case C::Yellow:
            return Color::Rgb255(236, 176, 38);
        case C::Red:
            return Color::Rgb255(204, 62, 52);
        case C::Gray:
            return Color::Rgb255(150, 150, 146);
        default:
            return Color::Rgb255(46, 150, 82);
    }
}

// Without the hub's sprite the image keeps its own (white) shape, tinted by the colour.
void Show(Image& image, const SpriteRef& sprite, PageColour colour) {
    // The same image is coloured again for page after page, so the tint goes back to white along
    // with the sprite; a yellow left from an earlier fallback would otherwise discolour it.
    if (sprite) {
        image.sprite = sprite;
        image.color = Color{1, 1, 1, 1};
    } else {
        image.color = PlainColour(colour);
    }
}

}  // namespace

// Returns a reference into constant data, so callers may hold it as long as they like. Page 1 is
// row 0 and page 56 is row 55; 0, 57 and negative numbers give kNoPage, which keeps the title and
// banner and shows a green OK button.
const HelpPageInfo& HelpPage(int32_t page) {
    // The range is tested while the number is still signed: cast first, a page of 0 would turn
    // into a huge index.
    if (page < 1 || page > static_cast<int32_t>(kPages.size())) return kNoPage;
    return kPages[static_cast<size_t>(page - 1)];
}

// Sub-windows are numbered apart from help pages, so the two must not be mixed: sub-window 5 is
// "Congrats!", while help page 5 is "Diamond Trophy".
const char* SubWindowTitle(int32_t n) {
    switch (n) {
        case 1:
            return "Settings";
        case 2:
            return "Change Suit";
        case 3:
            return "Rankings";
        case 4:
            return "Diamond Trophy";
        case 5:
            return "Congrats!";
        case 6:
            return "Combo Reward!";
        case 7:
            return "Menu";
        case 10:
            return "Shop";
        case 11:
            return "No Internet!";
        case 12:
            return "Tips";
        default:
            return nullptr;
    }
}

// Drives AdvanceHelpSequence, one step per closed page. The rules opened at 33 run 33, 34, 7, 13
// and stop there, as 13 has no case; opened at 1 they run 1, 2, 7, 13. The chains share their
// tails, so a change at 7 affects both. No chain leads back into itself, which is what lets a
// sequence end.
int32_t NextInSequence(int32_t page) {
    switch (page) {
        case 1:
            return 2;
        case 2:
            return 7;
        case 3:
            return 4;
        case 5:
        case 20:
            return 8;
        case 7:
            return 13;
        case 33:
            return 34;
        case 34:
            return 7;
        default:
            return 0;
    }
}

// Used by ButtonMoreTips and independent of NextInSequence: page 7 has a follower there but none
// here. Each page the table gives the tip pair has a case, and the chains end on pages with the
// single OK button: 21, 22, 23 is one, and 6 or 9 leads through 11, 29, 19, 47 and 48 to 49.
int32_t NextTip(int32_t page) {
    switch (page) {
        case 6:
        case 9:
            return 11;
        case 11:
            return 29;
        case 29:
            return 19;
        case 19:
            return 47;
        case 47:
            return 48;
        case 48:
            return 49;
        case 21:
            return 22;
        case 22:
            return 23;
        case 40:
        case 50:
            return 41;
        default:
            return 0;
    }
}

void ShowBannerColour(Image& image, PageColour colour) {
    // Leaving before the hub is looked at keeps both sprite and tint, as pages 20 and 54 need.
    if (colour == C::Kept) return;
    const Main_References* refs = Main_References::control;
    SpriteRef sprite;
    if (refs != nullptr) {
        // Only red and yellow are told apart here; other colours take the green banner. The table
        // has no gray banner.
        sprite = colour == C::Red      ? refs->bannerRed
                 : colour == C::Yellow ? refs->bannerYellow
                                       : refs->bannerGreen;
    }
    Show(image, sprite, colour);
}

void ShowButtonColour(Image& image, PageColour colour) {
    const Main_References* refs = Main_References::control;
    SpriteRef sprite;
    if (refs != nullptr) {
        // Buttons know gray, which page 16 uses, but not red: the pages with a red banner (10, 45
        // and 53) pair it with a yellow button.
        sprite = colour == C::Gray     ? refs->buttonGray
                 : colour == C::Yellow ? refs->buttonYellow
                                       : refs->buttonGreen;
    }
    Show(image, sprite, colour);
}

}  // namespace tw
