/*
 * Builds the menu and tips pages of the main window and sets the object through which the window
 * opens links. The buttons hold no logic of their own: each one calls a method of MainWindow. The
 * menu also stores pointers to some of its buttons, and to the hidden developer controls, in the
 * window, so that other code can reach them after the build.
 */
#include <functional>
#include <memory>
#include <string>

#include "platform/app/url_opener.h"
#include "platform/ui/button.h"
#include "scene/scene_window_pages.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

const Color kGreen = Color::Rgb255(46, 150, 82);
const Color kGold = Color::Rgb255(236, 176, 38);
const Color kBlue = Color::Rgb255(58, 120, 196);
const Color kGray = Color::Rgb255(150, 150, 146);

}  // namespace

void BuildMenuPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& w,
                   const WindowArt& art) {
    // One row of the button table: the object's name, the visible caption, the tint and the
    // action.
    struct Entry {
        const char* name;
        const char* caption;
        Color tint;
        std::function<void()> onClick;
    };
    // Spans both columns above the grid: its lower edge is at 215 - 36 = 179, and the first row's
    // upper edge at 125 + 33 = 158.
    kit.CaptionButton("ButtonNewGame", &page, {0, 215}, {400, 72}, art.button, kGold, "New Game",
                      [&w] { w.ButtonMenuNewGame(); });
    // Two columns of page switches and links.
    const Entry grid[] = {
        {"ButtonSettings", "Settings", kGreen, [&w] { w.ButtonSettings(); }},
        {"ButtonTips", "Tips", kGreen, [&w] { w.ButtonTips(); }},
        {"ButtonProfile", "Profile", kGreen, [&w] { w.ButtonProfile(); }},
        {"ButtonRankings", "Rankings", kGreen, [&w] { w.ButtonRankings(); }},
        {"ButtonFriends", "Friends", kGreen, [&w] { w.ButtonFriends(); }},
        {"ButtonShop", "Suit Changes", kGreen, [&w] { w.ButtonShop(); }},
        {"ButtonRate", "Rate Us", kBlue, [&w] { w.ButtonRate(); }},
        {"ButtonCredits", "Credits", kBlue, [&w] { w.ButtonCredits(); }},
        {"ButtonShare", "Share", kBlue, [&w] { w.ShareGame(); }},
        {"ButtonContactUs", "Contact Us", kGray, [&w] { w.ButtonContactUs(); }},
        {"ButtonEmail", "E-mail", kGray, [&w] { w.ButtonEmail(); }},
    };
    // Even entries go left and odd ones right, and i / 2 is the row. Entry 4 (Friends) lands at x
    // = -102, y = 125 - 82 * 2 = -39. The eleventh entry stands alone at (-102, -285), which
    // leaves the right-hand cell of that row for the developer controls.
    for (size_t i = 0; i < std::size(grid); ++i) {
        const float x = i % 2 == 0 ? -102.0f : 102.0f;
        const float y = 125.0f - 82.0f * static_cast<float>(i / 2);
        // CaptionButton fills this in through its last argument, which is why the font size can be
        // set only after the call.
        Text* caption = nullptr;
        Button& b = kit.CaptionButton(grid[i].name, &page, {x, y}, {196, 66}, art.button,
                                      grid[i].tint, grid[i].caption, grid[i].onClick, &caption);
        caption->fontSize = 23;
        // The name is the key here, so renaming an entry above without changing these tests leaves
        // the window's pointer unset. The std::string makes the comparison one of text, not of
        // addresses.
        const std::string name = grid[i].name;
        if (name == "ButtonEmail") w.buttonEmail = &b;
        if (name == "ButtonContactUs") w.buttonContactUs = &b;
        if (name == "ButtonShare") w.shareButtons.push_back(&b);
        if (name == "ButtonRate") w.buttonRate = &b;
    }
    // Developers send the stuck row of the game as a practice string, with a difficulty;
    // hidden unless the program was started with --developer.
    SceneObject& developer = kit.Make("DeveloperControls", &page, {102, -285}, {196, 66});
    const char* levels[] = {"Easy", "Mid", "Hard"};
    // Offsets are -66, 0 and 66, so the three 62-wide buttons span 194 of the holder's 196 units.
    // The difficulty d is captured by value because it changes with each turn of the loop.
    for (int32_t d = 1; d <= 3; ++d) {
        Text* caption = nullptr;
        kit.CaptionButton(
            std::string("ButtonPractice") + levels[d - 1], &developer,
            {static_cast<float>(d - 2) * 66, 0}, {62, 66}, art.button, kGray, levels[d - 1],
            [&w, d] { w.ButtonSavePracticeString(d); }, &caption);
        caption->fontSize = 16;
    }
    developer.SetActive(false);
    // Kept so that BuildMainWindow can switch the group on.
    w.developerControls = &developer;
}

void BuildTipsPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& w,
                   const WindowArt& art) {
    kit.Label(&page, {0, 150}, {400, 90}, "Tips on playing, and on using the suit change well.",
              24);
    kit.CaptionButton("ButtonGeneralTips", &page, {0, 30}, {340, 70}, art.button, kGreen,
                      "General Tips", [&w] { w.ButtonGeneralTips(); });
    kit.CaptionButton("ButtonSuitChangeTips", &page, {0, -70}, {340, 70}, art.button, kBlue,
                      "Suit Change Tips", [&w] { w.ButtonSuitChangeTips(); });
}

// A given opener stays the caller's property and has to outlive its use by the window. With null,
// the window gets an opener of its own, and the shared pointer stored in it keeps that object
// alive for the plain pointer set below.
void UseUrlOpener(MainWindow& window, UrlOpener* opener) {
    if (opener == nullptr) {
        window.ownUrlOpener = std::make_shared<UrlOpener>(false);
        opener = window.ownUrlOpener.get();
    }
    window.urlOpener = opener;
}

}  // namespace tw
