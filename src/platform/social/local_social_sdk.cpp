/*
 * Plays a social network from a local profile file, with log-in and share confirmed on an overlay
 * screen. A request either fails at once or parks its callback in loginDone_ or shareDone_, which
 * also marks the screen as busy, until a button or a test calls AnswerLogIn or AnswerShare.
 * Results go through Later into one queue that Update empties in order a frame afterwards. Init
 * restores an earlier session, and graph queries are answered only after Init and while somebody
 * is logged in.
 */
#include "platform/social/local_social_sdk.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/social/kept_session.h"
#include "platform/social/social_picture.h"
#include "platform/ui/overlay_card.h"

namespace tw {
namespace {

// Compared as exact text, so the same parameters in another order are an unsupported query. The
// size asked for here is not parsed: pictures are loaded at kPictureSide, and the two have to
// agree.
constexpr const char* kPictureQuery = "/picture?type=square&height=128&width=128";
constexpr const char* kTitle = "Social network (local stand-in)";

SocialGraphResult Failure(std::string error) {
    SocialGraphResult r;
    r.error = std::move(error);
    return r;
}

SocialGraphResult Json(nlohmann::json value) {
    SocialGraphResult r;
    // The text is taken before the value is moved away.
    r.rawResult = value.dump();
    r.dictionary = std::move(value);
    return r;
}

}  // namespace

void LocalSocialSdk::Update() {
    const int64_t frame = scene().time().frameCount;
    std::vector<Pending> due;
    // Calls queued in this frame stay, older ones are due: one queued in frame 10 is kept by an
    // Update in frame 10 and runs in frame 11. The stable partition keeps both groups in the order
    // they were queued.
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [frame](const Pending& p) { return p.frame >= frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
    pending_.erase(split, pending_.end());
    // The due calls have left pending_ before any of them runs, because a callback may call Later
    // and grow that vector.
    for (Pending& p : due) p.call();
}

void LocalSocialSdk::Later(std::function<void()> call) {
    pending_.push_back({scene().time().frameCount, std::move(call)});
}

void LocalSocialSdk::Init(InitDone onInitComplete, GameShown onGameShown) {
    if (!initialized_) {
        initialized_ = true;
        // Only the first Init restores, and it does so before the callback is queued, so the login
        // state is settled when onInitComplete runs.
        if (!loggedOut_) RestoreSession();
    }
    if (onGameShown) onGameShown_ = std::move(onGameShown);
    if (onInitComplete) Later(std::move(onInitComplete));
}

bool LocalSocialSdk::RestoreSession() {
    if (loggedIn_) return true;
    if (profileFile.empty()) return false;
    std::optional<SocialProfile> p = SocialProfile::Load(profileFile);
    if (!p) return false;
    // These permissions apply when the profile itself says the player is logged in; a kept session
    // replaces them with the ones it was saved with.
    std::vector<std::string> permissions = {"public_profile", "user_friends"};
    if (!p->loggedIn) {
        std::optional<KeptSession> kept =
            sessionFile.empty() ? std::nullopt : KeptSession::Load(sessionFile);
        if (!kept) return false;
        if (kept->userId != p->userId) {
            Log::Info("social stand-in: the kept session is another user's; nobody is logged in");
            return false;
        }
        permissions = std::move(kept->permissions);
    }
    // Members change only past every check, so a failed restore leaves the state as it was.
    loggedIn_ = true;
    loggedOut_ = false;
    userId_ = p->userId;
    permissions_ = std::move(permissions);
    return true;
}

void LocalSocialSdk::LogOut() {
    loggedIn_ = false;
    // Keeps a first Init that comes after the log-out from restoring a session, even if the
    // profile says logged in.
    loggedOut_ = true;
    userId_.clear();
    permissions_.clear();
    if (!sessionFile.empty()) KeptSession::Forget(sessionFile);
}

std::optional<SocialAccessToken> LocalSocialSdk::CurrentAccessToken() const {
    if (!loggedIn_) return std::nullopt;
    return SocialAccessToken{userId_, permissions_};
}

void LocalSocialSdk::ShowScreen(const std::string& message, const std::string& okLabel,
                                std::function<void()> onOk, std::function<void()> onCancel) {
    // Without a screen the request still waits, and AnswerLogIn or AnswerShare can settle it.
    if (screen != nullptr) {
        screen->Show(kTitle, message, "Cancel", std::move(onCancel), okLabel, std::move(onOk));
    }
    if (onGameShown_) Later([this] { onGameShown_(false); });
}

void LocalSocialSdk::CloseScreen() {
    if (screen != nullptr) screen->Hide();
    if (onGameShown_) Later([this] { onGameShown_(true); });
}

void LocalSocialSdk::LogInWithReadPermissions(std::vector<std::string> permissions,
                                              std::function<void(const SocialLoginResult&)> done) {
    if (loginDone_ || shareDone_) {
        Later([done] { done({false, "another screen of the social network is open"}); });
        return;
    }
    // The profile read here is kept until the answer, so the user logged in is the one named on
    // the screen even if the file changes meanwhile.
    loginProfile_ = profileFile.empty() ? std::nullopt : SocialProfile::Load(profileFile);
    if (!loginProfile_) {
        Log::Info("social stand-in: no profile file, so the log-in is cancelled");
        Later([done] { done({true, ""}); });
        return;
    }
    permissions_ = std::move(permissions);
    loginDone_ = std::move(done);
    const std::string name =
        loginProfile_->firstName.empty() ? loginProfile_->userId : loginProfile_->firstName;
    ShowScreen(
        "Log in to Tarnwick?", "Continue as " + name, [this] { AnswerLogIn(true); },
        [this] { AnswerLogIn(false); });
}

bool LocalSocialSdk::AnswerLogIn(bool accept) {
    if (!loginDone_) return false;
    // Emptying loginDone_ first makes a second answer return false, and leaves the way free for
    // the callback to open another screen.
    auto done = std::exchange(loginDone_, nullptr);
    if (accept) {
        loggedIn_ = true;
        userId_ = loginProfile_->userId;
        if (!sessionFile.empty()) KeptSession{userId_, permissions_}.Save(sessionFile);
    } else {
        permissions_.clear();
    }
    // Queued ahead of the result, so the game hears that it is shown again before it hears how the
    // log-in ended.
    CloseScreen();
    Later([done, accept] { done({!accept, ""}); });
    return true;
}

void LocalSocialSdk::FeedShare(SocialFeedShare share,
                               std::function<void(const SocialShareResult&)> done) {
    // Recorded before the checks, so refused shares are listed too.
    shares.push_back(share);
    if (loginDone_ || shareDone_) {
        Later([done] { done({false, "another screen of the social network is open", ""}); });
        return;
    }
    if (!loggedIn_) {
        Later([done] { done({false, "not logged in", ""}); });
        return;
    }
    shareDone_ = std::move(done);
    ShowScreen(
        "Post to your feed?\n" + share.link, "Share " + share.link, [this] { AnswerShare({}); },
        [this] {
            AnswerShare({true, "", ""});
        });
}

bool LocalSocialSdk::AnswerShare(SocialShareResult result) {
    if (!shareDone_) return false;
    auto done = std::exchange(shareDone_, nullptr);
    CloseScreen();
    Later([done, result] { done(result); });
    return true;
}

void LocalSocialSdk::GraphQuery(std::string path,
                                std::function<void(const SocialGraphResult&)> done) {
    queries.push_back(path);
    // The answer is worked out now and only its delivery waits, so a log-out in between does not
    // alter it.
    SocialGraphResult result = Answer(path);
    Later([done, r = std::move(result)] { done(r); });
}

SocialTextureRef LocalSocialSdk::Picture(const std::filesystem::path& file,
                                         const std::string& name) {
    // Entries without a picture file are keyed by name under a prefix, so people of the same name
    // share one picture. Unlike the profile, a picture is loaded once per key: a file changed
    // during the run is not read again.
    const std::filesystem::path key =
        file.empty() ? std::filesystem::path("initial:" + name) : file;
    auto it = pictures_.find(key);
    if (it != pictures_.end()) return it->second;
    SocialTextureRef t = LoadSocialPicture(file, name, kPictureSide, withPixels);
    pictures_[key] = t;
    return t;
}

SocialGraphResult LocalSocialSdk::Answer(const std::string& path) {
    if (!failQueries.empty()) return Failure(failQueries);
    if (!initialized_) return Failure("the SDK is not initialised");
    if (!loggedIn_) return Failure("not logged in");
    std::optional<SocialProfile> p = SocialProfile::Load(profileFile);
    // The profile is read afresh, so it may by now name another user; the session does not carry
    // over to that one.
    if (!p || p->userId != userId_) return Failure("the profile cannot be read");

    if (path == "/me?fields=first_name") {
        return Json({{"first_name", p->firstName}, {"id", p->userId}});
    }
    if (path == std::string("/me") + kPictureQuery) {
        SocialGraphResult r;
        r.texture = Picture(p->picture, p->firstName);
        return r;
    }
    if (path == "me/friends") {
        nlohmann::json data = nlohmann::json::array();
        for (const SocialProfile::Friend& f : p->friends) {
            data.push_back({{"id", f.id}, {"name", f.name}});
        }
        // The total is the profile's own figure, not the number of friends listed.
        return Json({{"data", std::move(data)}, {"summary", {{"total_count", p->friendTotal}}}});
    }
    // What precedes the first slash is the user id: "123/picture?..." asks for user 123, who must
    // be among the profile's friends.
    const size_t slash = path.find('/');
    if (slash != std::string::npos && path.substr(slash) == kPictureQuery) {
        const std::string id = path.substr(0, slash);
        const SocialProfile::Friend* f = IsSocialUserId(id) ? p->FindFriend(id) : nullptr;
        if (f == nullptr) return Failure("unknown user");
        SocialGraphResult r;
        r.texture = Picture(f->picture, f->name);
        return r;
    }
    return Failure("unsupported query");
}

}  // namespace tw
