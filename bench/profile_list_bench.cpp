// The profile's trophy list with 1,000 trophies in the program's scene: BM_ProfileListBuild
// reads the trophy list from its JSON text, sorts it and fills the shown rows (what opening
// the profile costs); BM_ProfileListScroll is one frame of the list scrolling, headless.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/social_session.h"
#include "game/engine.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "scene/scene_builder.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/profile_scroller_controller.h"
#include "windows/profile_window.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The program's scene past its start-up, with a logged-in player whose 1,000 trophies wait as JSON
// text. The constructor does not fill the list: each benchmark calls SetProfileData itself, with
// the id that is set as fb_token here.
struct Profile {
    Scene scene;
    ArtBook art{false};
    ProfileWindow* window = nullptr;
    ListView* list = nullptr;
    test::SocialSession session;

    Profile() {
        Log::SetEchoToStderr(false);
        scene.random().Seed(3);
        SceneBuilder(scene, art, SceneServices{}).Build();
        // Marked as shown before the first frame runs, so that no rules or help page opens during
        // the 120 frames (2 s) below.
        scene.settings().SetInt("IntroRules", 1);
        for (const char* key : Engine::kOneTimeHelpKeys) scene.settings().SetInt(key, 1);
        for (int i = 0; i < 120; ++i) scene.Tick(kDt);
        GameControl& player = *GameControl::control;
        player.fb_token = "x1x";
        session.Set(scene, true);
        std::string json = "[";
        for (int i = 0; i < 1000; ++i) {
            if (i > 0) json += ",";
            // Days stay within 1 to 28, valid in every month, and years within 2015 to 2023. The
            // dates are out of order, which gives the sort work: entry 8 is 2023-09-09 and entry 9
            // is 2015-10-10. They repeat after 252 entries, so equal dates occur too.
            const int day = i % 28 + 1, month = i % 12 + 1, year = 2015 + i % 9;
            char date[32];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d 10:00:00", year, month, day);
            // Every third entry is of type 2, with a rank from 1 (i = 0) to 1000 (i = 999), never
            // above total_players; the others are of type 1, with editions 0 to 4.
            json += i % 3 == 0 ? std::string(R"({"type":2,"rank":)") + std::to_string(i + 1) +
                                     R"(,"total_players":1000,"dateTime":")" + date + "\"}"
                               : std::string(R"({"type":1,"season":2,"edition":)") +
                                     std::to_string(i % 5) + R"(,"dateTime":")" + date + "\"}";
        }
        player.trophyJson = json + "]";
        window = Main_References::control->profileWindowScript;
        list = Main_References::control->profileScrollerController->myScroller;
        Main_References::control->mainWindowScript->SetSubWindows(8);
    }
};

void BM_ProfileListBuild(benchmark::State& state) {
    Profile p;
    for (auto _ : state) p.window->SetProfileData("x1x");
}
BENCHMARK(BM_ProfileListBuild)->Unit(benchmark::kMicrosecond);

void BM_ProfileListScroll(benchmark::State& state) {
    Profile p;
    // Fills the rows once, outside the timed loop, so that only scrolling is measured.
    p.window->SetProfileData("x1x");
    float at = 0;
    for (auto _ : state) {
        at += 37;
        // Back to the top once past the end: the position given to the list stays between 0 and
        // maxScroll, however many iterations run.
        if (at > p.list->maxScroll()) at = 0;
        p.list->SetScrollPosition(at);
        p.scene.Tick(kDt);
    }
}
BENCHMARK(BM_ProfileListScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
