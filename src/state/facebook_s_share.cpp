// Sharing a link to the player's own feed.
#include <algorithm>

#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// The trophy page: the "first" page while the player has few of that grade.
std::string TrophyLink(const GameData& data, const char* grade, bool first) {
    // With first set, gold gives the domain, "gold", the divider, "first." and the extension;
    // otherwise the domain, "gold", a dot and the extension.
    if (first)
        return data.share_domain + grade + data.share_divider + "first." + data.share_extension;
    return data.share_domain + grade + "." + data.share_extension;
}

}  // namespace

void FacebookS::ShareToFacebook() {
    GameControl* gc = GameControl::control;
    if (gc == nullptr || sdk == nullptr) return;
    const GameData& data = gc->gameData;
    // Without an engine the type is 0, which takes the friends link like any other value outside 1
    // to 4.
    const int32_t type = Engine::main != nullptr ? Engine::main->share_type : 0;
    std::string link;
    switch (type) {
        case 1:
            // The limits are inclusive: one diamond trophy still links to the first page and two
            // do not; for gold the change comes between 5 and 6.
            link = TrophyLink(data, "diamond", gc->trophies_diamond <= 1);
            break;
        case 2:
            link = TrophyLink(data, "gold", gc->trophies_gold <= 5);
            break;
        case 3:
            link = TrophyLink(data, "silver", gc->trophies_silver <= 10);
            break;
        case 4:
            link = TrophyLink(data, "bronze", gc->trophies_bronze <= 20);
            break;
        default:
            link = data.share_url_friends;
            break;
    }
    SocialFeedShare share;
    share.toId = gc->fb_token;
    // Turns the stored x12x back into the bare id 12.
    std::erase(share.toId, 'x');
    share.link = link;
    sdk->FeedShare(share, [this](const SocialShareResult& r) { OnShareResult(r); });
}

void FacebookS::OnShareResult(const SocialShareResult& result) {
    // The share screen covered the game; its time runs again whatever the screen said.
    RestoreTimeScale();
    if (result.cancelled || !result.error.empty()) {
        Log::Info("ShareLink Error: " + result.error);
        return;
    }
    if (!result.postId.empty()) {
        Log::Info(result.postId);
        return;
    }
    Log::Info("ShareLink success!");
    MainWindow* window = Window();
    const int32_t type = Engine::main != nullptr ? Engine::main->share_type : 0;
    // Type 1 leaves the window open and only quiets the friend invitation. Type 5, which shared
    // the friends link, also stores the time of the share. Other types close the window.
    if (type == 1) {
        if (window != nullptr) {
            if (window->friendInviteBackground != nullptr) {
                window->friendInviteBackground->SetActive(false);
            }
            window->friendInviteFlashing = false;
        }
    } else if (type == 5) {
        if (window != nullptr) window->friendInviteFlashing = false;
        if (GameControl* gc = GameControl::control) {
            gc->last_shared_friends = UtcDateTime::Now();
            // Saved at once, so the time just recorded does not wait for some later save.
            gc->Save(false);
        }
    } else if (window != nullptr) {
        window->HideOrMoveOut();
    }
}

}  // namespace tw
