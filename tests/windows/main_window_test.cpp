#include <algorithm>
#include <functional>
#include <vector>

#include "../support/social_session.h"
#include "main_window_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

using MainWindowTest = MainWindowFixture;

bool Called(const MainWindow& w, const std::string& call) {
    return std::ranges::find(w.laterCalls, call) != w.laterCalls.end();
}

TEST_F(MainWindowTest, QueuedPopupsShowOneAfterAnotherAfterFullCloses) {
    window->WindowHelp(4);
    Settle();
    window->pending_popup_window = {55, 26};

    window->Clicked();
    Settle();
    EXPECT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 55);
    EXPECT_EQ(window->pending_popup_window, std::vector<int32_t>{26});
    EXPECT_FALSE(window->window_closed);  // the queue opened the page before the close ended

    window->Clicked();
    Settle();
    EXPECT_EQ(window->current_help_window, 26);
    EXPECT_TRUE(window->pending_popup_window.empty());

    window->Clicked();
    Settle();
    EXPECT_TRUE(Closed());
}

TEST_F(MainWindowTest, RemindersOpenAtOnceOnlyWhenNothingIsShownOrPending) {
    struct Case {
        const char* name;
        bool loggedIn;
        bool loggedInVariant;
        bool windowShown;
        int32_t pendingWindow;
        bool opensAtOnce;
        bool queued;
    };
    const Case cases[] = {
        {"logged in, nothing shown", true, true, false, 0, true, false},
        {"logged in, window shown", true, true, true, 0, false, true},
        {"logged in, a window pending", true, true, false, 9, false, true},
        {"logged-in reminder while logged out", false, true, false, 0, false, false},
        {"log-in reminder while logged out", false, false, false, 0, true, false},
        {"log-in reminder while logged in", true, false, false, 0, false, false},
    };
    test::SocialSession session;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.Set(scene, c.loggedIn);
        if (c.windowShown) {
            window->WindowHelp(4);
            Settle();
        }
        window->pending_window = c.pendingWindow;
        const int32_t page = c.loggedInVariant ? 38 : 17;
        if (c.loggedInVariant) {
            window->InvokeReminderWindowLoggedIn(page);
        } else {
            window->InvokeReminderWindowNotLoggedIn(page);
        }
        EXPECT_EQ(window->current_help_window == page, c.opensAtOnce);
        EXPECT_EQ(window->pending_popup_window == std::vector<int32_t>{page}, c.queued);

        window->pending_popup_window.clear();
        window->pending_window = 0;
        Settle();
        window->ButtonClose();
        Settle();
        window->current_help_window = 0;
    }
}

TEST_F(MainWindowTest, WindowHelpOnAShownWindowSwapsContentWithoutSoundOrAnimation) {
    window->WindowHelp(4);
    Settle();
    const size_t sounds = null->startedCount();

    window->WindowHelp(12);  // an error page: it would sound if it opened anew
    scene.Tick(kDt);

    EXPECT_EQ(null->startedCount(), sounds);
    EXPECT_TRUE(window->m_Window1->isIn());
    EXPECT_EQ(window->current_help_window, 12);
    EXPECT_TRUE(window->helpSubWindows[11]->activeSelf());
    EXPECT_FALSE(window->helpSubWindows[3]->activeSelf());
    EXPECT_EQ(window->bannerText->text, "Not Yet...");
}

TEST_F(MainWindowTest, EveryReturnPathOfTheDelayedHide) {
    using Setup = std::function<void(MainWindow&)>;
    auto page = [](int32_t p, Setup before = {}) -> Setup {
        return [p, before](MainWindow& w) {
            if (before) before(w);
            w.WindowHelp(p);
        };
    };
    auto sub = [](int32_t n, Setup before = {}) -> Setup {
        return [n, before](MainWindow& w) {
            if (before) before(w);
            w.SetSubWindows(n);
            w.ActivateWindow();
        };
    };
    struct Case {
        const char* name;
        Setup open;
        int32_t window;  // 0: the window closes; -1: the friends board's opener takes over
        int32_t page;
        const char* laterCall;
    };
    const Case cases[] = {
        {"23 to the tips menu", page(23), 12, 0, ""},
        {"49 to the tips menu", page(49), 12, 0, ""},
        {"24 to the friends ranking", page(24), 3, 0, ""},
        {"25 to the menu", page(25), 7, 0, ""},
        {"35 to the menu", page(35), 7, 0, ""},
        {"43 to the menu", page(43), 7, 0, ""},
        {"28 back to the page of the log-in",
         page(28,
              [](MainWindow& w) { w.window_login_clicked = 9, w.help_window_login_clicked = 4; }),
         9, 4, ""},
        {"28 back to the menu", page(28, [](MainWindow& w) { w.window_login_clicked = 7; }), 7, 0,
         ""},
        {"28 after a log-in from the closed window",
         page(28,
              [](MainWindow& w) { w.home_page_facebook_login = true, w.window_login_clicked = 7; }),
         0, 0, ""},
        {"37 closes", page(37), 0, 0, ""},
        // Offline, the ranking's opener explains why the ranking cannot open.
        {"40 reopens the season ranking", page(40), 9, 30, ""},
        {"41 reopens the season ranking", page(41), 9, 30, ""},
        {"46 to the profile", page(46), 8, 0, ""},
        {"50 to the profile", page(50, [](MainWindow& w) { w.no_trophies_from_profile = true; }), 8,
         0, ""},
        {"50 to the friends ranking", page(50), 3, 0, ""},
        {"51 to the settings", page(51), 1, 0, ""},
        {"53 to the menu", page(53, [](MainWindow& w) { w.pending_window_server = 7; }), 7, 0, ""},
        {"53 closes", page(53), 0, 0, ""},
        {"27 to the shop", page(27), 10, 0, ""},
        {"4 closes", page(4), 0, 0, ""},
        {"unchanged settings to the menu", sub(1), 7, 0, ""},
        {"changed settings close", sub(1, [](MainWindow&) {}), 0, 0, ""},
        {"own profile to the menu", sub(8), 7, 0, ""},
        {"friend's profile to the ranking",
         sub(8, [](MainWindow& w) { w.viewing_friend_profile = true, w.rank_window = 1; }), 3, 0,
         ""},
        {"profile after the no-trophies page closes",
         sub(8, [](MainWindow& w) { w.no_trophies_from_profile = true; }), 0, 0, ""},
        {"menu closes", sub(7), 0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*window);
        Settle();
        if (std::string(c.name) == "changed settings close") window->settings_changed = true;
        arrow->arrow_animation = true;
        window->laterCalls.clear();

        window->Clicked();
        Settle();

        if (c.window == 0) {
            EXPECT_FALSE(window->window_is_active);
        } else if (c.window > 0) {
            EXPECT_TRUE(Shown(c.window));
            if (c.page != 0) {
                EXPECT_EQ(window->current_help_window, c.page);
            }
        }
        if (*c.laterCall != '\0') {
            EXPECT_TRUE(Called(*window, c.laterCall)) << c.laterCall;
        }
        EXPECT_EQ(arrow->arrow_animation, std::string(c.name) != "37 closes");

        // Back to a closed window with clean flags for the next case.
        window->ButtonClose();
        Settle();
        window->window_login_clicked = window->help_window_login_clicked = 0;
        window->home_page_facebook_login = window->no_trophies_from_profile = false;
        window->viewing_friend_profile = window->switching_window = false;
        window->pending_window = window->help_window = window->pending_window_server = 0;
        window->current_help_window = 0;
        window->rank_window = 0;
    }
}

TEST_F(MainWindowTest, ButtonCloseIgnoresPendingWindowsAndReturnPathsButNotTheQueue) {
    for (int32_t start : {33, 51}) {  // a page with a successor, a page that returns to settings
        SCOPED_TRACE(start);
        window->WindowHelp(start);
        Settle();
        window->pending_popup_window = {55};
        const size_t sounds = null->startedCount();
        Tap(window->buttonClose->object());
        EXPECT_EQ(null->startedCount(), sounds + 2);  // the move-fail and the window-out sounds
        Settle();
        // Neither the next page of the sequence nor the settings: the queued page, once the
        // window has fully closed.
        EXPECT_TRUE(Shown(9));
        EXPECT_EQ(window->current_help_window, 55);
        EXPECT_TRUE(window->pending_popup_window.empty());
        Tap(window->buttonClose->object());
        Settle();
        EXPECT_TRUE(Closed());
    }
}

TEST_F(MainWindowTest, ASwitchToASubWindowThatNothingOpensClosesTheWindow) {
    // The popups (4, 5, 6, 11) open directly, never through a switch.
    for (int32_t n : {2, 4, 5, 6, 11}) {
        SCOPED_TRACE(n);
        window->WindowHelp(4);
        Settle();
        window->pending_window = n;
        window->HideOrMoveOut();
        Settle();
        EXPECT_TRUE(Closed());
        EXPECT_TRUE(engine->can_click);
        EXPECT_TRUE(engine->can_click_buttons);
        EXPECT_TRUE(Main_References::control->active_panels.empty());
        EXPECT_EQ(window->pending_window, 0);
    }
}

TEST_F(MainWindowTest, AFailedLogInWithTheWindowClosedShowsPage45) {
    window->WindowFailedLogin();
    Settle();
    EXPECT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 45);
    Tap(window->buttonOkHelp->object());
    Settle();
    EXPECT_TRUE(Closed());
    EXPECT_TRUE(engine->can_click);
}

TEST_F(MainWindowTest, TheCloseButtonStopsTheHintArrowOfPage37) {
    window->WindowHelp(37);
    Settle();
    ASSERT_TRUE(arrow->arrow_animation);
    Tap(window->buttonClose->object());
    EXPECT_FALSE(arrow->arrow_animation);
    Seconds(1.0f);  // the bob under way ends, and the arrow leaves
    EXPECT_FALSE(arrow->arrow_is_active);
}

TEST_F(MainWindowTest, AFullCloseForgetsThePageItShowed) {
    // Closed with X, page 25 would otherwise send a later window's OK to the menu, and
    // page 7 would start its cycle under the next sub-window.
    window->WindowHelp(25);
    Settle();
    Tap(window->buttonClose->object());
    Settle();
    EXPECT_EQ(window->current_help_window, 0);
    window->PopupMinorTrophy(1);
    Settle();
    window->Clicked();
    Settle();
    EXPECT_TRUE(Closed());

    window->WindowHelp(7);
    Settle();
    Tap(window->buttonClose->object());
    Seconds(2.0f);  // past the panel's sorting-order reset
    window->PopupNoInternet();
    Settle();
    EXPECT_TRUE(Shown(11));
    EXPECT_EQ(window->RunningRoutineCount(), 0u);  // no page cycle
}

TEST_F(MainWindowTest, PressesWhileTheWindowMovesAreIgnored) {
    window->WindowHelp(33);  // 33, 34, 7, 13
    Settle();
    SceneObject& ok = window->buttonOkHelp->object();
    Tap(ok);
    // Page 34 moving in: a second OK must not skip it.
    ASSERT_TRUE(RunUntil([&] { return window->current_help_window == 34; }));
    ASSERT_TRUE(window->m_Window1->isMoving());
    Tap(ok);
    Settle();
    EXPECT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 34);
    // So is the close button while the page moves in.
    Tap(ok);
    ASSERT_TRUE(RunUntil([&] { return window->current_help_window == 7; }));
    Tap(window->buttonClose->object());
    Settle();
    EXPECT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 7);
}

TEST_F(MainWindowTest, TitlesShrinkToFitTheBanner) {
    Text& title = *window->bannerText;
    for (int32_t page : {38, 45, 33, 4}) {
        SCOPED_TRACE(page);
        window->WindowHelp(page);
        const float width = Text::LineWidth(title.text, title.fontSize, title.bold);
        ASSERT_GT(width, 0) << "the font is missing";
        EXPECT_LE(width, title.object().size.x);
        EXPECT_FALSE(title.wrap);
    }
    window->WindowHelp(38);
    EXPECT_EQ(title.text, "Check Your Rank!");
    EXPECT_LT(title.fontSize, 30);
    window->WindowHelp(4);  // a short title keeps the full size
    EXPECT_EQ(title.fontSize, 30);
}

TEST_F(MainWindowTest, LoginSuccessShowsPage28AndDropsQueuedLoginFailures) {
    window->pending_popup_window = {44, 17, 45, 44};
    window->LoginSuccess();
    Settle();
    EXPECT_TRUE(Shown(9));
    EXPECT_EQ(window->current_help_window, 28);
    EXPECT_EQ(window->pending_popup_window, std::vector<int32_t>{17});

    // On a shown window the page comes after the current content.
    window->WindowHelp(4);
    Settle();
    window->pending_popup_window = {45};
    window->LoginSuccess();
    EXPECT_EQ(window->current_help_window, 4);
    Settle();
    EXPECT_EQ(window->current_help_window, 28);
    EXPECT_TRUE(window->pending_popup_window.empty());
}

TEST_F(MainWindowTest, TheFullCloseReleasesTheWaitingDealAndRestartsTheIdleTimer) {
    // A game with nothing dealt yet, its deal held by the rules page.
    engine->deckList.clear();
    engine->deck_count = 0;
    engine->cardsList.clear();
    engine->cards_pulsing = false;
    engine->waiting_popup_window = true;
    engine->game_started = true;
    engine->end_game_pause = true;
    window->WindowHelp(33);  // the first game's rules: 33, 34, 7, 13
    Settle();
    EXPECT_FALSE(player->move_timer_on);

    std::vector<int32_t> shown{window->current_help_window};
    for (int i = 0; i < 3; ++i) {
        window->Clicked();
        Settle();
        EXPECT_TRUE(engine->waiting_popup_window);  // switching is no full close
        shown.push_back(window->current_help_window);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{33, 34, 7, 13}));

    player->move_timer = 1;
    window->help_cards_shown = true;
    window->Clicked();
    // The timer restarts with the help cards' 5 s head start, so the idle check fires
    // (and stops it) on the frame after; it is seen on the frame of the close.
    bool restarted = false;
    for (int i = 0; i < 60 && !restarted; ++i) {
        scene.Tick(kDt);
        restarted = player->move_timer_on && player->move_timer >= 6.0f;
    }
    EXPECT_TRUE(restarted);
    Settle();
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(engine->waiting_popup_window);
    EXPECT_FALSE(engine->can_click);  // the deal that goes on holds the board
    EXPECT_FALSE(engine->end_game_pause);

    // A restart waiting for the window runs at its full close. It ends the game, which
    // stops the idle timer again, so it is checked on its own.
    window->game_restart_pending = true;
    window->WindowHelp(4);
    Settle();
    window->Clicked();
    Settle();
    EXPECT_TRUE(Closed());
    EXPECT_EQ(engine->gamesFinishedCount, 1);  // the restart graded the (empty) game
    EXPECT_FALSE(window->game_restart_pending);
}

TEST_F(MainWindowTest, ClickGatesAreOffWhileTheWindowMoves) {
    window->WindowHelp(4);
    scene.Tick(kDt);
    EXPECT_FALSE(engine->can_click);
    EXPECT_FALSE(engine->can_click_buttons);
    Settle();
    EXPECT_TRUE(engine->can_click);
    EXPECT_TRUE(engine->can_click_buttons);
    window->ButtonMoreTips();  // page 4 has no next tip: the window closes
    scene.Tick(kDt);
    scene.Tick(kDt);
    Settle();
    EXPECT_TRUE(Closed());
}

TEST_F(MainWindowTest, EveryPageOpensAndClosesAndItsIllustrationStops) {
    for (int32_t p = 1; p <= MainWindow::kHelpPageCount; ++p) {
        SCOPED_TRACE(p);
        window->WindowHelp(p);
        Settle();
        ASSERT_TRUE(Shown(9));
        EXPECT_EQ(window->current_help_window, p);
        EXPECT_TRUE(window->helpSubWindows[static_cast<size_t>(p - 1)]->activeInHierarchy());
        const bool own = p == 16 || p == 32;
        EXPECT_EQ(window->buttonOkHelp->object().activeSelf() || window->buttonOkTips->activeSelf(),
                  !own);
        window->ButtonClose();
        Settle();
        ASSERT_TRUE(Closed());
        Seconds(2.0f);  // past the panel's sorting-order reset
        EXPECT_EQ(window->RunningRoutineCount(), 0u);
        window->pending_window = window->help_window = 0;
    }
}

}  // namespace
}  // namespace tw
