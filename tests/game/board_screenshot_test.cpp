#include <filesystem>
#include <string>

#include "board_scene.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"

namespace tw {
namespace {

// Draws the board at the first rest, mid-drag and during the finish, for looking at:
// board_deal.png, board_drag.png and board_finish.png in the build folder.
TEST(BoardScreenshots, FirstDealDragAndFinish) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok());
    struct Shots : BoardScene {
        Shots() : BoardScene(18, true) {}
        void TestBody() override {}
    } b;
    const auto dir = std::filesystem::path(TARNWICK_BINARY).parent_path();
    ASSERT_TRUE(b.Settle());
    EXPECT_TRUE(WriteScreenshot(b.scene, (dir / "board_deal.png").string()));

    const CardRef mover = b.engine->cardsCanMoveList.front();
    Vec2 from, to;
    ASSERT_TRUE(b.Visible(mover, from) && b.Visible(mover->legalTargets.front(), to));
    b.input.Press(from);
    b.Tick();
    b.input.Move(from + (to - from) * 0.6f + Vec2{18, 0});
    b.Tick();
    EXPECT_TRUE(WriteScreenshot(b.scene, (dir / "board_drag.png").string()));
    b.input.Release(to);
    ASSERT_TRUE(b.Settle());

    // A board of three piles, finished: the piles on their way to the centre.
    b.SetRow({{3, 1}, {9, 2}, {12, 3}});
    b.engine->game_started = false;
    b.engine->StartRoutine(b.engine->AnimateGameFinish(4));
    b.Tick(80);
    EXPECT_TRUE(WriteScreenshot(b.scene, (dir / "board_finish.png").string()));
}

}  // namespace
}  // namespace tw
