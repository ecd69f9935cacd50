#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/net/reachability.h"
#include "platform/render/sprite.h"

namespace tw {

// The social-network client. So far only what the player state uses: the two profile
// pictures and the new-friends check. Log-in, the graph queries and sharing come with the
// client's own work; until then the check only counts its calls.
class FacebookS : public Component {
  public:
    static FacebookS* controls;

    SpriteRef profile_pic;          // the player's own picture; none until fetched
    SpriteRef profile_pic_missing;  // shown for anyone without a picture; set in the scene

    bool first_login_success = false;                    // the first name was received in this run
    std::map<std::string, std::string> friendNamesDict;  // social id to full name

    // Whether the internet connection is verified: the reachability checker's verified
    // state. Until the checker is wired into the scene it reports internet_verified.
    bool HasInternet() const {
        return reachability != nullptr ? reachability->Verified() : internet_verified;
    }
    const Reachability* reachability = nullptr;  // set in the scene
    // Whether the player is logged in to the social network. Stand-in until the social
    // SDK is wired: it reports logged_in.
    bool IsLoggedIn() const { return logged_in; }
    bool internet_verified = false;  // stand-in state
    bool logged_in = false;          // stand-in state

    // Called every 300 s of wall time by the player state.
    void CheckForNewFriends();
    int32_t newFriendChecks = 0;  // stand-in record
    // A new-friends check came due while offline; run when the connection returns.
    bool check_for_new_friends_pending = false;

    // Log-in, or the profile requests when already logged in. Completed with the social
    // client; counts its calls until then.
    void FB_Login() { ++logins; }
    int32_t logins = 0;  // stand-in record
    // Handler of the game server's friend-count reply text. Completed with the social
    // client; records the texts until then.
    void HandleUpdateFriendCountServer(const std::string& text) {
        friendCountReplies.push_back(text);
    }
    std::vector<std::string> friendCountReplies;  // stand-in record
    // Shares the game's link (what is shared follows Engine.share_type). Completed with
    // the social client; counts its calls until then.
    void ShareToFacebook() { ++shares; }
    int32_t shares = 0;  // stand-in record

    // User ids (no "x" wrapping) whose pictures are still to be fetched, in order.
    std::vector<std::string> picFetchList;

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
