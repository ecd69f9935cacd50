// The program's whole scene run by the window's frame timing (FramePacer) on a clock of
// the test's own: the loop rests while nothing is due, the game's timed behaviour keeps
// its timing, and a tap or a minimise that ends a rest comes after the time rested.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../../game/board_scene.h"
#include "../../game/game_flow_scene.h"
#include "game/ghost_card.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/frame_pacer.h"
#include "platform/core/renderer.h"
#include "platform/net/reachability_checker.h"
#include "scripted_host.h"
#include "state/game_control.h"
#include "state/main_references.h"

namespace tw {
namespace {

struct RestingBoardTest : BoardScene {
    ManualClock& clock = static_cast<ManualClock&>(scene.clock());
    FramePacer pacer{scene};
    double now = 0;
    int frames = 0;          // frames of the loop (not counting the rest's)
    double longestWait = 0;  // between two frames of the loop

    void SetUp() override {
        ASSERT_TRUE(Settle()) << "the first game never came to rest";
        // The game server's replies came (as failures): nothing is on its way.
        while (!http.pending.empty()) http.Answer(0, HttpResponse{});
        Tick(2);
        now = clock.Now();
        pacer.Start(now);
    }
    // Runs the loop as the window does until `done` holds or `seconds` have passed.
    bool RunFor(double seconds, const std::function<bool()>& done) {
        const double end = now + seconds;
        while (pacer.nextFrameAt() <= end) {
            const double at = std::max(now, pacer.nextFrameAt());
            longestWait = std::max(longestWait, at - now);
            clock.Advance(at - now);
            now = at;
            pacer.Frame(now);
            ++frames;
            if (done()) return true;
        }
        return false;
    }
    bool GhostOut() const {
        const GhostCard& ghost = *Main_References::control->ghostCardScript;
        return ghost.ghostCard1->WorldPosition() != ghost.ghostHome1;
    }
};

TEST_F(RestingBoardTest, AGameAtRestShowsTheHintAfterThreeSecondsWhileTheLoopRests) {
    GameControl& gc = *GameControl::control;
    ASSERT_TRUE(gc.move_timer_on);
    ASSERT_FALSE(engine->cards_pulsing);
    const double due = 3 - gc.move_timer;
    const double start = now;
    ASSERT_TRUE(RunFor(5, [&] { return engine->cards_pulsing; }));
    // On time, within a frame or two, as at 60 frames a second...
    EXPECT_NEAR(now - start, due, 2.0 / 60);
    // ...but with far fewer frames than the 180 of 60 a second (the connection check,
    // offline here, still looks every 0.2 s).
    EXPECT_LT(frames, 90);
    // The hint shows: the ghost card comes out over the board.
    frames = 0;
    EXPECT_TRUE(RunFor(1, [&] { return GhostOut(); }));
}

TEST_F(RestingBoardTest, TimersThatAddFrameTimesKeepTheTimeTheLoopRested) {
    GameControl& gc = *GameControl::control;
    const double server = gc.server_timer;
    const double friends = gc.timer_fetch_friends;
    const double start = now;
    RunFor(20, [] { return false; });
    const double passed = now - start;
    ASSERT_GT(passed, 19);
    // It rested (offline here, the connection check still looks every 0.2 s; rests
    // longer than the frame-time cap are FramePacerTest's), and the timers got every
    // second of it.
    EXPECT_GT(longestWait, 0.1);
    EXPECT_LT(frames, 20 * 60);
    EXPECT_NEAR(gc.server_timer - server, passed, 1e-3);
    EXPECT_NEAR(gc.timer_fetch_friends - friends, passed, 1e-3);
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

constexpr const char* kProbeUrl = "http://127.0.0.1:9/online.txt";

// The program's whole scene online (the connection check answers), run by the frame
// loop in a window of the test's own. With the connection verified and no hint running
// the loop rests for half a second at a time (the board's arrows look that often).
struct OnlineRestTest : ::testing::Test {
    testing::TempFolder folder;
    GameFlowScene game{folder.path(), 11, {std::string("reachability_url=") + kProbeUrl}};
    FramePacer pacer{game.scene};
    test::ScriptedHost host{game.scene};
    MainWindow& window = *game.mainWindow;
    std::function<void(double)> lateInARest;  // schedules an event late in the next rest
    double lastFrame = 0;                     // when the loop's last frame ran
    std::function<void()> eachFrame;

    OnlineRestTest() { Log::SetEchoToStderr(false); }
    ~OnlineRestTest() override { Log::SetEchoToStderr(true); }

    void SetUp() override {
        ASSERT_TRUE(game.StartFirstGame());
        // A position with no move on the board: the next card is the deck's, and no hint
        // runs while the player thinks.
        game.Lay({{2, 1}, {9, 3}}, {{4, 4}, {7, 2}, {11, 1}});
        game.Run(0.5f);
        host.afterFrame = [this] { AfterFrame(); };
        Loop(3);
        ASSERT_TRUE(game.social->HasInternet());
        ASSERT_GT(host.longestWait, 0.45);
    }
    void AfterFrame() {
        lastFrame = host.Now();
        if (eachFrame) eachFrame();
        // Every request answered at once: the probe as the probe host does, the game
        // server's as failures; nothing stays on its way.
        while (!game.http.pending.empty()) {
            if (game.http.pending.front().request.url == kProbeUrl) {
                game.http.Reply(0, 200, ReachabilityChecker::kExpectedBody);
            } else {
                game.http.Answer(0, HttpResponse{});
            }
        }
        // 0.4 s into a rest planned for longer.
        if (lateInARest && pacer.resting() && pacer.nextFrameAt() - host.Now() > 0.45) {
            lateInARest(host.Now() + 0.4);
            lateInARest = nullptr;
        }
    }
    void Loop(double seconds) {
        host.end = host.Now() + seconds;
        host.longestWait = 0;
        pacer.Run(host, std::nullopt, std::nullopt);
    }
};

// Notes, frame by frame as they are drawn, how far the main window's frame has come in.
struct PanelWatch : Renderer {
    struct Shown {
        PanelAnimator::State state;
        float progress;  // 0 out, 1 at rest
    };
    const PanelAnimator& panel;
    float outY = 0;
    std::vector<Shown> shown;  // the frames drawn with the frame out of its out place

    explicit PanelWatch(const PanelAnimator& p) : panel(p), outY(p.object().localPosition.y) {}
    void Render(Scene&) override {
        if (panel.isOut() || !panel.object().activeInHierarchy()) return;
        const float restY = panel.restPosition().y;
        shown.push_back({panel.state(), (panel.object().localPosition.y - outY) / (restY - outY)});
    }
};

TEST_F(OnlineRestTest, TheMenuTappedLateInARestIsSeenMovingInFromItsStart) {
    // The menu was opened and closed; then the player thinks.
    game.Tap(game.header->buttonMenu->object());
    game.Run(0.6f);
    ASSERT_TRUE(window.window_is_active);
    ASSERT_TRUE(game.CloseWindow());
    Loop(2);
    ASSERT_TRUE(window.m_Window1->isOut());
    PanelWatch watch(*window.m_Window1);
    game.scene.SetRenderer(&watch);
    // The tap on the menu button, as the window hands one over: press and release.
    const Vec2 button = game.header->buttonMenu->object().WorldPosition().xy();
    lateInARest = [&](double at) {
        host.At(at, [&] {
            game.input.Press(button);
            game.input.Release(button);
        });
    };
    Loop(3);
    game.scene.SetRenderer(nullptr);
    ASSERT_EQ(lateInARest, nullptr);
    ASSERT_TRUE(window.window_is_active);
    EXPECT_EQ(window.current_window, 7);
    ASSERT_FALSE(watch.shown.empty());
    // The first frame drawn with the menu shows it near the start of its move-in...
    EXPECT_EQ(watch.shown.front().state, PanelAnimator::State::MovingIn);
    EXPECT_LT(watch.shown.front().progress, 0.5f);
    // ...and the move-in is seen over its 0.2 s, frame by frame.
    const auto moving = std::count_if(watch.shown.begin(), watch.shown.end(), [](const auto& s) {
        return s.state == PanelAnimator::State::MovingIn;
    });
    EXPECT_GE(moving, 8);
    EXPECT_TRUE(window.m_Window1->isIn());
}

TEST_F(OnlineRestTest, AMinimiseLateInARestKeepsTheTimeRestedOnTheServerClock) {
    GameControl& gc = *game.gc;
    double start = -1, server = 0;
    eachFrame = [&] {
        if (start >= 0) return;
        start = lastFrame;
        server = gc.server_timer;
    };
    // Minimised late in a rest, for half a minute.
    lateInARest = [&](double at) {
        host.MinimiseAt(at);
        host.RestoreAt(at + 30);
    };
    Loop(35);
    ASSERT_EQ(lateInARest, nullptr);
    // The server's clock (and the season's, which it gives) kept every second.
    EXPECT_NEAR(gc.server_timer - server, lastFrame - start, 0.05);
}

}  // namespace
}  // namespace tw
