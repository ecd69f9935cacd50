#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tw {

// A picture handed over by the social network: 32-bit ARGB pixels with straight alpha,
// row by row from the top. A headless run may get one with a size and no pixels.
struct SocialTexture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};
using SocialTextureRef = std::shared_ptr<const SocialTexture>;

// The logged-in player's access token. Only the user id and the granted permissions are
// visible to the game; the token itself stays inside the SDK.
struct SocialAccessToken {
    std::string userId;
    std::vector<std::string> permissions;
};

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty when there was none
};

// The answer to one graph query.
struct SocialGraphResult {
    std::string error;          // empty when the query succeeded
    std::string rawResult;      // the JSON text as the network sent it
    nlohmann::json dictionary;  // the SDK's own parse of rawResult (null when none)
    SocialTextureRef texture;   // for picture queries
};

struct SocialFeedShare {
    std::string toId;  // the user id whose feed gets the post
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

struct SocialShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

// The social network SDK the game talks to. Every callback runs on the main thread in a
// later frame, never inside the call that asked for it.
class SocialSdk {
  public:
    using InitDone = std::function<void()>;
    // true: the game is shown again; false: the SDK's own screen now covers it.
    using GameShown = std::function<void(bool shown)>;

    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    // Whether this device is set up for a log-in at all; when not, none can ever succeed.
    virtual bool LogInAvailable() const { return true; }
    // onGameShown may be empty.
    virtual void Init(InitDone onInitComplete, GameShown onGameShown) = 0;
    // Tells the network that the app is in use (a start or a return to the game).
    virtual void ActivateApp() = 0;
    // Whether a screen of the SDK's own (a log-in or a share) covers the game and waits
    // for the player's answer.
    virtual bool CoversGame() const { return false; }
    virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    // A GET graph query such as "/me?fields=first_name".
    virtual void GraphQuery(std::string path,
                            std::function<void(const SocialGraphResult&)> done) = 0;
    virtual void FeedShare(SocialFeedShare share,
                           std::function<void(const SocialShareResult&)> done) = 0;
};

// A social-network user id as the game accepts it: 1 to 32 decimal digits. Graph paths
// are built only from such ids.
bool IsSocialUserId(const std::string& id);

}  // namespace tw
