#include <string>

#include "game/board_art.h"
#include "game/card_art.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"
#include "windows/header_art.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"
#include "windows/trophy_anim.h"
#include "windows/window_layout_kit.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

// Canvas children are placed from the canvas centre; these are world points.
constexpr Vec2 kCanvasCentre{270, 480};
constexpr Vec2 kHeaderAt{270, 915};  // the header fills the top 90 units
constexpr Vec2 kFooterAt{270, 55};   // the footer the bottom 110
constexpr Color kCream{250 / 255.0f, 240 / 255.0f, 210 / 255.0f, 1};
constexpr Color kInk{0.24f, 0.16f, 0.06f, 1};

// Where a world point lies in a bar placed at `bar`.
Vec2 In(Vec2 bar, Vec2 world) {
    return world - bar;
}

Image& Sliced(const WindowLayoutKit& kit, const std::string& name, SceneObject* parent, Vec2 at,
              Vec2 size, SpriteRef sprite) {
    Image& image = kit.Picture(name, parent, at, size, std::move(sprite));
    image.sliced = true;
    return image;
}

Button& MakeButton(Image& face, std::function<void()> onClick) {
    return WindowLayoutKit::Clickable(face, std::move(onClick));
}

// A lock that pops in over the suit-change button when locked.
PanelAnimator& Lock(const WindowLayoutKit& kit, SceneObject* parent, Vec2 at, const SpriteRef& s) {
    Image& image = kit.Picture("iconLock", parent, at, {26, 30}, s);
    PanelAnimator& panel = image.object().AddComponent<PanelAnimator>();
    panel.scale.on = true;
    panel.scale.duration = 0.25f;
    panel.scale.outScale = {0, 0, 1};
    panel.fade.on = true;
    panel.fade.duration = 0.25f;
    panel.startsOut = true;
    return panel;
}

}  // namespace

void SceneBuilder::BuildHeader() {
    Main_References& refs = *scene_.FindComponent<Main_References>(true);
    Engine& engine = *scene_.FindComponent<Engine>(true);
    HeaderFooter& bar = *scene_.FindComponent<HeaderFooter>(true);
    const HeaderArt art = HeaderArt::Make(art_);
    const WindowLayoutKit kit{scene_};

    // The two bars go under the deck, the card animations and the hint arrow, which are
    // drawn after them.
    SceneObject* deck = canvas_->FindChild("DeckStack");
    const int below = deck != nullptr ? deck->siblingIndex() : -1;
    Image& header = Sliced(kit, "HeaderBar", canvas_, kHeaderAt - kCanvasCentre, {540, 90},
                           refs.levelFrameDefault);
    Image& footer = Sliced(kit, "FooterBar", canvas_, kFooterAt - kCanvasCentre, {540, 110},
                           refs.levelFrameDefault);
    if (below >= 0) {
        header.object().SetSiblingIndex(below);
        footer.object().SetSiblingIndex(below + 1);
    }
    bar.headerImage = &header;
    bar.footerImage = &footer;
    SceneObject* top = &header.object();
    SceneObject* bottom = &footer.object();
    bar.buttonActive = refs.sliderBackgroundYellow;
    bar.buttonInactive = refs.sliderBackgroundGray;

    // --- Header: the view buttons, the four trophy counts and the rating ---
    SceneObject& views = kit.Make("ViewButtons", top, In(kHeaderAt, {58, 915}), {100, 80});
    for (int view = 0; view < 2; ++view) {
        Image& face = Sliced(kit, view == 0 ? "backgroundButtonAllTime" : "backgroundButtonCurrent",
                             &views, {0, view == 0 ? 19.0f : -19.0f}, {96, 34}, bar.buttonInactive);
        MakeButton(face, [&bar, view] { bar.ButtonMedalStats(view); });
        Text& caption = kit.Label(&face.object(), {0, 1}, {92, 30},
                                  view == 0 ? "ALL TIME" : "Current", 14, kInk, true);
        caption.wrap = false;
        (view == 0 ? bar.backgroundButtonAllTime : bar.backgroundButtonCurrent) = &face;
        if (view == 1) bar.textButtonCurrent = &caption;
    }

    SceneObject& medals = kit.Make("Medals", top, {}, {260, 80});
    const SpriteRef trophies[] = {refs.trophyDiamond, refs.trophyGold, refs.trophySilver,
                                  refs.trophyBronze};
    Text** counts[] = {&bar.textTrophiesDiamond, &bar.textTrophiesGold, &bar.textTrophiesSilver,
                       &bar.textTrophiesBronze};
    TrophyAnim& trophy = *engine.trophyAnim;
    for (size_t i = 0; i < 4; ++i) {
        const float x = 150 + 62 * static_cast<float>(i);
        Image& slot = Sliced(kit, "MedalBackground", &medals, In(kHeaderAt, {x, 915}), {58, 76},
                             refs.sliderBackgroundWhite);
        Image& icon = kit.Picture("MedalIcon", &slot.object(), {0, 12}, {40, 40}, trophies[i]);
        Text& count = kit.Label(&slot.object(), {0, -22}, {54, 22}, "0", 17, kInk, true);
        count.wrap = false;
        *counts[i] = &count;
        // The diamond box tells about the diamond trophy, the others give the trophy values;
        // like the view buttons they wait while taps are off or the header flips.
        MakeButton(slot, [&engine, &bar, diamond = i == 0] {
            MainWindow* window = Main_References::control->mainWindowScript;
            if (window == nullptr || !engine.can_click_buttons || bar.headerAnimating()) return;
            if (diamond) {
                window->ButtonDiamondTrophy();
            } else {
                window->ButtonTrophyInfo();
            }
        });
        bar.medalStatsBackgrounds.push_back(&slot.object());
        bar.medalIcons.push_back(&icon.object());
        trophy.trophyRects[i] = &icon.object();
    }

    Image& rating = Sliced(kit, "RatingBackground", top, In(kHeaderAt, {442, 915}), {150, 76},
                           refs.sliderBackgroundWhite);
    kit.Label(&rating.object(), {0, 19}, {140, 18}, "RATING", 12, kInk, true);
    bar.ratingText = &kit.Label(&rating.object(), {0, -8}, {144, 36}, "0", 26, kInk, true);
    bar.ratingText->wrap = false;
    bar.medalStatsBackgrounds.push_back(&rating.object());
    trophy.ratingBackground = &rating;
    // The rating opens the season ranking (the menu's Rankings button does too).
    MakeButton(rating, [] {
        if (MainWindow* window = Main_References::control->mainWindowScript)
            window->ButtonRankings();
    });
    bar.objectsToDisableForSuitChange = {&views, &medals, &rating.object()};

    // The suit-change mode's caption and its cancel button take the header's place.
    SceneObject& caption = kit.Make("SuitChangeHeader", top, In(kHeaderAt, {210, 915}), {400, 70});
    bar.suitChangeHeaderText =
        &kit.Label(&caption, {0, 0}, {400, 60}, "CHOOSE A CARD TO CHANGE", 22, kCream, true);
    bar.suitChangeHeader = &caption;
    Image& cancelFace = Sliced(kit, "buttonSuitChangeCancel", top, In(kHeaderAt, {466, 915}),
                               {120, 52}, refs.buttonborderlessRed);
    // While a card is shown it cancels that card; otherwise it leaves the mode. The two
    // handlers never both act: each tests whether a card is shown.
    bar.buttonSuitChangeCancel = &MakeButton(cancelFace, [] {
        Main_References& hub = *Main_References::control;
        if (hub.windowSuitScript != nullptr) hub.windowSuitScript->CancelSuitChange();
        if (hub.mainWindowScript != nullptr) hub.mainWindowScript->ButtonSuitChange();
    });
    kit.Label(&cancelFace.object(), {0, 2}, {116, 40}, "CANCEL", 18, Color{1, 1, 1, 1}, true);
    bar.buttonSuitChangeCancelMainParent = top;

    // --- Footer: menu, suit change, move-count slider, icons, play icon, next card ---
    Image& menuFace = Sliced(kit, "buttonMenu", bottom, In(kFooterAt, {44, 55}), {68, 58},
                             refs.buttonBorderlessGreen);
    kit.Picture("MenuIcon", &menuFace.object(), {0, 2}, {40, 36}, art.menuIcon);
    bar.buttonMenu = &MakeButton(menuFace, [] {
        if (MainWindow* window = Main_References::control->mainWindowScript) window->ButtonMenu();
    });

    Image& suitFace = Sliced(kit, "buttonSuitChange", bottom, In(kFooterAt, {128, 55}), {84, 74},
                             refs.sliderBackgroundWhite);
    bar.buttonSuitChange = &MakeButton(suitFace, [] {
        if (MainWindow* window = Main_References::control->mainWindowScript) {
            window->ButtonSuitChange();
        }
    });
    bar.suitChangeButtonBackground = &suitFace;
    kit.Picture("SuitChangeIcon", &suitFace.object(), {-4, 0}, {40, 40}, art.suitChangeIcon);
    Image& badge = Sliced(kit, "iconSuitChangeCount", &suitFace.object(), {30, 26}, {40, 30},
                          refs.buttonBorderlessYellow);
    bar.iconSuitChangeCount = &badge;
    bar.suitChangeCountText = &kit.Label(&badge.object(), {0, 2}, {38, 24}, "0", 16, kInk, true);
    bar.iconLock1 = &Lock(kit, &suitFace.object(), {-20, -18}, art.lock);
    bar.iconLock2 = &Lock(kit, &suitFace.object(), {20, -18}, art.lock);

    SceneObject& sliderObject =
        kit.Make("moveCountSlider", bottom, In(kFooterAt, {264, 64}), {150, 20});
    Image& track = sliderObject.AddComponent<Image>();
    track.sprite = art.sliderTrack;
    track.sliced = true;
    track.raycastTarget = false;
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.interactable = false;  // it shows the run; the player does not set it
    slider.wholeNumbers = true;
    slider.disabledTint = Color{1, 1, 1, 1};
    Image& fill = Sliced(kit, "Fill", &sliderObject, {}, {0, 20}, refs.sliderFillGray);
    slider.fillRect = &fill.object();
    Image& handle = kit.Picture("Handle", &sliderObject, {}, {34, 34}, art.sliderHandle);
    slider.handleRect = &handle.object();
    bar.handleText = &kit.Label(&handle.object(), {0, 0}, {32, 30}, "0", 15, kInk, true);
    kit.Label(bottom, In(kFooterAt, {264, 28}), {150, 18}, "MOVE RUN", 12, kCream, true);
    bar.moveCountSlider = &slider;
    bar.sliderFill = &fill;

    bar.iconSaveBattery =
        &kit.Picture("iconSaveBattery", bottom, In(kFooterAt, {358, 84}), {34, 18}, art.battery);
    Image& internet =
        kit.Picture("iconInternet", bottom, In(kFooterAt, {358, 36}), {30, 30}, art.internet);
    MakeButton(internet, [] {
        if (MainWindow* window = Main_References::control->mainWindowScript) {
            window->WindowHelpInternet();
        }
    });
    bar.iconInternet = &internet;

    // The play icon takes the deck counter's place once the deck is empty.
    Image& play =
        kit.Picture("iconPlay", bottom, In(kFooterAt, {390, 58}), {56, 56}, refs.iconPlay);
    // It is the restart button: shown only once the deck is out, for the next game.
    MakeButton(play, [&engine] { engine.ButtonRestart(); });
    bar.iconPlay = &play;

    // The next card lies face up on the deck, under the card being dealt.
    if (deck != nullptr) {
        const float s = BoardArt::kDeckScale;
        Image& next = kit.Picture("drawCardImage", deck, {-2, 2},
                                  {CardArt::kWidth * s, CardArt::kHeight * s}, refs.cardBackSprite);
        bar.drawCardImage = &next;
        bar.deckStack = deck->GetComponent<Image>();
    }

    // --- Over everything on the table: the bar's pointer arrow and the trophy ---
    SceneObject& arrowPanel =
        kit.Make("SuitChangeArrow", canvas_, In(kCanvasCentre, {128, 160}), {});
    PanelAnimator& arrowFade = arrowPanel.AddComponent<PanelAnimator>();
    arrowFade.fade.on = true;
    arrowFade.fade.duration = 0.25f;
    arrowFade.startsOut = true;
    bar.suitChangeArrow = &arrowFade;
    bar.suitChangeArrowRect =
        &kit.Picture("Arrow", &arrowPanel, {}, {40, 50}, art.barArrow).object();
    bar.buttonSuitChangeCancelTemporaryParent =
        &kit.Make("SuitChangeCancelHolder", canvas_, {}, {});

    // The trophy rests out of sight, at the size of the header's icons.
    SceneObject& trophyObject = trophy.object();
    trophyObject.SetParent(canvas_);
    trophyObject.localPosition = {-400, -400, 0};
    trophyObject.size = {40, 40};
    Image& trophyImage = trophyObject.AddComponent<Image>();
    trophyImage.raycastTarget = false;
    trophyImage.enabled = false;
    trophy.image = &trophyImage;
    refs.trophyAnimScript = &trophy;
}

}  // namespace tw
