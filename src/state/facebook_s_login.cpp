// Log-in, the social id, the first name and the player's own picture.
#include "platform/core/log.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_loading.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/profile_window.h"

namespace tw {

// The entry to log-in. A player without a session goes through the SDK's screen and OnLoginResult;
// one with a session goes straight to the profile queries, whose first-name reply carries the flow
// on.
void FacebookS::FB_Login() {
    MainWindow* window = Window();
    if (sdk == nullptr || !sdk->IsInitialized() || !HasInternet()) {
        if (window != nullptr) window->WindowNoInternet();
        return;
    }
    if (GameControl* gc = GameControl::control) gc->connecting = true;
    const Main_References* refs = Main_References::control;
    if (refs != nullptr && refs->mainLoadingScript != nullptr &&
        refs->mainLoadingScript->loadingText != nullptr) {
        refs->mainLoadingScript->loadingText->text = "Logging In...";
    }
    if (!sdk->IsLoggedIn()) {
        // Noted before the SDK's screen opens, while the window state is still the one the player
        // pressed log-in from.
        RememberLoginReturn();
        sdk->LogInWithReadPermissions({"public_profile", "user_friends"},
                                      [this](const SocialLoginResult& r) { OnLoginResult(r); });
    } else {
        SendProfileQueries();
    }
}

// Records where the log-in was started: the home page when no window is open, otherwise the
// pending window pair. Help windows 44 and 45 leave the pair recorded earlier untouched.
void FacebookS::RememberLoginReturn() {
    MainWindow* window = Window();
    if (window == nullptr) return;
    if (!window->window_is_active) {
        window->home_page_facebook_login = true;
    } else if (window->current_help_window != 44 && window->current_help_window != 45) {
        window->window_login_clicked = window->pending_window_login;
        window->help_window_login_clicked = window->pending_help_window_login;
    }
}

void FacebookS::OnLoginResult(const SocialLoginResult& /*result*/) {
    // The log-in screen covered the game; its time runs again whatever the screen said.
    RestoreTimeScale();
    GameControl* gc = GameControl::control;
    MainWindow* window = Window();
    // The outcome is judged by the SDK's own session, not by the result passed in; no session, no
    // token or an unfit user id all end as a failed log-in.
    const std::optional<SocialAccessToken> token =
        sdk->IsLoggedIn() ? sdk->CurrentAccessToken() : std::nullopt;
    if (!token || !IsSocialUserId(token->userId)) {
        if (token) Log::Warning("The social network gave a user id that is not all digits");
        if (gc != nullptr) gc->internet_loaded = true;
        Log::Info("User cancelled login");
        if (window != nullptr) window->WindowFailedLogin();
        return;
    }
    SetSocialId(token->userId);
    if (gc != nullptr) {
        // Must run before the flag is set on the next line: the rank check is dated now only at
        // the first log-in, and later ones keep the stored time.
        if (!gc->has_logged_in_before) gc->last_checked_rank = UtcDateTime::Now();
        gc->has_logged_in_before = true;
    }
    SendProfileQueries();
    if (window != nullptr) window->LoginSuccess();
    for (const std::string& permission : token->permissions) Log::Info(permission);
}

void FacebookS::SetSocialId(const std::string& userId) {
    // The x on both sides is part of the stored id, so 12 becomes x12x. GiveToFriend compares
    // friends' ids in the same form, and ShareToFacebook strips it again.
    if (GameControl* gc = GameControl::control) gc->fb_token = "x" + userId + "x";
}

void FacebookS::SendProfileQueries() {
    // The two queries are independent and either answer may come first. Only a failed name query
    // is treated as a failed log-in.
    sdk->GraphQuery(kQueryFirstName, [this](const SocialGraphResult& r) { OnFirstNameResult(r); });
    SendProfilePictureQuery();
}

void FacebookS::SendProfilePictureQuery() {
    sdk->GraphQuery(kQueryProfilePicture,
                    [this](const SocialGraphResult& r) { OnProfilePictureResult(r); });
}

void FacebookS::OnFirstNameResult(const SocialGraphResult& result) {
    GameControl* gc = GameControl::control;
    if (!result.error.empty()) {
        // The loading state ends here too, since no friends listing will follow a failed name
        // query.
        if (gc != nullptr) gc->internet_loaded = true;
        if (MainWindow* window = Window()) window->WindowFailedLogin();
        Log::Info(result.error);
        return;
    }
    // A reply without a first name still counts as a success and sets the name to empty text.
    std::string name;
    if (result.dictionary.is_object()) {
        auto it = result.dictionary.find("first_name");
        if (it != result.dictionary.end()) {
            name = it->is_string() ? it->get<std::string>() : it->dump();
        }
    }
    if (gc != nullptr) gc->fbname = name;
    first_login_success = true;
    // The friends listing runs once a run; without it nothing follows that would hide the
    // log-in's loading panel.
    const bool listing = gc != nullptr && gc->allow_fetch_friends;
    // Clears allow_fetch_friends when it sends the listing, so the flag had to be read above; read
    // afterwards, it would look as if no listing had been sent.
    GetFriendInfo();
    if (!listing && gc != nullptr) gc->internet_loaded = true;
}

void FacebookS::OnProfilePictureResult(const SocialGraphResult& result) {
    // Without a picture profile_picture_fetched stays as it was; while it is false,
    // RetryProfilePics asks again.
    if (!result.texture) return;
    profile_pic = PictureSprite(*result.texture, "profile_pic");
    if (GameControl* gc = GameControl::control) gc->profile_picture_fetched = true;
    MainWindow* window = Window();
    const Main_References* refs = Main_References::control;
    // The picture on screen is replaced only while window 8 is open on the player's own profile;
    // with a friend's profile showing, it would overwrite the friend's picture.
    if (window != nullptr && window->window_is_active && window->current_window == 8 &&
        !window->viewing_friend_profile && refs != nullptr &&
        refs->profileWindowScript != nullptr && refs->profileWindowScript->profilePic != nullptr) {
        refs->profileWindowScript->profilePic->sprite = profile_pic;
    }
}

}  // namespace tw
