/*
 * Puts one scene through a series of windows and writes a PNG of each. The looks are for a person
 * to judge; the test itself fails only when SDL does not start, a picture cannot be written or a
 * window is still open at the end. All shots share one main window, so each is closed before the
 * next is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/social_session.h"

#include "../game/board_scene.h"
#include "game/engine.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"

namespace tw {
namespace {

struct FriendsScreenshot : BoardScene {
    FriendsScreenshot() : BoardScene(11, true) {}
};

// Draws the friends board, the shop at 0 and at 1 suit changes and the reward popups to
// PNG files in the build folder, for looking at.
TEST_F(FriendsScreenshot, DrawsTheBoardTheShopAndThePopups) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Settle();
    GameControl& player = *GameControl::control;
    FacebookS& social = *FacebookS::controls;
    test::SocialSession session("1", "Ada");
    session.Set(scene, true);
    social.StopAllRoutines();  // the social client's start-up is not drawn here
    social.internet_verified = true;
    WebControl::control->first_fetch_success = true;
    player.fb_token = "x1x";
    player.fbname = "Ada";
    const char* names[] = {"Bea", "Cal", "Dee", "Eli"};
    // Figures fall from row to row: Bea (x2x) has 4 gold, 9000 and 120 games, Eli (x5x) 1 gold,
    // 4500 and 90.
    for (int i = 0; i < 4; ++i) {
        auto f = std::make_shared<FriendData>();
        f->fb_id = "x" + std::to_string(i + 2) + "x";
        f->fb_name = names[i];
        f->trophies_gold = 4 - i;
        f->rating = 9000 - 1500 * i;
        f->games_played = 120 - 10 * i;
        player.friendsBox.push_back(f);
    }
    MainWindow& window = *Main_References::control->mainWindowScript;
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();
    // ASSERT_TRUE leaves only the lambda, so after a failed write the later pictures are still
    // drawn.
    auto shoot = [&](const std::string& name) {
        ASSERT_TRUE(WriteScreenshot(scene, (folder / (name + ".png")).string()));
    };
    auto close = [&] {
        window.ButtonClose();
        Tick(90);
    };
    window.ButtonFriends();
    Tick(90);
    shoot("friends_board");
    close();
    for (int32_t count : {0, 1}) {
        player.suit_change_count = count;
        window.SetSubWindows(10);
        window.ActivateWindow();
        Tick(90);
        shoot("shop_" + std::to_string(count));
        close();
    }
    engine->combo_count = 17;
    // PopupComboWindow yields a routine that has to be started, unlike PopupMinorTrophy, which is
    // simply called.
    window.StartRoutine(window.PopupComboWindow());
    Tick(90);
    shoot("popup_combo");
    close();
    player.trophies_silver = 2;
    window.PopupMinorTrophy(2);
    Tick(90);
    shoot("popup_minor_trophy");
    close();
    player.newFriendsList = {"x2x", "x3x"};
    // Only x2x gets an entry here; x3x is new as well but has none.
    social.friendNamesDict["x2x"] = "Bea Stone";
    window.InvokeNewFriendsWindow(2);
    window.CheckForExtraPopupWindows();
    Tick(90);
    shoot("page_36");
    close();
    auto trophy = std::make_shared<TrophyInfo>();
    trophy->type = 2;
    trophy->season = 1;
    trophy->rank = 12;
    trophy->total_players = 100;
    player.trophyList = {trophy};
    window.WindowRolledOver(2);
    window.CheckForExtraPopupWindows();
    Tick(90);
    shoot("page_46");
    close();
    EXPECT_FALSE(window.window_is_active);
}

}  // namespace
}  // namespace tw
