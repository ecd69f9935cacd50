#pragma once

#include <string>

#include "../game/board_scene.h"
#include "../support/social_session.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/web_control.h"
#include "windows/main_window.h"
#include "windows/profile_window.h"
#include "windows/window_ranking.h"

namespace tw {

// The program's scene with the game at rest, a logged-in player whose record has
// arrived, and the season ranking and profile windows at hand.
struct RankingScene : BoardScene {
    MainWindow* window = nullptr;
    WindowRanking* ranking = nullptr;
    ProfileWindow* profile = nullptr;
    GameControl* player = nullptr;
    FacebookS* social = nullptr;
    WebControl* web = nullptr;
    test::SocialSession session{"123", "Ada"};

    RankingScene() {
        Settle();
        window = Main_References::control->mainWindowScript;
        ranking = Main_References::control->windowRankingScript;
        profile = Main_References::control->profileWindowScript;
        player = GameControl::control;
        social = FacebookS::controls;
        web = WebControl::control;
        session.Set(scene, true);
        // The social client's own start-up (its queries and the user fetch it asks for) is
        // not part of these tests.
        social->StopAllRoutines();
        social->internet_verified = true;
        player->fb_token = "x123x";
        player->fbname = "Ada";
        web->first_fetch_success = true;
    }

    void Seconds(float s) { Tick(static_cast<int>(s / kDt + 0.5f)); }

    // The rank that gives global score s among 1000 ranked players.
    void SetRankForScore(int32_t s) {
        player->total_players_ranked = 1000;
        player->player_rank = 1001 - s;
    }
    // The last shown score, as the rank reply leaves it.
    void SetLastScore(int32_t s) {
        player->global_score = s;
        ranking->SetLastRankInfo();
    }
    // Opens the ranking as its opener does once the rank is known.
    void OpenRanking() {
        window->ButtonRankingsFinal();
        Seconds(1.0f);
    }
    // The index of a sprite among the ribbons; -1 when it is none of them.
    int RibbonIndex(const SpriteRef& s) const {
        for (int i = 0; i < WindowRanking::kRibbonCount; ++i) {
            if (ranking->ribbonSprites[static_cast<size_t>(i)] == s) return i;
        }
        return -1;
    }
    // The centre of a named control below an object, on the canvas.
    static Vec2 CentreOf(const SceneObject& root, std::string_view name) {
        const SceneObject* found = Find(root, name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? found->WorldPosition().xy() : Vec2{};
    }
    static const SceneObject* Find(const SceneObject& root, std::string_view name) {
        if (root.name == name) return &root;
        for (size_t i = 0; i < root.childCount(); ++i) {
            if (const SceneObject* f = Find(*root.child(i), name)) return f;
        }
        return nullptr;
    }
    SceneObject& SubWindow(int n) const { return *window->subWindows[static_cast<size_t>(n - 1)]; }
};

}  // namespace tw
