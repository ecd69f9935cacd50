#pragma once

#include <cstdint>

namespace tw {

class Image;

// The colours of banners and buttons. Kept leaves a banner as the sub-window set it.
enum class PageColour { Kept, Green, Yellow, Red, Gray };
// Which shared button row a page shows: the single OK button, the tip pair, or neither
// (the page carries its own buttons).
enum class PageButtons { Ok, Pair, Own };
enum class PageSound { WindowIn, Error, Award };

// One help page: its title (null keeps the title shown before), the OK button's text
// (null: "OK"), banner and button colours, buttons and sound.
struct HelpPageInfo {
    const char* title;
    const char* okText;
    PageColour banner;
    PageColour okButton;
    PageButtons buttons;
    PageSound sound;
};

// Pages 1 to 56; any other number gives a page that shows nothing special.
const HelpPageInfo& HelpPage(int32_t page);

// The banner title of a sub-window; null where the sub-window leaves the title as it is
// (8 and 9) or builds it at run time (13).
const char* SubWindowTitle(int32_t n);

// The page that follows when a page of a fixed sequence is closed, or 0.
int32_t NextInSequence(int32_t page);
// The page the tip pair's right button leads to from a page, or 0.
int32_t NextTip(int32_t page);

// Shows the hub's banner or button sprite of a colour. Without the hub's sprite the
// image keeps its own shape, tinted by the colour.
void ShowBannerColour(Image& image, PageColour colour);
void ShowButtonColour(Image& image, PageColour colour);

}  // namespace tw
