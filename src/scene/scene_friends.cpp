/*
 * Fills already created sub-windows with the friends board, the shop page and three reward popups,
 * and leaves in MainWindow pointers to the widgets that change later. Sprites are read from the
 * Main_References hub, so the hub must exist and be painted before a builder runs. Taps travel the
 * other way: the page buttons call MainWindow methods through a captured reference, so the window
 * must outlive them. The friends and shop builders both append to shareButtons, so running either
 * twice would leave extra entries there.
 */
#include "scene/scene_friends.h"

#include <string>

#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/clip_area.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/rank_scroller_cell_view.h"
#include "windows/rank_scroller_controller.h"
#include "windows/shop_arrow_anim.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kMuted{0.45f, 0.40f, 0.34f, 1};
constexpr Color kAccent{0.13f, 0.47f, 0.25f, 1};

// The pointer is followed without a test, so the hub has to be registered in control first. The
// result is const: code that changes the hub goes through control itself, as BuildFriendsWindow
// does for rankScrollerController.
const Main_References& Refs() {
    return *Main_References::control;
}

// A sliced picture that is also a button.
Image& PictureButton(const WindowLayoutKit& kit, const std::string& name, SceneObject* parent,
                     Vec2 at, Vec2 size, SpriteRef face, std::function<void()> onClick) {
    Image& image = kit.Picture(name, parent, at, size, std::move(face));
    image.sliced = true;
    // Callers later fetch the Button with GetComponent<Button>() from the returned image's object;
    // it is there because Clickable has run by then.
    WindowLayoutKit::Clickable(image, std::move(onClick));
    return image;
}

Text& Caption(const WindowLayoutKit& kit, SceneObject* parent, Vec2 at, Vec2 size,
              const std::string& s, int fontSize, Color color = WindowLayoutKit::kInk,
              bool bold = false) {
    Text& t = kit.Label(parent, at, size, s, fontSize, color, bold);
    return t;
}

// One row of the friends board: picture, name, the four trophy counts, rating and games.
ListCellView& MakeRankRow(const WindowLayoutKit& kit, SceneObject& parent) {
    const Main_References& refs = Refs();
    // The height comes from the controller, so the row built here and the controller share one
    // value. Children are placed from the row's centre. The background's 168 is a literal and does
    // not follow a change of kRowHeight.
    SceneObject& row =
        kit.Make("RankRow", &parent, {0, 0}, {460, RankScrollerController::kRowHeight});
    auto& cell = row.AddComponent<RankScrollerCellView>();
    cell.background =
        &kit.Picture("Background", &row, {0, 0}, {450, 168}, refs.sliderBackgroundGray);
    cell.background->sliced = true;
    cell.profilePic = &kit.Picture("Picture", &row, {-160, 20}, {96, 96}, nullptr);
    // The callback holds the cell by reference. That works because the button is a child of the
    // row that carries the cell, so both belong to the same object tree.
    Image& button = PictureButton(kit, "ButtonProfile", &row, {-160, -56}, {110, 40},
                                  refs.buttonGreen, [&cell] { cell.ButtonViewProfile(); });
    Caption(kit, &button.object(), {0, 2}, {100, 34}, "Profile", 20, kWhite, true);
    cell.buttonProfile = button.object().GetComponent<Button>();
    cell.name = &Caption(kit, &row, {60, 56}, {300, 34}, "", 26, WindowLayoutKit::kInk, true);
    cell.name->hAlign = HAlign::Left;
    const SpriteRef trophies[4] = {refs.trophyDiamond, refs.trophyGold, refs.trophySilver,
                                   refs.trophyBronze};
    // Pointers to the cell's own pointer fields, so the loop can assign them by index. The order
    // must match trophies, or a count would stand beside the wrong cup.
    Text** counts[4] = {&cell.trophiesDiamond, &cell.trophiesGold, &cell.trophiesSilver,
                        &cell.trophiesBronze};
    for (int i = 0; i < 4; ++i) {
        // Steps of 72 give icon centres at -70, 2, 74 and 146, and each count is centred 30
        // further right. The last count spans 159 to 193, inside the background's right edge at
        // 225.
        const float x = -70.0f + 72.0f * static_cast<float>(i);
        kit.Picture("Trophy", &row, {x, 10}, {40, 40}, trophies[i]);
        *counts[i] =
            &Caption(kit, &row, {x + 30, 10}, {34, 30}, "0", 20, WindowLayoutKit::kInk, true);
    }
    cell.ratingText = &Caption(kit, &row, {-5, -40}, {170, 30}, "Rating: 0", 20, kMuted);
    cell.gamesplayedText = &Caption(kit, &row, {145, -40}, {130, 30}, "Played: 0", 20, kMuted);
    return cell;
}

}  // namespace

void BuildFriendsWindow(const WindowLayoutKit& kit, SceneObject& sub, MainWindow& window) {
    const Main_References& refs = Refs();
    // The window keeps both faces so that it can mark the chosen tab. The buttons start out to
    // match: All Time gets the yellow active face, Current the gray inactive one.
    window.buttonActive = refs.sliderBackgroundYellow;
    window.buttonInactive = refs.sliderBackgroundGray;
    Image& allTime =
        PictureButton(kit, "ButtonAllTime", &sub, {-115, 300}, {210, 54},
                      refs.sliderBackgroundYellow, [&window] { window.ButtonFriendsAllTime(); });
    Caption(kit, &allTime.object(), {0, 0}, {200, 44}, "All Time", 24, WindowLayoutKit::kInk, true);
    window.buttonImageAllTime = &allTime;
    Image& current =
        PictureButton(kit, "ButtonCurrent", &sub, {115, 300}, {210, 54}, refs.sliderBackgroundGray,
                      [&window] { window.ButtonFriendsCurrent(); });
    window.textButtonFriendCurrent = &Caption(kit, &current.object(), {0, 0}, {200, 44}, "Current",
                                              24, WindowLayoutKit::kInk, true);
    window.buttonImageCurrent = &current;
    Image& position = kit.Picture("Position", &sub, {0, 238}, {200, 50}, refs.levelBackgroundGreen);
    position.sliced = true;
    window.positionFriendsBackground = &position;
    window.textPositionFriends =
        &Caption(kit, &position.object(), {0, 0}, {190, 44}, "1st of 1", 26, kWhite, true);

    // Rank sub-windows 1 (the list), 2 (no friends) and 4 (coming soon); 3 is not used.
    window.rankSubWindows.assign(4, nullptr);
    // The pages copy sub.size here, so the sub-window needs its final size before this call.
    SceneObject& listPage = kit.Make("RankSubWindow1", &sub, {0, 0}, sub.size);
    SceneObject& list = kit.Make("FriendsList", &listPage, {0, -20}, {470, 430});
    list.AddComponent<Image>().color = Color{1, 1, 1, 0};
    list.AddComponent<ClipArea>();
    ListView& view = list.AddComponent<ListView>();
    RankScrollerController& controller = list.AddComponent<RankScrollerController>();
    controller.myScroller = &view;
    // The kit is captured by value because rows can be made after this function has returned, when
    // the caller's kit may be gone. The spelled-out return type matters too: without it the lambda
    // would return a ListCellView by value instead of a reference to the row's own component.
    controller.rankRowTemplate = {"RankRow", [kit](SceneObject& parent) -> ListCellView& {
                                      return MakeRankRow(kit, parent);
                                  }};
    // The arrows touch the list's edges: the list is centred at -20 and 430 high, so it spans 195
    // down to -235, and arrows 22 high centred at 206 and -246 end exactly there. Moving or
    // resizing the list means moving these too.
    Image& up = kit.Picture("ArrowsUp", &listPage, {0, 206}, {60, 22}, refs.sliderFillGray);
    Image& down = kit.Picture("ArrowsDown", &listPage, {0, -246}, {60, 22}, refs.sliderFillGray);
    controller.arrowsUp = &up.object();
    controller.arrowsDown = &down.object();
    controller.visArrowsImages = {&up, &down};
    Main_References::control->rankScrollerController = &controller;
    window.rankingList = &list;
    window.rankSubWindows[0] = &listPage;

    SceneObject& none = kit.Make("RankSubWindow2", &sub, {0, 0}, sub.size);
    window.noFriendsMessage = &Caption(kit, &none, {0, 40}, {420, 200}, "", 24);
    window.rankSubWindows[1] = &none;
    SceneObject& soon = kit.Make("RankSubWindow4", &sub, {0, 0}, sub.size);
    window.seasonalComingSoonMessage = &Caption(kit, &soon, {0, 40}, {420, 200}, "", 24);
    window.rankSubWindows[3] = &soon;
    // The index is the page number minus one, so page 4 sits at index 3 and index 2 stays null,
    // hence the test. The pages are left off; showing the board needs one of them switched on
    // again.
    for (SceneObject* o : window.rankSubWindows) {
        if (o != nullptr) o->SetActive(false);
    }

    // The invite panel, flashed while the player has not shared for a day.
    Image& invite =
        kit.Picture("FriendInvite", &sub, {0, -318}, {460, 86}, refs.sliderBackgroundGray);
    invite.sliced = true;
    window.friendInviteBackground = &invite.object();
    window.friendInviteBackgroundImage = &invite;
    Caption(kit, &invite.object(), {-70, 0}, {290, 70},
            "Invite friends: each one who plays earns you suit changes!", 18);
    Image& share = PictureButton(kit, "ButtonShare", &invite.object(), {160, 0}, {120, 50},
                                 refs.buttonGreen, [&window] { window.ShareGame(); });
    window.shareButtons.push_back(share.object().GetComponent<Button>());
    Caption(kit, &share.object(), {0, 2}, {110, 40}, "Share", 22, kWhite, true);
}

void BuildShopWindow(const WindowLayoutKit& kit, SceneObject& sub, MainWindow& window) {
    const Main_References& refs = Refs();
    Caption(kit, &sub, {0, 270}, {420, 34}, "Your Suit Changes", 26, WindowLayoutKit::kInk, true);
    Image& badge =
        kit.Picture("CountBadge", &sub, {0, 200}, {120, 80}, refs.buttonBorderlessYellow);
    badge.sliced = true;
    window.getMoreSuitChangesCountBackground = &badge;
    window.textSuitChangesCount =
        &Caption(kit, &badge.object(), {0, 2}, {110, 70}, "0", 40, kWhite, true);
    window.getMoreSuitChangesFace1 =
        &kit.Picture("Face1", &sub, {-130, 200}, {70, 70}, refs.iconFaceDead);
    window.getMoreSuitChangesFace2 =
        &kit.Picture("Face2", &sub, {130, 200}, {70, 70}, refs.iconFaceShy);
    // A suit that turns, to show that suit changes are what this page is about.
    kit.Picture("SpinningSuit", &sub, {0, 110}, {64, 64}, refs.suitHeart)
        .object()
        .AddComponent<Rotate>();

    // Describes one offer on the page. The y places the button and its arrow alike, and the name
    // also decides which window fields receive them.
    struct Offer {
        const char* name;
        const char* caption;
        float y;
        std::function<void()> onClick;
    };
    const Offer offers[] = {
        {"ButtonAdvert", "Watch A Video", 10, [&window] { window.ButtonAdButtonInfo(); }},
        {"ButtonShareGame", "Share", -110, [&window] { window.ShareGame(); }},
    };
    for (const Offer& o : offers) {
        // The button spans x from -110 to 190 and the arrow from -187 to -133, which leaves 23
        // units between them. onClick is copied into the button, because the table itself ends
        // with this function.
        Image& b =
            PictureButton(kit, o.name, &sub, {40, o.y}, {300, 70}, refs.buttonGreen, o.onClick);
        // Compared as std::string because == on two const char pointers compares addresses, not
        // text. Any name but ButtonShareGame takes the advert branch, so a third offer would
        // overwrite buttonAdvert and shopArrowVideo.
        const bool share = std::string(o.name) == "ButtonShareGame";
        if (share) {
            window.shareButtons.push_back(b.object().GetComponent<Button>());
        } else {
            window.buttonAdvert = b.object().GetComponent<Button>();
        }
        Caption(kit, &b.object(), {0, 2}, {290, 60}, o.caption, 26, kWhite, true);
        Image& arrow = kit.Picture("ShopArrow", &sub, {-160, o.y}, {54, 40}, refs.arrowRight);
        arrow.object().AddComponent<ShopArrowAnim>();
        (share ? window.shopArrowShare : window.shopArrowVideo) = &arrow.object();
    }
    // Sits 50 below the video button's centre (10 - 50 = -40), as the share phrase does under its
    // own button (-110 - 50 = -160). These heights are written out, so a changed y in offers must
    // be followed here.
    window.textVideoReward =
        &Caption(kit, &sub, {40, -40}, {300, 26}, "free suit changes for each video", 18, kMuted);
    window.textVideoReward->maxFontSize = 18;  // one line, whatever the number
    window.textSharePhrase = &Caption(kit, &sub, {40, -160}, {300, 26}, "", 18, kMuted);
    Caption(kit, &sub, {0, -250}, {420, 60}, "Finish long runs of moves to earn more!", 20,
            kAccent);
}

// Needs window.subWindows to hold at least six entries with 3, 4 and 5 set, since they are
// dereferenced untested. Indexes are one below the window numbers: index 3 is sub-window 4.
void BuildRewardPopups(const WindowLayoutKit& kit, MainWindow& window) {
    const Main_References& refs = Refs();
    // Capturing by reference suits this helper, which is used only within this call. The click
    // callback outlives the call, so it captures just the window, which is not a local.
    auto ok = [&](SceneObject* page, float y) {
        kit.CaptionButton("ButtonOk", page, {0, y}, {220, 64}, refs.buttonGreen, kWhite, "OK",
                          [&window] { window.Clicked(); });
    };
    SceneObject& diamond = *window.subWindows[3];
    kit.Picture("Trophy", &diamond, {0, 90}, {200, 200}, refs.trophyDiamond);
    Caption(kit, &diamond, {0, -70}, {420, 100},
            "One pile left without a suit change: you earned a Diamond Trophy!", 24);
    ok(&diamond, -200);

    SceneObject& minor = *window.subWindows[4];
    // Gold is only the starting picture. The window keeps the image and both texts, which begin
    // empty, so they can be changed for the trophy won; the diamond popup above has fixed content
    // and stores no pointers.
    window.minorTrophyImage = &kit.Picture("Trophy", &minor, {0, 130}, {170, 170}, refs.trophyGold);
    window.minorTrophyText =
        &Caption(kit, &minor, {0, -10}, {420, 60}, "", 26, WindowLayoutKit::kInk, true);
    window.minorTrophyText2 = &Caption(kit, &minor, {0, -100}, {420, 100}, "", 20, kMuted);
    ok(&minor, -210);

    SceneObject& combo = *window.subWindows[5];
    // Both combo texts start empty, so the popup's own content is just its button until they are
    // filled in.
    window.comboWindowSuitChangeText =
        &Caption(kit, &combo, {0, 120}, {300, 80}, "", 60, kAccent, true);
    window.comboWindowText = &Caption(kit, &combo, {0, -10}, {420, 120}, "", 24);
    ok(&combo, -180);
}

}  // namespace tw
