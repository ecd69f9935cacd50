#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/net/reachability.h"
#include "platform/render/sprite.h"
#include "platform/social/social_sdk.h"

namespace tw {

class MainWindow;

// The social-network client: waits for a verified connection, initialises the social
// SDK (and then the adverts), logs the player in, builds the social id, fetches the first
// name and the pictures, lists the friends who play and notices new ones, shares links,
// and applies the game server's friend-count reply. It is also the game's one test of a
// verified internet connection.
//
// Its operations live in files by concern: facebook_s.cpp (start-up, initialisation, the
// game hidden or shown, resume), facebook_s_login.cpp (log-in, first name, own picture),
// facebook_s_friends.cpp (friends listing, new-friends check, friend-count reply),
// facebook_s_pictures.cpp (the friends' pictures, one at a time) and
// facebook_s_share.cpp (sharing a link).
class FacebookS : public Component {
  public:
    static FacebookS* controls;

    SocialSdk* sdk = nullptr;  // the social network's SDK; set in the scene

    SpriteRef profile_pic;          // the player's own picture; none until fetched
    SpriteRef profile_pic_missing;  // shown for anyone without a picture; set in the scene

    bool started = false;              // the component has started; the resume hook needs it
    bool first_login_success = false;  // the first name was received in this run
    bool check_for_new_friends_pending = false;  // a check found no connection
    bool already_counted_friends_once = false;   // a friends result was counted this run
    std::vector<std::string> picFetchList;       // user ids whose pictures are still to come
    std::map<std::string, std::string> friendNamesDict;  // friends who play, by user id

    // Whether the internet connection is verified: the reachability checker's verified
    // state. Until the checker is wired into the scene it reports internet_verified.
    bool HasInternet() const {
        return reachability != nullptr ? reachability->Verified() : internet_verified;
    }
    Reachability* reachability = nullptr;  // set in the scene
    bool internet_verified = false;        // used while no checker is wired
    // A request ended without a response: the checker looks at the connection at once.
    void RecheckInternet() {
        if (reachability != nullptr) reachability->Recheck();
    }
    // Whether the SDK reports a logged-in player.
    bool IsLoggedIn() const { return sdk != nullptr && sdk->IsLoggedIn(); }
    // Whether the social network is set up here, so that a log-in can succeed at all.
    bool LogInAvailable() const { return sdk != nullptr && sdk->LogInAvailable(); }

    // Log-in, or the profile requests when already logged in.
    void FB_Login();
    // Called every 300 s of wall time by the player state and by the header bar when the
    // connection is back after a deferred check.
    void CheckForNewFriends();
    void RetryProfilePics();
    void GetFriendPics();
    void GetFriendInfo();
    // Shares the link chosen by the engine's share_type.
    void ShareToFacebook();
    // Handler of the game server's friend-count reply text.
    void HandleUpdateFriendCountServer(const std::string& text);
    // Started before the first frame: waits for a verified connection, then initialises.
    Routine WaitForInternet();

    // The graph queries, as sent.
    static constexpr const char* kQueryFirstName = "/me?fields=first_name";
    static constexpr const char* kQueryProfilePicture =
        "/me/picture?type=square&height=128&width=128";
    static constexpr const char* kQueryFriends = "me/friends";
    static constexpr const char* kQueryPictureSuffix = "/picture?type=square&height=128&width=128";

    // A received picture as a sprite over the texture's 128 x 128 lower-left square.
    static SpriteRef PictureSprite(const SocialTexture& texture, const std::string& name);

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
    void Resumed() override;
    void Destroyed() override;

  private:
    void OnInitComplete();
    void OnHideGame(bool shown);
    void OnLoginResult(const SocialLoginResult& result);
    void OnFirstNameResult(const SocialGraphResult& result);
    void OnProfilePictureResult(const SocialGraphResult& result);
    void OnFriendsResult(const SocialGraphResult& result);
    void OnFriendCountCheckResult(const SocialGraphResult& result);
    void OnFriendPictureResult(const std::string& id, const SocialGraphResult& result);
    void OnShareResult(const SocialShareResult& result);
    void RememberLoginReturn();
    // Runs once the connection was first reached: each time it comes back after a loss,
    // the results kept meanwhile go to the game server.
    Routine ConnectionReturns();

    void SetSocialId(const std::string& userId);
    void SendProfileQueries();
    void SendProfilePictureQuery();
    // The game's time runs again (after a screen of the SDK that may not report back).
    void RestoreTimeScale();
    MainWindow* Window() const;

    bool picture_in_flight_ = false;  // a friend's picture query is on its way
};

}  // namespace tw
