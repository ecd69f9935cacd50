#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "../game/board_scene.h"
#include "../support/social_session.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/image.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/web_control.h"
#include "windows/main_window.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

struct RankingScreenshot : BoardScene {
    RankingScreenshot() : BoardScene(11, true) {}
};

// The colour of one canvas point (y upward) of a PNG written by the program.
SDL_Color PixelAt(const std::filesystem::path& file, Vec2 p) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Color c{0, 0, 0, 0};
    if (loaded == nullptr) return c;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int x = static_cast<int>(p.x * s->w / SdlRenderer::kCanvasWidth);
    const int y =
        static_cast<int>((SdlRenderer::kCanvasHeight - p.y) * s->h / SdlRenderer::kCanvasHeight);
    const auto* px = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    c = {px[0], px[1], px[2], px[3]};
    SDL_FreeSurface(s);
    return c;
}

// Draws the season ranking in each division, mid ribbon gain, and the profile, to PNG
// files in the build folder, for looking at; the division caption is drawn in its colour.
TEST_F(RankingScreenshot, DrawsTheRankingAndTheProfile) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Settle();
    GameControl& player = *GameControl::control;
    test::SocialSession session("1", "Ada");
    session.Set(scene, true);
    FacebookS::controls->StopAllRoutines();  // the social client's start-up is not drawn here
    FacebookS::controls->internet_verified = true;
    WebControl::control->first_fetch_success = true;
    player.fb_token = "x1x";
    player.fbname = "Ada";
    MainWindow& window = *Main_References::control->mainWindowScript;
    WindowRanking& ranking = *Main_References::control->windowRankingScript;
    const std::filesystem::path folder = std::filesystem::path(TARNWICK_BINARY).parent_path();
    const std::pair<int32_t, float> shots[] = {
        {150, 14}, {450, 14}, {780, 14}, {920, 14}, {160, 7.5f}};
    for (auto [score, seconds] : shots) {
        player.global_score = score - 60;
        ranking.SetLastRankInfo();
        player.total_players_ranked = 1000;
        player.player_rank = 1001 - score;
        window.ButtonRankingsFinal();
        Tick(static_cast<int>(seconds * 60));
        const std::filesystem::path out =
            folder / ("ranking_" + std::to_string(score) + "_" +
                      std::to_string(static_cast<int>(seconds)) + ".png");
        ASSERT_TRUE(WriteScreenshot(scene, out.string()));
        if (seconds > 10) {
            // The centre of the rank icon is its ribbon's white disc.
            const SDL_Color c =
                PixelAt(out, ranking.iconCurrentRank->object().WorldPosition().xy());
            EXPECT_GT(c.r + c.g + c.b, 600) << score;
        }
        window.ButtonClose();
        Tick(90);
    }
    player.trophyJson =
        R"([{"type":1,"dateTime":"2018-03-03 10:00:00","season":2,"edition":2},)"
        R"({"type":2,"dateTime":"2019-05-12 10:00:00","rank":50,"total_players":100}])";
    for (bool loggedIn : {true, false}) {
        session.Set(scene, loggedIn);
        window.SetSubWindows(8);
        window.ActivateWindow();
        Tick(90);
        ASSERT_TRUE(WriteScreenshot(
            scene, (folder / (loggedIn ? "profile.png" : "profile_logged_out.png")).string()));
        window.ButtonClose();
        Tick(90);
    }
}

}  // namespace
}  // namespace tw
