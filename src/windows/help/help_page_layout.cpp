/*
 * Builds the help pages once, all hidden, and gives MainWindow pointers to the parts that change
 * later. Build makes one page per number under subWindow9, and PageBuilder::Fill picks the content
 * by that number, with a plain text page for numbers that have no case. Fixed wording comes from
 * HelpPageWording, while labels created empty and pictures created without a sprite wait for the
 * window to fill them. The pages share one position, as do the two button sets beneath them, so
 * just one of each is meant to be active at a time.
 */
#include "windows/help/help_page_layout.h"

#include <string>

#include "platform/ui/slider.h"
#include "state/main_references.h"
#include "windows/help/help_wording.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

constexpr Vec2 kCard{76, 107};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kAccent{0.12f, 0.45f, 0.25f, 1};

// Index into the 52 faces: suits count from 1 to 4 and ranks from 1 to 13. The seven of hearts is
// 0 * 13 + 7 - 1 = 6, and rank 12 of clubs is 39 + 11 = 50. A suit or rank of 0 can give a
// negative index, which Card would turn into a huge one.
int32_t Face(int32_t suit, int32_t rank) {
    return (suit - 1) * 13 + rank - 1;
}
// Starts at 1 because Face subtracts 1; the order must match the order of suits in the faces
// array.
enum Suit { Hearts = 1, Spades = 2, Diamonds = 3, Clubs = 4 };

// Holds references only and lives just as long as the call to Build. Whatever must work later,
// such as a button's action, has to refer to the window and not to this builder.
struct PageBuilder {
    const WindowLayoutKit& kit;
    MainWindow& w;
    const WindowArt& art;
    const std::array<SpriteRef, 52>& faces;
    const SpriteRef& back;

    Image& Card(SceneObject* page, Vec2 at, int32_t suit, int32_t rank, Vec2 size = kCard) const {
        const int32_t face = Face(suit, rank);
        Image& card = kit.Picture("Card", page, at, size, faces[static_cast<size_t>(face)]);
        // Keeps the face index beside the picture, so the window can tell which card each one
        // shows. The card backs on pages 14, 15 and 37 go through kit.Picture and are not listed.
        w.helpPageCards.emplace_back(&card, face);
        return card;
    }
    Text& Body(SceneObject* page, float y, float height, int32_t number, int fontSize = 24) const {
        return kit.Label(page, {0, y}, {HelpPageLayout::kPageWidth - 10, height},
                         HelpPageWording(number), fontSize);
    }
    // A text filled in at run time, in the body's place.
    Text& Filled(SceneObject* page, float y, float height, int fontSize = 24) const {
        return kit.Label(page, {0, y}, {HelpPageLayout::kPageWidth - 10, height}, "", fontSize);
    }
    // Starts empty and as wide as the page. Pages that need it in a column move and narrow it
    // afterwards.
    Text& Big(SceneObject* page, float y, Color color = kAccent) const {
        return kit.Label(page, {0, y}, {HelpPageLayout::kPageWidth, 70}, "", 52, color, true);
    }

    // Meant to run once for each page: several cases append to lists in the window, and a second
    // run would add the same parts again. The pointers stored are plain ones, valid while the
    // page's objects exist.
    void Fill(int32_t n, SceneObject* page) const {
        switch (n) {
            case 7: {  // the rule: onto the next pile or three to the left, by suit or rank
                Body(page, 150, 190, n);
                const float y = -80;
                const Vec2 cards[] = {{-150, y}, {-50, y}, {50, y}, {150, y}};
                // The last card, the seven of clubs, fits both ways: its neighbour, the two of
                // clubs, shares the suit, and the seven of hearts three places to the left shares
                // the rank. Changing a card here can make the two labels below untrue.
                const int32_t suits[] = {Hearts, Spades, Clubs, Clubs};
                const int32_t ranks[] = {7, 13, 2, 7};
                for (int i = 0; i < 4; ++i) {
                    w.window7Images.push_back(&Card(page, cards[i], suits[i], ranks[i]));
                }
                // Centred at x 100, midway between the cards at 50 and 150. The far arrow is
                // centred at 0 and 300 wide, so it spans from the card at 150 to the one at -150.
                Image& near =
                    kit.Picture("ArrowNear", page, {100, y + 90}, {100, 44}, art.arrowLeft);
                Image& far = kit.Picture("ArrowFar", page, {0, y - 88}, {300, 48}, art.arrowLeft);
                far.object().localScale = {1, -1, 1};  // under the row
                // The arrows go in after the four cards, which fixes the list's order: 0 to 3 are
                // the cards from left to right, 4 the near arrow, 5 the far one.
                w.window7Images.push_back(&near);
                w.window7Images.push_back(&far);
                kit.Label(page, {100, y + 128}, {140, 26}, "same suit", 18, kAccent, true);
                kit.Label(page, {0, y - 130}, {200, 26}, "same rank", 18, kAccent, true);
                break;
            }
            case 13: {  // a card dragged three places to the left onto the same rank
                Body(page, 160, 170, n);
                const float y = -60;
                Card(page, {-150, y}, Diamonds, 9);
                Card(page, {-50, y}, Spades, 4);
                Card(page, {50, y}, Clubs, 12);
                // An object without a picture, laid over the nine of diamonds to mark where the
                // dragged card should land.
                w.window13TargetRect = &kit.Make("Target", page, {-150, y}, kCard);
                // The nine of spades starts three places of 100 to the right of the nine of
                // diamonds. It is made after the other cards, and the hand after it, so that both
                // draw above the row.
                w.window13CardRect = &Card(page, {150, y}, Spades, 9).object();
                w.window13HandRect =
                    &kit.Picture("Hand", page, {165, y - 80}, {56, 76}, art.hand).object();
                break;
            }
            case 14:
            case 15: {
                Body(page, 150, 180, n);
                Image& left = kit.Picture("HelpCard", page, {-90, -80}, kCard, back);
                Image& right = kit.Picture("HelpCard", page, {90, -80}, kCard, back);
                kit.Picture("Arrow", page, {0, 10}, {120, 48}, art.arrowLeft);
                kit.Label(page, {0, -170}, {400, 30},
                          n == 14 ? "onto the pile next to it" : "onto the pile three to the left",
                          20, kAccent, true);
                // The slots run in opposite order on the two pages: on page 14 the left card is
                // helpCard1 and the right helpCard2, on page 15 the left is helpCard4 and the
                // right helpCard3.
                if (n == 14) {
                    w.helpCard1 = &left;
                    w.helpCard2 = &right;
                } else {
                    w.helpCard4 = &left;
                    w.helpCard3 = &right;
                }
                break;
            }
            case 48: {  // two cards each hop along a row of matches, then join
                Body(page, 180, 130, n, 22);
                const float rows[] = {40, -120};
                // Each row is listed from the travelling card leftwards, and that card must match
                // every later one. The five of hearts meets the nine by suit, the five of clubs by
                // rank and the two by suit; the five of spades does the same in the second row.
                // Both travellers are fives, so they can join at the end.
                const int32_t suits1[] = {Hearts, Hearts, Clubs, Hearts};
                const int32_t ranks1[] = {5, 9, 5, 2};
                const int32_t suits2[] = {Spades, Spades, Diamonds, Spades};
                const int32_t ranks2[] = {5, 13, 5, 8};
                const Vec2 size{68, 96};
                // Sized before the loop, which fills the lists from the back by index.
                w.window48Pile1.resize(4);
                w.window48Pile2.resize(4);
                // Element 0, the travelling card, is made last so it draws on top.
                for (int k = 3; k >= 0; --k) {
                    // Element 0 lands at x 150 on the right and element 3 at -150 on the left, so
                    // a rising index follows the card's way.
                    const float x = 150 - 100.0f * static_cast<float>(k);
                    w.window48Pile1[static_cast<size_t>(k)] =
                        &Card(page, {x, rows[0]}, suits1[k], ranks1[k], size).object();
                    w.window48Pile2[static_cast<size_t>(k)] =
                        &Card(page, {x, rows[1]}, suits2[k], ranks2[k], size).object();
                }
                w.imageCheckMark48 =
                    &kit.Picture("Check", page, {-60, -40}, {72, 72}, art.checkMark);
                // Starts hidden, apart from the page's own state, so that showing the page does
                // not show the mark too.
                w.imageCheckMark48->object().SetActive(false);
                break;
            }
            case 49: {  // one rank in two suits
                Body(page, 150, 190, n);
                w.window49Images[0] = &Card(page, {-90, -90}, Hearts, 7, {92, 130});
                w.window49Images[1] = &Card(page, {90, -90}, Spades, 7, {92, 130});
                // The arrow picture points left; a scale of -1 in x mirrors it to point right.
                kit.Picture("Arrow", page, {0, -10}, {90, 40}, art.arrowLeft).object().localScale =
                    {-1, 1, 1};
                break;
            }
            case 8: {  // trophy values
                Body(page, 190, 60, n);
                const Main_References* refs = Main_References::control;
                // The sprites, tints and names are parallel arrays, and their order also sets the
                // index in trophyValuesText: 0 is diamond and 3 is bronze.
                const SpriteRef trophies[] = {
                    refs ? refs->trophyDiamond : nullptr, refs ? refs->trophyGold : nullptr,
                    refs ? refs->trophySilver : nullptr, refs ? refs->trophyBronze : nullptr};
                const Color tints[] = {Color::Rgb255(150, 220, 245), Color::Rgb255(240, 196, 60),
                                       Color::Rgb255(200, 204, 210), Color::Rgb255(205, 128, 70)};
                const char* names[] = {"Diamond", "Gold", "Silver", "Bronze"};
                for (size_t i = 0; i < 4; ++i) {
                    // Rows are 88 apart, at y 100, 12, -76 and -164.
                    const float y = 100 - 88.0f * static_cast<float>(i);
                    // A trophy without a sprite is replaced by the general medal, tinted to
                    // suggest its metal. Real trophy art gets white, which leaves its own colours
                    // unchanged.
                    kit.Picture("Trophy", page, {-150, y}, {56, 64},
                                trophies[i] ? trophies[i] : art.medal,
                                trophies[i] ? kWhite : tints[i]);
                    kit.Label(page, {-50, y}, {130, 40}, names[i], 24, WindowLayoutKit::kInk, true)
                        .hAlign = HAlign::Left;
                    Text& value = kit.Label(page, {120, y}, {180, 40}, "", 26, kAccent, true);
                    value.hAlign = HAlign::Left;
                    w.trophyValuesText[i] = &value;
                }
                break;
            }
            case 16: {
                Body(page, 200, 60, n);
                w.noSuitChangesTextFree = &Big(page, 110);
                w.noSuitChangesTextVideo =
                    &kit.Label(page, {0, 60}, {400, 30}, "for watching a short video", 20);
                w.noSuitChangesTextInvite = &Filled(page, -30, 90, 22);
                // The init-capture takes a reference to the window itself. Capturing this would
                // leave the action pointing at the builder, which is gone by the time a button is
                // pressed.
                kit.CaptionButton("ButtonGetMore", page, {0, -130}, {260, 64}, art.button,
                                  Color::Rgb255(46, 150, 82), "Get More",
                                  [&win = w] { win.ButtonShop(); });
                // Declining runs Clicked, the same action as the window's OK button.
                kit.CaptionButton("ButtonNoThanks", page, {0, -210}, {260, 64}, art.button,
                                  Color::Rgb255(150, 150, 146), "No Thanks",
                                  [&win = w] { win.Clicked(); });
                break;
            }
            case 32: {
                Image& icon = kit.Picture("Icon", page, {0, 140}, {96, 96}, art.spinIcon);
                w.newGameWindowIcon = &icon.object();
                w.textNewGameWindow = &Filled(page, 0, 140, 26);
                kit.CaptionButton("ButtonNewGame", page, {0, -130}, {260, 64}, art.button,
                                  Color::Rgb255(236, 176, 38), "New Game",
                                  [&win = w] { win.ButtonNewGame(); });
                kit.CaptionButton("ButtonCancel", page, {0, -210}, {260, 64}, art.button,
                                  Color::Rgb255(150, 150, 146), "Cancel",
                                  [&win = w] { win.Clicked(); });
                break;
            }
            case 25:
                w.textNoFriends = &Filled(page, 20, 420);
                break;
            case 31:
                w.textAdRewardCount = &Big(page, 90);
                w.textAdRewardMessage = &Filled(page, -30, 120, 26);
                break;
            case 35:
                w.textNotRanked = &Filled(page, 20, 420);
                break;
            case 20: {  // the first medal and its points
                Body(page, 170, 90, n);
                const Main_References* refs = Main_References::control;
                w.firstMedalImage = &kit.Picture("Medal", page, {0, 20}, {150, 150},
                                                 refs ? refs->trophyGold : art.medal);
                w.textFirstMedalPoints20 = &Big(page, -110);
                break;
            }
            case 46: {  // the season roll-over and its division trophy
                w.textRolledOver46 = &Filled(page, 140, 200, 22);
                // Created without a sprite; its place and size are set here and the picture comes
                // later.
                w.imageRolledOver46 = &kit.Picture("Ribbon", page, {0, -90}, {140, 140}, nullptr);
                break;
            }
            case 36:
                w.textNewFriends = &Filled(page, 170, 140, 22);
                w.textNewFriendsBonusCount = &Big(page, 60);
                // The frame is made before the picture so that it lies behind. Both share a
                // centre, and 140 against 128 leaves a border of 6 on each side.
                w.iconNewFriendFrame36 = &kit.Picture("Frame", page, {0, -80}, {140, 140}, nullptr,
                                                      Color::Rgb255(204, 158, 56));
                w.iconNewFriend36 = &kit.Picture("Picture", page, {0, -80}, {128, 128}, nullptr,
                                                 Color::Rgb255(210, 206, 196));
                break;
            case 37: {
                Body(page, 150, 190, n, 22);
                kit.Label(page, {-110, 20}, {200, 30}, "Cards left", 20, WindowLayoutKit::kInk,
                          true);
                w.textCardsRemainingHelp37 = &Big(page, -30);
                // Big centres its text across the page, so it is moved into the left column here.
                // With a width of 200 the column spans -210 to -10, clear of the one on the right,
                // which starts at 10.
                w.textCardsRemainingHelp37->object().localPosition = {-110, -30, 0};
                w.textCardsRemainingHelp37->object().size = {200, 70};
                kit.Label(page, {110, 20}, {200, 30}, "Next card", 20, WindowLayoutKit::kInk, true);
                w.nextCardImage37 = &kit.Picture("NextCard", page, {110, -60}, kCard, back);
                kit.Label(page, {-110, -120}, {200, 30}, "Suit changes", 20, WindowLayoutKit::kInk,
                          true);
                w.textFakeSuitChangeCount37 = &Big(page, -165);
                w.textFakeSuitChangeCount37->object().localPosition = {-110, -165, 0};
                w.textFakeSuitChangeCount37->object().size = {200, 70};
                break;
            }
            case 39:
                Body(page, 110, 200, n);
                w.textRatingHelp39 = &Big(page, -60);
                break;
            case 40: {
                kit.Label(page, {0, 190}, {400, 30}, "Global Score", 24, WindowLayoutKit::kInk,
                          true);
                w.textGlobalScoreHelp40 = &Big(page, 140);
                SceneObject& track = kit.Make("Slider", page, {0, 80}, {360, 22});
                track.AddComponent<Image>().color = Color::Rgb255(200, 192, 170);
                Slider& slider = track.AddComponent<Slider>();
                // A child of the track, with no width yet: the slider gets it as fillRect and
                // sizes it from its value.
                SceneObject& fill = kit.Make("Fill", &track, {0, 0}, {0, 22});
                fill.AddComponent<Image>().color = Color::Rgb255(46, 150, 82);
                slider.fillRect = &fill;
                slider.maxValue = 100;
                // The bar only displays a score; the player cannot drag it. Its value is set
                // through sliderRankMoreInfo, against the maximum of 100 above.
                slider.interactable = false;
                w.sliderRankMoreInfo = &slider;
                w.textGlobalScoreHelp402 = &Filled(page, -80, 260, 22);
                break;
            }
            case 42:
                w.textFriendsReminder42 = &Filled(page, 20, 420);
                break;
            case 17:  // their wording follows the setup
                // These four pages look just like the default one. They have their own cases only
                // so that the window keeps a pointer to the text and can replace it.
                w.textLogIn17 = &Body(page, 20, 440, n);
                break;
            case 28:
                w.textLoggedIn28 = &Body(page, 20, 440, n);
                break;
            case 30:
                w.textOnline30 = &Body(page, 20, 440, n);
                break;
            case 53:
                w.textServer53 = &Body(page, 20, 440, n);
                break;
            case 43:
                Body(page, 60, 300, n);
                // Left empty here, below the fixed text, with the pointer kept so that the address
                // can be put in later.
                w.textEmail43 = &kit.Label(page, {0, -130}, {420, 40}, "", 24, kAccent, true);
                break;
            case 54:
                w.textAdButtonInfo54 = &Filled(page, 20, 420);
                break;
            default:
                // A page number that has no case of its own lands here and needs only its wording.
                Body(page, 20, 440, n);
                break;
        }
    }
};

}  // namespace

void HelpPageLayout::Build(const WindowLayoutKit& kit, SceneObject& subWindow9, MainWindow& w,
                           const WindowArt& art, const std::array<SpriteRef, 52>& faces,
                           const SpriteRef& cardBack) {
    PageBuilder builder{kit, w, art, faces, cardBack};
    // Puts the page's top edge 40 below the window's. For a window 800 high and a page 600 high
    // this gives 400 - 40 - 300 = 60, so the page reaches up to 360.
    const float pageY = subWindow9.size.y / 2 - 40 - kPageHeight / 2;
    for (int32_t n = 1; n <= MainWindow::kHelpPageCount; ++n) {
        SceneObject& page = kit.Make("HelpPage" + std::to_string(n), &subWindow9, {0, pageY},
                                     {kPageWidth, kPageHeight});
        builder.Fill(n, &page);
        // Hidden after it is filled; a part with its own hidden state, such as the check mark on
        // page 48, keeps that when the page is shown.
        page.SetActive(false);
        // Pages are numbered from 1 but stored from 0, so with a list that starts empty page n is
        // at index n - 1.
        w.helpSubWindows.push_back(&page);
    }

    // Measured from the bottom edge: a window 800 high puts the buttons at -400 + 56 = -344.
    const float buttonY = -subWindow9.size.y / 2 + 56;
    w.buttonOkHelp = &kit.CaptionButton(
        "ButtonOkHelp", &subWindow9, {0, buttonY}, {220, 66}, art.button, kWhite, "OK",
        [&w] { w.Clicked(); }, &w.helpWindowOkButtonText);
    // An empty parent for the two tip buttons, so one SetActive switches both. It sits exactly
    // where the single OK button is and therefore starts hidden.
    SceneObject& pair = kit.Make("ButtonOkTips", &subWindow9, {0, buttonY}, {440, 66});
    kit.CaptionButton(
        "ButtonTipsOk", &pair, {-112, 0}, {206, 66}, art.button, kWhite, "OK",
        [&w] { w.Clicked(); }, &w.textButtonTipsOk);
    // Buttons 206 wide at -112 and 112 leave a gap of 18 between them and fit within the parent's
    // 440.
    kit.CaptionButton(
        "ButtonTipsNext", &pair, {112, 0}, {206, 66}, art.button, kWhite, "More Tips",
        [&w] { w.ButtonMoreTips(); }, &w.textButtonTipsNext);
    w.buttonOkTips = &pair;
    pair.SetActive(false);
}

}  // namespace tw
