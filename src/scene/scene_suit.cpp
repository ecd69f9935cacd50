#include <array>
#include <string>

#include "game/card_art.h"
#include "game/card_scroller_controller.h"
#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/art/suit_shapes.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "scene/scene_builder.h"
#include "windows/header_footer.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"
#include "windows/window_suit.h"

namespace tw {
namespace {

constexpr int kIcon = 88;        // a suit button's size
constexpr float kCardScale = 2;  // the chosen card, enlarged in the window
constexpr float kButtonsY = -250;

// Suits 1 to 4 (hearts, spades, diamonds, clubs) drawn on a white disc, in the classic
// red and black or in the four colours of the colour assist.
SpriteRef SuitIcon(const ArtBook& book, int32_t suit, bool assist) {
    using art::SuitShape;
    static constexpr SuitShape kShapes[] = {SuitShape::Heart, SuitShape::Spade, SuitShape::Diamond,
                                            SuitShape::Club};
    static constexpr art::Rgb kClassic[] = {
        {0.78, 0.06, 0.12}, {0.09, 0.09, 0.11}, {0.78, 0.06, 0.12}, {0.09, 0.09, 0.11}};
    static constexpr art::Rgb kAssist[] = {
        {0.78, 0.06, 0.12}, {0.09, 0.09, 0.11}, {0.05, 0.33, 0.80}, {0.02, 0.50, 0.17}};
    const auto i = static_cast<size_t>(suit - 1);
    const std::string name =
        std::string("suit-button-") + std::to_string(suit) + (assist ? "-assist" : "");
    return book.Make(name, kIcon, kIcon, [&](cairo_t* cr) {
        const double c = kIcon / 2.0;
        cairo_arc(cr, c, c + 2, c - 4, 0, 6.2831853);
        art::SetColor(cr, 0, 0, 0, 0.3);
        cairo_fill(cr);
        cairo_arc(cr, c, c, c - 4, 0, 6.2831853);
        art::FillVerticalPreserve(cr, 0, kIcon, {1, 1, 1}, {0.90, 0.88, 0.82});
        cairo_set_line_width(cr, 3);
        art::SetColor(cr, 0.80, 0.62, 0.22);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, kIcon * 0.5, kIcon * 0.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        art::SuitPath(cr, kShapes[i]);
        cairo_restore(cr);
        art::SetColor(cr, (assist ? kAssist : kClassic)[i]);
        cairo_fill(cr);
    });
}

}  // namespace

void SceneBuilder::BuildSuitWindow() {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    WindowArt art = WindowArt::Make(art_);
    WindowLayoutKit kit{scene_};

    // The panel's own canvas, over the table; its input is on only while it is shown.
    SceneObject& panel = kit.Make("WindowSuit", nullptr, {w / 2, h / 2}, {w, h});
    Canvas& canvas = panel.AddComponent<Canvas>();
    canvas.inputEnabled = false;
    WindowSuit& window = panel.AddComponent<WindowSuit>();
    if (canvas_ != nullptr) {
        if (Canvas* table = canvas_->GetComponent<Canvas>())
            window.m_CanvasesToDeactivated.push_back(table);
    }
    if (Engine* engine = scene_.FindComponent<Engine>(true)) engine->windowSuit = &window;
    if (auto* board = scene_.FindComponent<CardScrollerController>(true))
        window.cardScrollerRect = &board->object();

    // A veil that dims the board while the window is in.
    Image& veil =
        kit.Picture("Veil", &panel, {0, 0}, {w, h}, nullptr, Color{0.02f, 0.06f, 0.04f, 0.45f});
    PanelAnimator& veilFade = veil.object().AddComponent<PanelAnimator>();
    veilFade.fade.on = true;
    veilFade.fade.duration = 0.5f;

    // The suit buttons rise from the bottom edge; their run's end events are the
    // window's move-in and move-out events.
    Image& tray = kit.Picture("SuitButtons", &panel, {0, kButtonsY}, {480, 150}, art.frame);
    tray.sliced = true;
    PanelAnimator& trayMove = tray.object().AddComponent<PanelAnimator>();
    trayMove.move.on = true;
    trayMove.move.edge = PanelAnimator::Edge::Bottom;
    trayMove.move.duration = 0.8f;
    trayMove.move.ease = Ease::OutBack;
    trayMove.onMovedIn.push_back([&window] { window.SuitChangeFinishedMoveIn(); });
    trayMove.onMovedOut.push_back([&window] { window.SuitChangeFinishedMoveOut(); });
    for (int32_t i = 0; i < 4; ++i) {
        const auto k = static_cast<size_t>(i);
        window.suitsWhite[k] = SuitIcon(art_, i + 1, false);
        window.suitsColored[k] = SuitIcon(art_, i + 1, true);
        Image& icon = kit.Picture("ButtonSuit" + std::to_string(i + 1), &tray.object(),
                                  {-165.0f + 110.0f * static_cast<float>(i), 0}, {kIcon, kIcon},
                                  window.suitsWhite[k]);
        Button& button =
            WindowLayoutKit::Clickable(icon, [&window, i] { window.SelectSuit(i + 1); });
        button.disabledTint = Color{0.55f, 0.55f, 0.55f, 0.45f};
        button.interactable = false;
        window.suitButtonImages[k] = &icon;
        window.buttonSuit[k] = &button;
    }

    // The enlarged card, in the middle of the board; inactive while no card is shown.
    SceneObject& cardRect =
        kit.Make("CardRect", &panel, {0, 70}, {CardArt::kWidth, CardArt::kHeight});
    cardRect.localScale = {kCardScale, kCardScale, 1};
    window.cardRect = &cardRect;
    window.cardSprite =
        &kit.Picture("CardSprite", &cardRect, {0, 0}, {CardArt::kWidth, CardArt::kHeight}, nullptr);

    // Where the header's cancel button waits while the window is in, so that it takes
    // presses above the blocked table.
    SceneObject& cancelParent = kit.Make("CancelButtonParent", &panel, {0, 0}, {0, 0});
    if (HeaderFooter* header = scene_.FindComponent<HeaderFooter>(true))
        header->buttonSuitChangeCancelTemporaryParent = &cancelParent;
}

}  // namespace tw
