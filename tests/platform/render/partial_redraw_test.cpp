#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../../game/board_scene.h"
#include "canvas_surface.h"
#include "game/arrow_control.h"
#include "game/ghost_card.h"
#include "platform/app/sdl_context.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/image.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// Pixels where two canvases differ.
int Differences(const CanvasSurface& a, const CanvasSurface& b) {
    int n = 0;
    for (int y = 0; y < SdlRenderer::kCanvasHeight; ++y)
        for (int x = 0; x < SdlRenderer::kCanvasWidth; ++x) n += a.At(x, y) != b.At(x, y);
    return n;
}

// The canvas pixels (y down) an element's items cover now.
PixelBox BoxOf(const Scene& scene, const Graphic* source) {
    DrawList list;
    list.Collect(scene);
    PixelBox box;
    for (const DrawItem& item : list.items()) {
        if (item.source != source) continue;
        float l = -item.pivot.x * item.size.x, b = -item.pivot.y * item.size.y;
        for (Vec2 c : {Vec2{l, b}, Vec2{l + item.size.x, b}, Vec2{l, b + item.size.y},
                       Vec2{l + item.size.x, b + item.size.y}}) {
            Vec2 p = item.world.Apply(c);
            PixelBox at{static_cast<int>(std::floor(p.x)),
                        static_cast<int>(std::floor(SdlRenderer::kCanvasHeight - p.y)),
                        static_cast<int>(std::ceil(p.x)) + 1,
                        static_cast<int>(std::ceil(SdlRenderer::kCanvasHeight - p.y)) + 1};
            box = box.Union(at);
        }
    }
    return box;
}

// The canvas pixels (y down) of an object's rectangle.
PixelBox BoxOf(const SceneObject& object) {
    Affine world = object.LocalToWorld();
    float l = -object.pivot.x * object.size.x, b = -object.pivot.y * object.size.y;
    PixelBox box;
    for (Vec2 c : {Vec2{l, b}, Vec2{l + object.size.x, b}, Vec2{l, b + object.size.y},
                   Vec2{l + object.size.x, b + object.size.y}}) {
        Vec2 p = world.Apply(c);
        box = box.Union({static_cast<int>(std::floor(p.x)),
                         static_cast<int>(std::floor(SdlRenderer::kCanvasHeight - p.y)),
                         static_cast<int>(std::ceil(p.x)) + 1,
                         static_cast<int>(std::ceil(SdlRenderer::kCanvasHeight - p.y)) + 1});
    }
    return box;
}

// The game drawn frame by frame with parts redrawn, against the same frames drawn whole.
struct PartialRedraw : BoardScene {
    SdlContext sdl{false};
    CanvasSurface parts;
    CanvasSurface whole;
    int partialFrames = 0;  // frames drawn in parts, not whole

    PartialRedraw() : BoardScene(18, true) { whole.renderer->SetPartialRedraw(false); }
    void TestBody() override {}

    // Steps frames, drawing each in parts; every `every`th frame is compared with a whole
    // redraw. False at the first frame that differs.
    bool Run(int frames, int every = 4) {
        for (int i = 1; i <= frames; ++i) {
            Tick();
            if (!DrawBoth(i % every == 0)) return false;
        }
        return true;
    }
    bool DrawBoth(bool compare = true) {
        parts.renderer->Render(scene);
        if (parts.renderer->framesDrawn() > 1 && !parts.renderer->lastFrameWhole())
            partialFrames += 1;
        if (!compare) return true;
        whole.renderer->RequestRedraw();
        whole.renderer->Render(scene);
        int n = Differences(parts, whole);
        EXPECT_EQ(n, 0) << "pixels that differ at frame " << scene.time().frameCount;
        return n == 0;
    }
};

TEST(PartialRedrawTest, PartsGiveTheWholeRedrawsPixelsThroughDealDragAndPulses) {
    PartialRedraw t;
    ASSERT_TRUE(t.sdl.ok());
    t.DrawBoth();
    // The first deal, to the first rest.
    for (int i = 0; i < 3600 && !t.AtRest(); ++i) {
        t.Tick();
        ASSERT_TRUE(t.DrawBoth(i % 3 == 0));
    }
    ASSERT_TRUE(t.AtRest());
    // A drag of a movable pile onto its target, frame by frame.
    const CardRef mover = t.engine->cardsCanMoveList.front();
    Vec2 from, to;
    ASSERT_TRUE(t.Visible(mover, from) && t.Visible(mover->legalTargets.front(), to));
    t.input.Press(from);
    ASSERT_TRUE(t.Run(1, 1));
    for (int k = 1; k <= 8; ++k) {
        t.input.Move(from + (to - from) * (k / 8.0f) + Vec2{7, -5});
        ASSERT_TRUE(t.Run(1, 1));
    }
    t.input.Release(to);
    ASSERT_TRUE(t.Run(240, 3));
    // Left alone: the hint pulses.
    ASSERT_TRUE(t.Run(300, 5));
    EXPECT_TRUE(t.engine->cards_pulsing);
    EXPECT_GT(t.partialFrames, 100);
}

TEST(PartialRedrawTest, AFrameWithOnePulsingCardDrawsOnlyThatCard) {
    PartialRedraw t;
    ASSERT_TRUE(t.sdl.ok());
    ASSERT_TRUE(t.Settle());
    t.DrawBoth(false);
    GhostCard* ghost = Main_References::control->ghostCardScript;
    ASSERT_NE(ghost, nullptr);
    // The arrow that bobs over the movable pile moves too; it is drawn with the card.
    ArrowControl* arrow = t.scene.FindComponent<ArrowControl>(true);
    const Graphic* arrowImage = arrow != nullptr && arrow->arrowRect != nullptr
                                    ? arrow->arrowRect->GetComponent<Image>()
                                    : nullptr;
    // The ghosts grow over a movable pile and its target; the piles' pictures under them
    // are drawn again with them.
    auto moving = [&] {
        PixelBox box = BoxOf(t.scene, ghost->ghostImage1)
                           .Union(BoxOf(t.scene, ghost->ghostImage2))
                           .Union(BoxOf(t.scene, arrowImage));
        for (const CardRef& pile : t.engine->cardsCanMoveList) {
            for (const CardRef& p : pile->legalTargets) {
                if (MouseDetect* slot = t.SlotOf(p)) box = box.Union(BoxOf(slot->object()));
            }
            if (MouseDetect* slot = t.SlotOf(pile)) box = box.Union(BoxOf(slot->object()));
        }
        return box;
    };
    int pulseFrames = 0;
    PixelBox before = moving();
    for (int i = 0; i < 600; ++i) {
        t.Tick();
        PixelBox now = moving();
        t.parts.renderer->Render(t.scene);
        if (t.engine->cards_pulsing && ghost->ghostCard1->activeSelf()) {
            ++pulseFrames;
            ASSERT_FALSE(t.parts.renderer->lastFrameWhole()) << "frame " << i;
            PixelBox allowed = before.Union(now);
            allowed = {allowed.x0 - 3, allowed.y0 - 3, allowed.x1 + 3, allowed.y1 + 3};
            for (const PixelBox& b : t.parts.renderer->drawnBoxes())
                ASSERT_TRUE(allowed.Contains(b)) << "frame " << i << ": drew " << b.x0 << ","
                                                 << b.y0 << " to " << b.x1 << "," << b.y1;
        }
        before = now;
    }
    EXPECT_GT(pulseFrames, 30);
    ASSERT_TRUE(t.DrawBoth());
}

// A new player's first rules page sliding in over the board, drawn in parts.
TEST(PartialRedrawTest, AHelpPageMovingInGivesTheWholeRedrawsPixels) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok());
    testing::TempFolder folder;
    Scene scene;
    Log::SetEchoToStderr(false);
    scene.random().Seed(5);
    ArtBook art(true);
    SceneBuilder(scene, art, SceneServices{nullptr, nullptr, folder.path()}).Build();
    CanvasSurface parts, whole;
    whole.renderer->SetPartialRedraw(false);
    MainWindow* window = scene.FindComponent<MainWindow>(true);
    ASSERT_NE(window, nullptr);
    for (int i = 0; i < 300; ++i) {
        scene.Tick(1.0f / 60);
        parts.renderer->Render(scene);
        if (i % 4 != 0) continue;
        whole.renderer->RequestRedraw();
        whole.renderer->Render(scene);
        ASSERT_EQ(Differences(parts, whole), 0) << "frame " << i;
    }
    EXPECT_GT(window->current_help_window, 0);  // a page is open
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace tw
