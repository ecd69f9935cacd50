/*
 * Builds the contents of the season ranking and player profile sub-windows. Each builder creates a
 * controlling component on a scene object of its own, registers it in Main_References, then makes
 * the texts, images and buttons inside the sub-window and stores pointers to them in that
 * component. Most texts start blank or with placeholders, and the component has the pointers
 * needed to change them. Sprites come largely from Main_References, so its control pointer must be
 * set before either builder runs. The profile also sets up a trophy list whose rows are made
 * through a stored template function.
 */
#include "scene/scene_ranking.h"

#include "platform/list/list_view.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/slider.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/profile_scroller_cell_view.h"
#include "windows/profile_scroller_controller.h"
#include "windows/profile_window.h"
#include "windows/ranking_art.h"
#include "windows/window_layout_kit.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

constexpr Color kMuted{0.45f, 0.40f, 0.34f, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Dereferences the shared pointer without a test, so it must be set by the time of each call,
// including the calls made later by the row template.
const Main_References& Refs() {
    return *Main_References::control;
}

// A slider over a sliced background with a sliced fill; not moved by the pointer.
Slider& GaugeSlider(const WindowLayoutKit& kit, SceneObject* parent, Vec2 at, Vec2 size,
                    Image** fillOut) {
    // The fill starts with no width and is handed to the slider as its fillRect. It is 6 units
    // lower than the track: a 34-high gauge gets a 28-high fill, leaving 3 units above and below.
    Image& track = kit.Picture("Slider", parent, at, size, Refs().sliderBackgroundWhite);
    track.sliced = true;
    Slider& slider = track.object().AddComponent<Slider>();
    Image& fill =
        kit.Picture("Fill", &track.object(), {0, 0}, {0, size.y - 6}, Refs().sliderFillYellow);
    fill.sliced = true;
    slider.fillRect = &fill.object();
    slider.interactable = false;
    *fillOut = &fill;
    return slider;
}

}  // namespace

void BuildRankingWindow(const WindowLayoutKit& kit, SceneObject& sub, MainWindow& window,
                        const ArtBook& book) {
    const RankingArt art = RankingArt::Make(book);
    // The window lives on an object of its own that stays active, so that it notices
    // when its page stops being shown and its routines never stop half-way.
    WindowRanking& r = kit.scene.CreateObject("WindowRanking").AddComponent<WindowRanking>();
    // The component sits outside the page, so this pointer is its link to the sub-window being
    // shown or hidden.
    r.windowObject = &sub;
    r.ribbonSprites = art.ribbons;
    // The three fills are kept as sprites because one image, sliderFillImage, displays the gauge;
    // GaugeSlider starts it with the yellow one.
    r.sliderFillGreen = art.sliderFillGreen;
    r.sliderFillRed = Refs().sliderFillRed;
    r.sliderFillYellow = Refs().sliderFillYellow;
    // Makes the component reachable through the shared references, replacing whatever was
    // registered before.
    Main_References::control->windowRankingScript = &r;

    r.textSeasonTimer = &kit.Label(&sub, {0, 300}, {460, 36}, "", 24, WindowLayoutKit::kInk, true);
    r.textDivisionProgress = &kit.Label(&sub, {0, 240}, {460, 40}, "Green Division Progress", 28,
                                        Refs().colorGreenDivision, true);
    // The icons take the first four ribbons in order from left to right, so art.ribbons must hold
    // at least four sprites.
    Image* icons[4];
    const float xs[4] = {-180, -60, 60, 180};
    for (int i = 0; i < 4; ++i) {
        icons[i] = &kit.Picture("Milestone" + std::to_string(i + 1), &sub, {xs[i], 160}, {64, 64},
                                art.ribbons[static_cast<size_t>(i)]);
    }
    // The component has four separate fields rather than an array, so the loop's results are
    // copied over one by one, with field 1 the leftmost.
    r.iconDivisionProgress1 = icons[0];
    r.iconDivisionProgress2 = icons[1];
    r.iconDivisionProgress3 = icons[2];
    r.iconDivisionProgress4 = icons[3];
    // GaugeSlider returns the slider and writes its fill image through the last argument, giving
    // the component both.
    r.sliderCurrent = &GaugeSlider(kit, &sub, {0, 95}, {400, 34}, &r.sliderFillImage);

    // Shares its centre with the rank icon below; at 170 against 120 units it shows a rim of 25 on
    // each side.
    Image& background = kit.Picture("CurrentRankBackground", &sub, {0, -50}, {170, 170},
                                    Refs().gaugeBackgroundWhite);
    background.sliced = true;
    r.iconCurrentRankBackground = &background;
    r.iconCurrentRank = &kit.Picture("CurrentRank", &sub, {0, -50}, {120, 120}, art.ribbons[0]);
    r.textGlobalScore =
        &kit.Label(&sub, {0, -170}, {460, 40}, "Global Score: 1", 30, WindowLayoutKit::kInk, true);
    // The component's own colour for an unchanged score suits the "(+0)" shown until a real
    // difference is set.
    r.textScoreDifference =
        &kit.Label(&sub, {0, -210}, {460, 34}, "(+0)", 26, r.colorScoreSame, true);
    r.textNextUpdateTimer = &kit.Label(&sub, {0, -255}, {460, 32}, "", 22, kMuted);
    // Goes to the main window rather than to the ranking component.
    kit.CaptionButton("ButtonMoreInfo", &sub, {0, -320}, {240, 60}, Refs().buttonGreen, kWhite,
                      "More Info", [&window] { window.ButtonMoreInfoRanked(); });
    // The flying ribbon rests out of sight; the animations bring it over the icons.
    r.iconRibbonAnim = &kit.Picture("RibbonAnim", &sub, {0, 2000}, {64, 64}, art.ribbons[0]);
}

void BuildProfileWindow(const WindowLayoutKit& kit, SceneObject& sub, MainWindow& window) {
    // This reference is for building only; the row template below fetches the references again
    // when it runs.
    const Main_References& refs = Refs();
    ProfileWindow& p = kit.scene.CreateObject("ProfileWindow").AddComponent<ProfileWindow>();
    // As with the ranking, the component lives on a separate object and is found through the
    // shared references.
    Main_References::control->profileWindowScript = &p;

    Image& frame =
        kit.Picture("PictureFrame", &sub, {0, 270}, {140, 140}, refs.gaugeBackgroundWhite);
    frame.sliced = true;
    // Has no sprite yet; the picture is set through this pointer. The frame behind it leaves a rim
    // of 10 units.
    p.profilePic = &kit.Picture("ProfilePic", &sub, {0, 270}, {120, 120}, nullptr);

    // The yellow background here and the grey one on the other button present All Time as the
    // chosen view at the start.
    Image& allTime =
        kit.Picture("ButtonAllTime", &sub, {-110, 170}, {200, 54}, refs.sliderBackgroundYellow);
    allTime.sliced = true;
    WindowLayoutKit::Clickable(allTime, [&p] { p.ButtonProfileAllTime(); });
    kit.Label(&allTime.object(), {0, 0}, {190, 44}, "All Time", 24, WindowLayoutKit::kInk, true);
    p.iconButtonAllTime = &allTime;
    Image& current =
        kit.Picture("ButtonCurrent", &sub, {110, 170}, {200, 54}, refs.sliderBackgroundGray);
    current.sliced = true;
    WindowLayoutKit::Clickable(current, [&p] { p.ButtonProfileCurrent(); });
    // Only this button's caption is kept, since it is the one the component has a field for; the
    // All Time caption stays as built.
    p.textButtonCurrent = &kit.Label(&current.object(), {0, 0}, {190, 44}, "Current", 24,
                                     WindowLayoutKit::kInk, true);
    p.iconButtonCurrent = &current;

    // Two statistics panels flip when the season view changes.
    Image& stats = kit.Picture("Stats", &sub, {0, 85}, {440, 90}, refs.sliderBackgroundWhite);
    stats.sliced = true;
    kit.Label(&stats.object(), {-110, 18}, {200, 30}, "Rating", 20, kMuted);
    p.textRating =
        &kit.Label(&stats.object(), {-110, -14}, {200, 36}, "0", 28, WindowLayoutKit::kInk, true);
    kit.Label(&stats.object(), {110, 18}, {200, 30}, "Games Played", 20, kMuted);
    p.textGamesPlayed =
        &kit.Label(&stats.object(), {110, -14}, {200, 36}, "0", 28, WindowLayoutKit::kInk, true);
    Image& medals = kit.Picture("Medals", &sub, {0, -20}, {440, 100}, refs.sliderBackgroundWhite);
    medals.sliced = true;
    // These two arrays are read with the same index, so their order must agree: diamond, gold,
    // silver, bronze. The second holds the addresses of the component's fields, which lets the
    // loop assign each one.
    const SpriteRef trophies[4] = {refs.trophyDiamond, refs.trophyGold, refs.trophySilver,
                                   refs.trophyBronze};
    Text** counts[4] = {&p.textDiamondTrophies, &p.textGoldTrophies, &p.textSilverTrophies,
                        &p.textBronzeTrophies};
    // Columns are 110 apart, with the icon 22 left of the column's centre and the count 28 right
    // of it. For i = 0, x is -165, the icon sits at -187 and the count at -137; for i = 3 they sit
    // at 143 and 193, still inside the 440-wide panel.
    for (int i = 0; i < 4; ++i) {
        const float x = -165.0f + 110.0f * static_cast<float>(i);
        Image& icon = kit.Picture("Medal" + std::to_string(i), &medals.object(), {x - 22, 0},
                                  {60, 60}, trophies[i]);
        p.medalIcons.push_back(&icon.object());
        *counts[i] = &kit.Label(&medals.object(), {x + 28, 0}, {50, 40}, "0", 26,
                                WindowLayoutKit::kInk, true);
    }
    // Both panels have to be in this list to take part in the flip.
    p.medalStatsBackgrounds = {&stats.object(), &medals.object()};

    // The trophy list, and the two panels shown in its place.
    SceneObject& list = kit.Make("TrophyList", &sub, {0, -225}, {460, 270});
    // Zero alpha keeps this image invisible, so the page shows between the rows.
    list.AddComponent<Image>().color = Color{1, 1, 1, 0};
    list.AddComponent<ClipArea>();
    ListView& view = list.AddComponent<ListView>();
    ProfileScrollerController& controller = list.AddComponent<ProfileScrollerController>();
    // The controller works on the list view beside it on the same object, and gets its rows from
    // the template that follows.
    controller.myScroller = &view;
    // The function outlives this call, so it captures the kit by value: the one passed in is a
    // local variable of MakeMainWindow. Each call builds one complete row under the given parent
    // and returns its cell, with the cell's pointers set for filling in data.
    controller.profileRowTemplate = {
        "TrophyRow", [kit](SceneObject& parent) -> ListCellView& {
            const Main_References& hub = Refs();
            // The row is 120 high and its background 110, which leaves a gap of 10 between the
            // backgrounds of adjoining rows when they are stacked without spacing.
            SceneObject& row = kit.Make("TrophyRow", &parent, {0, 0}, {460, 120});
            auto& cell = row.AddComponent<ProfileScrollerCellView>();
            cell.cellViewBackground =
                &kit.Picture("Background", &row, {0, 0}, {450, 110}, hub.sliderBackgroundGray);
            cell.cellViewBackground->sliced = true;
            cell.trophyBackground = &kit.Picture("TrophyBackground", &row, {-170, 0}, {96, 96},
                                                 hub.profileTrophyBackgroundType1);
            cell.trophyIcon = &kit.Picture("TrophyIcon", &row, {-170, 0}, {80, 80}, nullptr);
            // Info1 and Info2 cover the same area, so they are alternatives: date, season and
            // edition in one, a season heading and global score in the other. The cell keeps both
            // objects so that either can be shown.
            SceneObject& info1 = kit.Make("Info1", &row, {50, 0}, {320, 100});
            cell.infoBackground1 = &info1;
            cell.dateTimeText =
                &kit.Label(&info1, {0, 28}, {320, 30}, "", 22, WindowLayoutKit::kInk, true);
            cell.textSeason = &kit.Label(&info1, {0, -2}, {320, 28}, "", 20, kMuted);
            cell.textEdition = &kit.Label(&info1, {0, -30}, {320, 28}, "", 20, kMuted);
            SceneObject& info2 = kit.Make("Info2", &row, {50, 0}, {320, 100});
            cell.infoBackground2 = &info2;
            cell.textHeaderSeason =
                &kit.Label(&info2, {0, 18}, {320, 30}, "", 22, WindowLayoutKit::kInk, true);
            cell.textGlobalScore = &kit.Label(&info2, {0, -16}, {320, 30}, "", 22, kMuted);
            return cell;
        }};
    Main_References::control->profileScrollerController = &controller;
    // This is the whole list object, not just its view, so the list can be hidden as one when
    // another panel takes its place.
    p.profileScroller = &list;

    SceneObject& none = kit.Make("NoTrophiesYet", &sub, {0, -225}, {460, 270});
    // Its text follows the counts shown beside it (ProfileWindow::ShowNoTrophiesText).
    p.textNoTrophies = &kit.Label(&none, {0, 55}, {420, 110}, "", 22, WindowLayoutKit::kInk);
    Button& how =
        kit.CaptionButton("ButtonNoTrophies", &none, {0, -50}, {260, 60}, refs.buttonGreen, kWhite,
                          "How To Win", [&window] { window.ButtonNoTrophies(); });
    p.noTrophiesButton = &how.object();
    p.noTrophiesYet = &none;
    // Hidden at first, like the log-in panel below, because both cover exactly the list's area.
    none.SetActive(false);

    SceneObject& logIn = kit.Make("NotLoggedIn", &sub, {0, -225}, {460, 270});
    p.textNotLoggedIn = &kit.Label(&logIn, {0, 20}, {420, 120}, "", 24, WindowLayoutKit::kInk);
    p.notLoggedIn = &logIn;
    logIn.SetActive(false);
}

}  // namespace tw
