/*
 * Assembles the game's main window as a tree of scene objects: a panel with its own canvas, a
 * dimming veil, and a sliding frame that carries the sub-windows, a banner and a close button.
 * BuildMainWindow has MakeMainWindow do the assembly, then gives the result a URL opener and hands
 * it to the engine. The page builders fill sub-windows by index, so they run after the loop that
 * creates them. They also read shared state, such as Main_References::control, which the ranking
 * and profile builders need to be set. Animator and button callbacks lead back into the window.
 */
#include <string>

#include "game/engine.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "scene/scene_builder.h"
#include "scene/scene_friends.h"
#include "scene/scene_parts.h"
#include "scene/scene_ranking.h"
#include "scene/scene_window_pages.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/help/help_page_layout.h"
#include "windows/help/help_pages.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

// The frame's size for each sub-window: the help pages need the most room.
constexpr Vec2 kSubWindowSize[MainWindow::kSubWindowCount] = {
    {480, 620}, {480, 520}, {500, 760}, {480, 560}, {480, 560}, {480, 520}, {480, 700},
    {500, 760}, {480, 660}, {480, 660}, {480, 560}, {480, 560}, {500, 760}};

}  // namespace

void SceneBuilder::BuildMainWindow() {
    // Without a canvas object the table pointer is null, and the window then gets no table canvas
    // to switch off.
    MainWindow& window = MakeMainWindow(
        scene_, art_, canvas_ != nullptr ? canvas_->GetComponent<Canvas>() : nullptr);
    UseUrlOpener(window, services_.urlOpener);
    // BuildMenuPage leaves these controls inactive, so this step reveals them and has to come
    // after the window is made.
    if (services_.developer && window.developerControls != nullptr)
        window.developerControls->SetActive(true);
    // Skipped when the scene has no engine, so the window can be built without one.
    if (Engine* engine = scene_.FindComponent<Engine>(true)) engine->mainWindow = &window;
}

MainWindow& MakeMainWindow(Scene& scene, const ArtBook& book, Canvas* table) {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    WindowArt art = WindowArt::Make(book);
    WindowLayoutKit kit{scene};

    // The panel: its own canvas over the table, drawn only while the window is shown.
    SceneObject& panel = kit.Make("MainWindow", nullptr, {w / 2, h / 2}, {w, h});
    Canvas& canvas = panel.AddComponent<Canvas>();
    // Starts switched off, so building the window does not show it.
    canvas.enabled = false;
    MainWindow& window = panel.AddComponent<MainWindow>();
    window.mainCanvas = &canvas;
    if (table != nullptr) window.m_CanvasesToDeactivated.push_back(table);

    // A dimming veil that fades with the panel and keeps taps off the table.
    Image& veil =
        kit.Picture("Veil", &panel, {0, 0}, {w, h}, nullptr, Color{0.02f, 0.06f, 0.04f, 0.55f});
    veil.raycastTarget = true;
    PanelAnimator& veilFade = veil.object().AddComponent<PanelAnimator>();
    veilFade.fade.on = true;
    veilFade.fade.duration = 0.6f;

    // The frame slides in from the bottom and leaves the same way.
    Image& frame = kit.Picture("Window", &panel, {0, -10}, kSubWindowSize[8], art.frame);
    frame.sliced = true;
    frame.raycastTarget = true;
    PanelAnimator& frameMove = frame.object().AddComponent<PanelAnimator>();
    frameMove.move.on = true;
    frameMove.move.edge = PanelAnimator::Edge::Bottom;
    frameMove.move.duration = 0.8f;
    frameMove.move.ease = Ease::OutBack;
    // The two callbacks hold the window by reference; it sits on the panel that is the frame's
    // parent.
    frameMove.onMovedIn.push_back([&window] { window.WindowMovedIn(); });
    frameMove.onMovedOut.push_back([&window] { window.WindowClosed(); });
    // BuildLoginButton later reaches the frame through this animator to attach its button, and
    // adds none if it is null.
    window.m_Window1 = &frameMove;

    // Names count from 1 and the list from 0: n = 13 makes "SubWindow13" with size entry 12, {500,
    // 760}, stored as subWindows[12].
    for (int32_t n = 1; n <= MainWindow::kSubWindowCount; ++n) {
        SceneObject& sub = kit.Make("SubWindow" + std::to_string(n), &frame.object(), {0, 0},
                                    kSubWindowSize[n - 1]);
        sub.SetActive(false);
        window.subWindows.push_back(&sub);
    }
    // Each index below is one less than the number in the sub-window's name, so the profile, at
    // index 7, fills "SubWindow8".
    BuildRankingWindow(kit, *window.subWindows[12], window, book);
    BuildProfileWindow(kit, *window.subWindows[7], window);
    BuildFriendsWindow(kit, *window.subWindows[2], window);
    BuildShopWindow(kit, *window.subWindows[9], window);
    BuildRewardPopups(kit, window);
    BuildConnectionWindow(scene, book, *window.subWindows[10], window);
    const std::array<SpriteRef, 52> noFaces{};
    // With no game control the help pages get 52 default sprites in place of the card faces.
    const GameControl* player = GameControl::control;
    BuildMenuPage(kit, *window.subWindows[6], window, art);
    BuildTipsPage(kit, *window.subWindows[11], window, art);
    BuildSettingsPage(kit, *window.subWindows[0], window, art);
    HelpPageLayout::Build(
        kit, *window.subWindows[8], window, art, player != nullptr ? player->card_sprites : noFaces,
        Main_References::control ? Main_References::control->cardBackSprite : nullptr);

    // Banner and close button sit on the frame's top edge (placed by the window).
    Image& banner = kit.Picture("Banner", &frame.object(), {0, 0}, {360, 64}, art.ribbon);
    banner.sliced = true;
    ShowBannerColour(banner, PageColour::Green);
    window.bannerImage = &banner;
    window.bannerText =
        &kit.Label(&banner.object(), {0, 6}, {270, 44}, "", 30, Color{1, 1, 1, 1}, true);
    window.bannerText->maxFontSize = 30;  // long titles shrink to fit the banner

    Image& close = kit.Picture("ButtonClose", &frame.object(), {0, 0}, {56, 56}, art.closeButton);
    Button& closeButton = WindowLayoutKit::Clickable(close, [&window] { window.ButtonClose(); });
    PanelAnimator& closePop = close.object().AddComponent<PanelAnimator>();
    closePop.scale.on = true;
    // If started together with the frame's 0.8 s slide, the pop runs from 0.5 s to 0.9 s and ends
    // just after it.
    closePop.scale.delay = 0.5f;
    closePop.scale.duration = 0.4f;
    closePop.scale.ease = Ease::OutBack;
    closePop.onMovedOut.push_back([&window] { window.CloseButtonMovedOut(); });
    window.buttonClose = &closeButton;
    return window;
}

}  // namespace tw
