#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../game/game_flow_scene.h"
#include "../support/social_session.h"
#include "platform/data/md5.h"
#include "state/web_control.h"

namespace tw {

// The program's scene with the fake game server of GameFlowScene, online: the social
// stand-in reports a verified connection and a logged-in player with the social id x5x.
struct WebTest : GameFlowTest {
    static constexpr const char* kSalt = "test-salt-1234";

    GameFlowScene& Online(const std::vector<std::string>& settings = {}) {
        game.reset();  // the singletons of the last scene leave first
        game = std::make_unique<GameFlowScene>(folder.path(), 7, settings);
        GameFlowScene& g = *game;
        g.Frame();  // every component started
        g.social->internet_verified = true;
        session.Set(g.scene, true);
        // The social client's own start-up (its queries and requests) is not part of
        // these tests.
        g.social->StopAllRoutines();
        g.gc->fb_token = "x5x";
        return g;
    }
    GameFlowScene& g() { return *game; }
    test::SocialSession session{"5", "Ann"};
    WebControl& web() { return *game->web; }

    // The latest request of a kind that waits for its answer.
    size_t PendingOf(const std::string& kind) {
        const auto& pending = game->http.pending;
        for (size_t i = pending.size(); i-- > 0;) {
            for (const HttpField& h : pending[i].request.headers) {
                if (h.name == kind) return i;
            }
        }
        ADD_FAILURE() << "no " << kind << " request waits";
        return pending.size();
    }
    // Answers the latest request of the kind and runs the frame that handles it.
    void Reply(const std::string& kind, const std::string& body) {
        game->http.Reply(PendingOf(kind), 200, body);
        game->Frame();
    }
    void Fail(const std::string& kind) {
        game->http.Fail(PendingOf(kind));
        game->Frame();
    }
    size_t Count(const std::string& kind) const { return game->Sent(kind).size(); }
    HttpRequest Last(const std::string& kind) const { return game->Sent(kind).back(); }
    static std::string Field(const HttpRequest& r, const std::string& name) {
        for (const HttpField& f : r.form) {
            if (f.name == name) return f.value;
        }
        return "<absent>";
    }
    static std::string Hash(const std::string& key) { return Md5Hex(key + kSalt); }
};

}  // namespace tw
