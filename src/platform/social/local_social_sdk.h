#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/social/social_profile.h"
#include "platform/social/social_sdk.h"

namespace tw {

class OverlayCard;

// The social network as this machine can have it: an SDK that answers from a local
// profile file (SocialProfile) and asks the player on a small screen of its own before a
// log-in or a share. No network is involved.
//
// - Init always succeeds. Without a readable profile file nobody can log in: every log-in
//   ends cancelled. The file is read again for every query, so friends added to it while
//   the game runs show up at the next friends query.
// - A log-in on the screen is kept in `sessionFile` until a log-out, so later starts of
//   the same profile user are logged in at Init.
// - Log-in shows "Continue as NAME" / "Cancel", share shows "Share LINK" / "Cancel"; the
//   game is reported hidden while the screen is up and shown again after it.
// - Every answer is delivered in the frame after it was made (never inside the call).
// Tests answer the screens through their buttons or with AnswerLogIn / AnswerShare.
class LocalSocialSdk : public Component, public SocialSdk {
  public:
    static constexpr int kPictureSide = 128;

    std::filesystem::path profileFile;  // empty: no profile
    // Where a log-in on the screen is kept until a log-out (KeptSession, in the data
    // folder); empty: it lasts for the run only.
    std::filesystem::path sessionFile;
    bool withPixels = true;         // pictures with pixels (off for a headless run)
    OverlayCard* screen = nullptr;  // the log-in and share screen; set in the scene

    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    // Without a profile file nobody can log in.
    bool LogInAvailable() const override { return !profileFile.empty(); }
    void Init(InitDone onInitComplete, GameShown onGameShown) override;
    void ActivateApp() override { ++activations; }
    bool CoversGame() const override { return loginWaiting() || shareWaiting(); }
    std::optional<SocialAccessToken> CurrentAccessToken() const override;
    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void GraphQuery(std::string path, std::function<void(const SocialGraphResult&)> done) override;
    void FeedShare(SocialFeedShare share,
                   std::function<void(const SocialShareResult&)> done) override;

    // Logs in without asking when the profile file says the player was logged in before,
    // or when the session a log-in on the screen kept is the profile user's (as a real SDK
    // restores its last session); Init does this unless the player logged out. True when
    // logged in.
    bool RestoreSession();
    // Ends the session and forgets the kept one.
    void LogOut();

    // The player's answer on the screen that is up; false when none is waiting.
    bool AnswerLogIn(bool accept);
    bool AnswerShare(SocialShareResult result);
    bool loginWaiting() const { return static_cast<bool>(loginDone_); }
    bool shareWaiting() const { return static_cast<bool>(shareDone_); }

    // While not empty, every graph query fails with this error text.
    std::string failQueries;

    int32_t activations = 0;              // ActivateApp calls
    std::vector<std::string> queries;     // every graph path asked, in order
    std::vector<SocialFeedShare> shares;  // every share asked, in order

  protected:
    void Update() override;
    // Answers go out in the next frame.
    double UpdateDueIn() const override { return pending_.empty() ? kNotDue : 0; }

  private:
    void Later(std::function<void()> call);
    void ShowScreen(const std::string& message, const std::string& okLabel,
                    std::function<void()> onOk, std::function<void()> onCancel);
    void CloseScreen();
    SocialGraphResult Answer(const std::string& path);
    SocialTextureRef Picture(const std::filesystem::path& file, const std::string& name);

    struct Pending {
        int64_t frame;
        std::function<void()> call;
    };
    std::vector<Pending> pending_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool loggedOut_ = false;  // a log-out forgets the remembered session
    std::string userId_;
    std::vector<std::string> permissions_;
    GameShown onGameShown_;
    std::function<void(const SocialLoginResult&)> loginDone_;
    std::function<void(const SocialShareResult&)> shareDone_;
    std::optional<SocialProfile> loginProfile_;
    std::map<std::filesystem::path, SocialTextureRef> pictures_;
};

}  // namespace tw
